// The RereRadod window grabbed as drawn: the patches in their places (the
// reference 91 pixels wide, the sample 90), the boundary marks, the frame,
// the status ovals and the lit flag, and a screenshot for the manual.
#include <QImage>

#include "fc_fixture.h"

namespace {

using FcTest::Fixture;

class FcGrabTest : public Fixture {};

std::array<double, 36> tinted(double blue, double red) {
    std::array<double, 36> s;
    for (int i = 0; i < 36; ++i) s[i] = i < 12 ? blue : i > 24 ? red : 0.3;
    return s;
}

TEST_F(FcGrabTest, PatchesAndControlsAsDrawn) {
    FC& w = window();
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    w.updateFlags(1, true);
    measured(0, tinted(0.8, 0.2), tinted(0.7, 0.2), tinted(0.6, 0.25));
    measured(1, tinted(0.2, 0.8), tinted(0.2, 0.7), tinted(0.25, 0.6));
    AppTestSupport::processEvents();
    w.updateFlags(1, true);
    w.manageNextFlags("On");  // as the launcher does for the tool in front
    AppTestSupport::processEvents();
    const QImage shot = w.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* out = std::getenv("FC_SCREENSHOT")) shot.save(QString::fromLocal8Bit(out));
    const QPoint c(187, 102);  // the canvas in the content area
    auto at = [&](int x, int y) { return shot.pixel(c + QPoint(x, y)) & 0xFFFFFF; };
    const auto& colour = w.data.patchColor;
    ASSERT_NE(colour[0], colour[4]);
    // Each patch in its rectangle: M0 at the top, M2 (A, D50) halves, M1 at the bottom.
    const std::pair<int, QPoint> inside[] = {{0, {46, 46}},  {2, {46, 114}},  {3, {46, 159}},  {1, {46, 227}},
                                             {4, {136, 46}}, {6, {136, 114}}, {7, {136, 159}}, {5, {136, 227}}};
    for (const auto& [row, p] : inside) EXPECT_EQ(at(p.x(), p.y()), colour[row]) << "row " << row;
    // The shared column x = 91 belongs to the reference: 91 pixels against 90.
    EXPECT_EQ(at(91, 50), colour[0]);
    EXPECT_EQ(at(92, 50), colour[4]);
    EXPECT_EQ(at(181, 50), colour[4]);
    EXPECT_EQ(at(1, 50), colour[0]);
    EXPECT_EQ(at(0, 50), 0x000000u) << "the frame";
    EXPECT_EQ(at(182, 50), 0x000000u);
    // The boundary marks in the mark colour; the M2 boundary carries none.
    const unsigned mark = FcModel::markColour(w.data);
    EXPECT_EQ(at(91, 91), mark);
    EXPECT_EQ(at(75, 91), mark);
    EXPECT_EQ(at(91, 200), mark);
    EXPECT_EQ(at(10, 182), mark);
    EXPECT_EQ(at(46, 137), colour[3]);
    // Status ovals green, the lit reference flag light cyan, the sample flag hidden.
    EXPECT_EQ(shot.pixel(144, 348) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shot.pixel(478, 348) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shot.pixel(161, 348) & 0xFFFFFF, 0x79FFFFu);
    EXPECT_NE(shot.pixel(495, 348) & 0xFFFFFF, 0x79FFFFu);
    // The data areas grey with their text drawn.
    int dark = 0;
    for (int x = 45; x < 178; ++x)
        if (qGray(shot.pixel(x, 173)) < 100) ++dark;
    EXPECT_GT(dark, 10) << "the L*a*b* text of FC_data(0)";
    EXPECT_EQ(shot.pixel(50, 168) & 0xFFFFFF, 0xDADADAu);
}

TEST_F(FcGrabTest, ColoursOutsideTheDisplayGamutCarryAMark) {
    FC& w = window();
    // A narrow band of green light: far outside the display's gamut.
    std::array<double, 36> green{};
    for (int i = 13; i < 16; ++i) green[i] = 0.9;
    measured(0, green, green, green);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.FC_PatchText[k]->text(), " ! ") << k;
        const QRgb mark = w.FC_PatchText[k]->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
        EXPECT_EQ(mark, w.data.XYZ[k][1] < 18.4 ? 0xFFFFFFu : 0x000000u) << k;
    }
    // A pale grey lies inside: no mark, the label coloured like its patch.
    measured(1, flat(0.5), flat(0.5), flat(0.5));
    EXPECT_EQ(w.FC_PatchText[4]->text(), "");
    EXPECT_EQ(w.FC_PatchText[4]->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, w.data.patchColor[4]);
    // Clearing a side empties its marks and greys its patches.
    w.clearSide(0);
    EXPECT_EQ(w.FC_PatchText[0]->text(), "");
    EXPECT_EQ(w.patchImage().pixel(46, 46) & 0xFFFFFF, 0xDADADAu);
}

TEST_F(FcGrabTest, EmptyWindowShowsGreyPatchesWithBlackMarks) {
    FC& w = window();
    AppTestSupport::processEvents();
    const QImage img = w.patchImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(img.size(), QSize(183, 274));
    EXPECT_EQ(img.pixel(46, 46) & 0xFFFFFF, 0xDADADAu);
    EXPECT_EQ(img.pixel(136, 227) & 0xFFFFFF, 0xDADADAu);
    EXPECT_EQ(img.pixel(91, 91) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(img.pixel(91, 262) & 0xFFFFFF, 0x000000u);
}

}  // namespace
