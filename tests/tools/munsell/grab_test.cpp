// The Munsell window grabbed as drawn: the four patches at their places in
// the colours the conversions computed, the grey measured-sample cells with
// their ticks and frame, the red lamp, and a screenshot for the manual.
#include <QImage>

#include "munsell_fixture.h"

namespace {

class MunsellGrabTest : public MunsellTest::Fixture {};

QRgb rgbOf(const std::array<double, 3>& d) {
    const auto c = [](double v) { return int(std::clamp(std::trunc(v), 0.0, 255.0)); };
    return qRgb(c(d[0]), c(d[1]), c(d[2])) & 0xFFFFFF;
}

TEST_F(MunsellGrabTest, PatchesAndControlsAsDrawn) {
    GlobalVariables::PrefMunsell_RGBin = {200, 60, 40};
    GlobalVariables::PrefMunsell_RGBspace = "sRGB";
    Munsell& w = window();
    w.show();
    AppTestSupport::processEvents();
    const QImage shot = w.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* out = std::getenv("MUNSELL_SCREENSHOT")) shot.save(QString::fromLocal8Bit(out));
    const auto at = [&](int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(290, 70), rgbOf(w.RGB_display1));
    EXPECT_EQ(at(290, 210), rgbOf(w.RGB_display3));
    EXPECT_EQ(at(290, 340), rgbOf(w.RGB_display2));
    EXPECT_NE(rgbOf(w.RGB_display1), rgbOf(w.RGB_display3));
    // The measured-sample patch before any measurement: grey cells, black ticks and frame.
    EXPECT_EQ(at(139 + 50, 415 + 50), 0xDADADAu);
    EXPECT_EQ(at(139 + 250, 415 + 50), 0xDADADAu);
    EXPECT_EQ(at(139 + 100, 415 + 10), 0x000000u);
    EXPECT_EQ(at(139 + 100, 415 + 50), 0xDADADAu);
    EXPECT_EQ(at(139, 415 + 50), 0x000000u);
    EXPECT_EQ(at(139 + 300, 415 + 50), 0x000000u);
    EXPECT_EQ(at(109, 463), 0xFF0000u) << "the measured-data lamp";
}

}  // namespace
