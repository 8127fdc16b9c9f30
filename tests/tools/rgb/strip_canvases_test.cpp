// The bottom strip: which displays show at which window size, the swatch,
// the patch layouts with their clicks, the WCAG canvas and its boxes, and
// the buffers that the paints put on the screen.
#include <QTest>

#include "controller_fixture.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

const QColor kGrey(0xC0, 0xC0, 0xC0), kMark(0x4D, 0x4D, 0x4D);
const QColor kSide1(0x11, 0x22, 0x33), kSide2(0xEE, 0xDD, 0xCC);

class BottomCanvases : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        GV::C1mode = 0;
        window().Show();
        GV::sp1color = 0x112233;
        GV::sp2color = 0xEEDDCC;
        GV::sRGBclip[0][3] = GV::sRGBclip[1][3] = 0;
    }
    void TearDown() override {
        GV::C1mode = 0;
        DisplayBuffer::setPackFailure(false);
        ControllerFixture::TearDown();
    }
    static QColor at(const DisplayBuffer& b, int x, int y) {
        const auto& p = b.packed();
        const std::size_t i = (std::size_t(y) * b.picture().width() + x) * 3;
        return QColor(p[i], p[i + 1], p[i + 2]);
    }
};

TEST_F(BottomCanvases, SwatchFieldSquareAndGamutMarks) {
    Window1& w = window();
    w.Draw_w3();
    const DisplayBuffer& b = w.swatchBuffer();
    EXPECT_EQ(b.packed().size(), 58800u);
    EXPECT_EQ(at(b, 139, 139), QColor(Qt::black)) << "frame; byte 58,797";
    EXPECT_EQ(at(b, 20, 20), kSide1);
    EXPECT_EQ(at(b, 70, 70), kSide2);
    EXPECT_EQ(at(b, 4, 136), kSide1) << "no mark inside the gamut";
    EXPECT_EQ(GV::CLIPstring[0], "");

    GV::sRGBclip[0][3] = 1;
    GV::sRGBclip[1][3] = 2;  // only 1 counts as outside
    w.Draw_w3();
    EXPECT_EQ(at(b, 4, 136), kMark) << "side 1's triangle at the field's lower-left corner";
    EXPECT_EQ(at(b, 39, 101), kSide2) << "no side-2 mark";
    EXPECT_EQ(GV::CLIPstring[0], "!");
    EXPECT_EQ(GV::CLIPstring[1], "");

    // The paint shows the packed pixels 1:1.
    const QImage shot = w.w3->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.pixelColor(4, 136), kMark);
    EXPECT_EQ(shot.pixelColor(70, 70), kSide2);
}

TEST_F(BottomCanvases, AFailedCopyLeavesThePictureWithoutBuffer) {
    Window1& w = window();
    DisplayBuffer::setPackFailure(true);
    w.Draw_w3();
    EXPECT_TRUE(w.swatchBuffer().hasPicture());
    EXPECT_TRUE(w.swatchBuffer().packed().empty());
}

TEST_F(BottomCanvases, PatchLayoutsShowBelowTheDesignHeight) {
    Window1& w = window();
    size(792, 619);
    EXPECT_TRUE(w.Canvas1->isHidden()) << "619 = 554 + 65";
    EXPECT_FALSE(w.w3->isHidden());
    EXPECT_EQ(w.windowRect(w.MouseGroup).left(), 401);

    size(792, 620);
    EXPECT_FALSE(w.Canvas1->isHidden());
    EXPECT_EQ(w.windowRect(w.Canvas1), QRect(15, 559, 762, 51));
    EXPECT_TRUE(w.w3->isHidden()) << "layout 0 replaces the swatch";
    EXPECT_EQ(w.windowRect(w.MouseGroup).left(), 325);
    EXPECT_EQ(w.windowRect(w.DeltaGroup).left(), 325);

    size(792, 719);  // H = 150: patches 100 high
    const DisplayBuffer& b = w.canvas1Buffer();
    ASSERT_EQ(b.picture().size(), QSize(762, 150));
    struct Probe {
        int mode;
        QPoint p;
        QColor c;
    };
    const Probe probes[] = {
        {0, {25, 25}, kSide1},   {0, {358, 124}, kSide1}, {0, {380, 75}, kGrey},  {0, {403, 25}, kSide2},
        {2, {380, 75}, Qt::black}, {3, {380, 75}, Qt::white}, {4, {380, 75}, kSide1}, {4, {381, 75}, kSide2},
        {4, {10, 10}, kGrey},    {1, {90, 75}, kSide1},   {1, {520, 75}, kSide2}, {1, {300, 75}, kGrey},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.mode);
        GV::C1mode = p.mode;
        w.DrawCanvas1();
        EXPECT_EQ(at(b, p.p.x(), p.p.y()), p.c) << p.p.x() << "," << p.p.y();
        EXPECT_EQ(w.w3->isHidden(), p.mode != 4);
        EXPECT_EQ(w.windowRect(w.DeltaGroup).left(), p.mode == 4 ? 401 : 325);
    }

    // Only side 2 outside the gamut: its mark under its patch.
    GV::C1mode = 0;
    GV::sRGBclip[1][3] = 1;
    w.displayCanvas(true);
    EXPECT_EQ(at(b, 403 + 3, 150 - 4 - 1), kMark);
    EXPECT_EQ(at(b, 25 + 3, 150 - 4 - 1), kGrey);
}

