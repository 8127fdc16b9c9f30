// The window as a user sees it: a grab of the window opened as at a start
// (the reference tables loaded, both sides on sRGB), probed where the tables
// put each group's controls.
#include <QImage>

#include "controller_fixture.h"

namespace {

using RgbWindowTest::ControllerFixture;

class RgbWindowPicture : public ControllerFixture {
protected:
    QImage shot;
    void SetUp() override {
        ControllerFixture::SetUp();
        Window1& w = window();
        w.Show();
        shot = w.contentArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QColor at(int x, int y) const { return shot.pixelColor(x, y); }
    // True when the rectangle holds a pixel of this colour (within a small tolerance).
    bool holds(const QRect& r, const QColor& c, int tolerance = 24) const {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                if (std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance &&
                    std::abs(p.blue() - c.blue()) <= tolerance)
                    return true;
            }
        return false;
    }
};

TEST_F(RgbWindowPicture, EveryGroupStandsWhereTheTablesPutIt) {
    const QColor grey(0xC0, 0xC0, 0xC0), white(255, 255, 255), black(0, 0, 0);
    EXPECT_EQ(shot.size(), QSize(1008, 719));
    EXPECT_EQ(at(237, 20), grey) << "window background after opening";
    // Diagram canvas: its frame and the axes' origin.
    EXPECT_EQ(at(239, 134), black);
    // The y axis above the origin, where no colour point can stand (a black
    // side's point sits on the origin itself).
    EXPECT_EQ(at(239 + 32, 34 + 224), QColor(0, 0, 0xFD));
    // Top bar: mode button on its white face, side tab with its caption.
    EXPECT_GT(qGray(at(330, 8).rgb()), 240);
    EXPECT_TRUE(holds(QRect(350, 8, 100, 12), black)) << "\"Compare mode\"";
    EXPECT_TRUE(holds(QRect(85, 16, 60, 18), black)) << "\"Space #1\"";
    // Space columns: dark backing rectangle, coloured letters, grey clip marks
    // (nothing clipped at opening),
    // channel-coloured R, G, B boxes, grey display boxes.
    for (int dx : {0, 555}) {
        SCOPED_TRACE(dx);
        EXPECT_EQ(at(41 + dx, 48), QColor(0x4D, 0x4D, 0x4D));
        const QColor label = dx == 0 ? QColor(0x67, 0xFF, 0x47) : QColor(0xFA, 0x91, 0x00);
        EXPECT_TRUE(holds(QRect(49 + dx, 85, 140, 20), label)) << "green and orange illuminant labels";
        EXPECT_TRUE(holds(QRect(80 + dx, 125, 22, 18), QColor(255, 0, 0))) << "R";
        EXPECT_TRUE(holds(QRect(137 + dx, 125, 22, 18), QColor(0, 0xBF, 0))) << "G";
        EXPECT_FALSE(holds(QRect(194 + dx, 380, 22, 20), QColor(255, 0, 0))) << "clip mark";
        EXPECT_EQ(at(75 + dx, 404), QColor(0xF7, 0x5F, 0x64));
        EXPECT_EQ(at(132 + dx, 404), QColor(0x57, 0xCC, 0x41));
        EXPECT_EQ(at(189 + dx, 404), QColor(0x88, 0x87, 0xFF));
        EXPECT_EQ(at(72 + dx, 446), QColor(0xDA, 0xDA, 0xDA));
        EXPECT_EQ(at(186 + dx, 487), QColor(0xDA, 0xDA, 0xDA));
        EXPECT_TRUE(holds(QRect(21 + dx, 160, 20, 200), QColor(0xC0, 0xC0, 0xC0), 60)) << "luminance slider";
        EXPECT_NE(at(30 + dx, 250), grey) << "the slider's groove is drawn";
        EXPECT_FALSE(holds(QRect(0 + dx, 367, 76, 35), black)) << "no reading: the luminance and CCT label is empty";
        EXPECT_EQ(at(182 + dx, 542), black) << "the GO connector";
    }
    // Mouse-input group: grey fill in a black border, the radio buttons;
    // the patch layouts below the design height replace the swatch, so the
    // groups stand 76 further left.
    const int dx = -76;
    EXPECT_EQ(at(401 + dx, 413), black);
    EXPECT_EQ(at(402 + dx, 401), grey);
    EXPECT_TRUE(holds(QRect(403 + dx, 404, 57, 20), black)) << "\"Mouse IN:\"";
    // Difference group: grey fill in a black frame, formula button, grey value boxes.
    EXPECT_EQ(at(405 + dx, 495), grey);
    EXPECT_EQ(at(544 + dx, 486), black);
    EXPECT_TRUE(holds(QRect(411 + dx, 436, 124, 21), black)) << "\"delta E\"";
    EXPECT_EQ(at(436 + dx, 470), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(holds(QRect(404 + dx, 523, 44, 15), black)) << "delta L*";
    // Measurement groups and deck pages do not show.
    EXPECT_FALSE(holds(QRect(54, 229, 127, 20), QColor(0x79, 0xFF, 0xFF), 4));
}

TEST_F(RgbWindowPicture, DeckPagesShowTheirControlsOnTheirPage) {
    Window1& w = window();
    w.SpacePanel2->setValue(1);
    const QImage pad = w.contentArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pad.pixelColor(560, 120), QColor(0xC0, 0xC0, 0xC0)) << "the strip is not painted yet";
    bool chipName = false;  // the chip name box: dark grey
    for (int x = 605; x < 780; ++x) chipName |= pad.pixelColor(x, 412) == QColor(0x4D, 0x4D, 0x4D);
    EXPECT_TRUE(chipName);
    EXPECT_NE(pad.pixelColor(30 + 555, 250), shot.pixelColor(30 + 555, 250)) << "the sliders left with page 0";
}

}  // namespace