TEST_F(BottomCanvases, AClickStepsToTheNextLayout) {
    Window1& w = window();
    size(792, 719);
    GV::C1mode = 4;
    QTest::mouseClick(w.Canvas1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(GV::C1mode, 0);
    EXPECT_TRUE(w.w3->isHidden());
    QTest::mouseClick(w.Canvas1, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(GV::C1mode, 0) << "a contextual click changes nothing";
    GV::hideCanvasMode = 1;
    QTest::mouseClick(w.Canvas1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(GV::C1mode, 0) << "hidden canvases take no clicks";
    GV::hideCanvasMode = 0;
    GV::C1mode = -2;  // a hand-edited value climbs to 0
    QTest::mouseClick(w.Canvas1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(GV::C1mode, -1);
}

TEST_F(BottomCanvases, ContrastCanvasOpensRightOfX800) {
    Window1& w = window();
    GV::xyY[0][2] = 0;    // side 1 black
    GV::xyY[1][2] = 100;  // side 2 white
    struct Case {
        int width, canvas;
        bool boxes;
    };
    const Case cases[] = {{834, 24, false}, {1010, 200, false}, {1011, 201, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        size(c.width, 719);
        EXPECT_FALSE(w.Canvas2->isHidden());
        EXPECT_EQ(w.windowRect(w.Canvas2), QRect(800, 10, c.canvas, 537));
        const DisplayBuffer& b = w.canvas2Buffer();
        EXPECT_EQ(at(b, 0, 5), QColor(Qt::white));
        EXPECT_EQ(at(b, 0, 185), QColor(Qt::black));
        EXPECT_EQ(at(b, 0, 2 * 179 + 5), kSide2);
        EXPECT_EQ(at(b, c.canvas - 1, 2 * 179 + 5), kSide1);
        EXPECT_EQ(at(b, int(std::round(c.canvas / 8.0)), 40), kSide1) << "row 0 patch from 38.5, 77 high";
        EXPECT_EQ(at(b, 2, 150) == QColor(0xDA, 0xDA, 0xDA), c.boxes);
    }
    EXPECT_DOUBLE_EQ(w.contrastRatio()[0], 21);
    EXPECT_TRUE(w.levelAAA(0, 0));
    EXPECT_FALSE(w.levelAA(1, 1));
    size(833, 719);
    EXPECT_TRUE(w.Canvas2->isHidden());
}

TEST_F(BottomCanvases, HideModeKeepsTheSwatchBesideTheGroups) {
    Window1& w = window();
    size(1000, 719);
    ASSERT_FALSE(w.Canvas1->isHidden());
    GV::hideCanvasMode = 1;
    w.displayCanvas(true);
    w.DisplayInvalidate();
    EXPECT_FALSE(w.Canvas1->isHidden()) << "left visible, painted blank";
    EXPECT_FALSE(w.w3->isHidden());
    EXPECT_EQ(w.windowRect(w.MouseGroup).left(), 401);
    const QImage blank = w.Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(blank.pixelColor(30, 30), kSide1);
    GV::hideCanvasMode = 0;
}

TEST_F(BottomCanvases, ALiveResizeShowsThePlaceholder) {
    Window1& w = window();
    size(1000, 719);
    w.setContentHeight(718);  // a live resize step; it ends after the settle time
    ASSERT_TRUE(w.resizingInProgress());
    const QImage shot = w.Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.pixelColor(0, 10), QColor(Qt::black)) << "frame";
    bool diagonal = false;  // the line from (0, 0) to (762, 149) crosses column 380 near row 74
    for (int y = 70; y <= 78; ++y) diagonal = diagonal || shot.pixelColor(380, y) == QColor(237, 237, 237);
    EXPECT_TRUE(diagonal);
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.resizingInProgress(); }, 10000)) << "the size settled";
    EXPECT_EQ(w.Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32).pixelColor(30, 30), kSide1);
}

}  // namespace
