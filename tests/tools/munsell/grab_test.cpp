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

TEST_F(MunsellGrabTest, MeasuredCellsByCondition) {
    Munsell& w = window();
    // The sample colour of a spectrum: black takes a white mark, the perfect white a black one.
    std::array<double, 36> black{}, white{};
    white.fill(1);
    QRgb colour = 0, markColour = 0x123456;
    std::string mark = "x";
    w.Munsell_COMPcolor(black, colour, mark, markColour);
    EXPECT_EQ(colour & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(markColour, 0xFFFFFFu);
    EXPECT_EQ(mark, "");
    w.Munsell_COMPcolor(white, colour, mark, markColour);
    EXPECT_EQ(markColour, 0x000000u);
    EXPECT_GT(qGray(colour), 240);

    const struct {
        const char* conditions;
        std::array<bool, 3> coloured;
    } cases[] = {{"", {false, false, false}}, {"M0", {true, false, false}}, {"M2", {false, false, true}},
                 {"M0M1M2M3", {true, true, true}}};
    w.RGB_displayMx = {0x102030, 0x405060, 0x708090};
    w.RGB_clipColorMx = {0x000000, 0xFF0000, 0x00FF00};
    w.RGB_clipMx = {" ! ", "", ""};
    for (const auto& c : cases) {
        w.Munsell_MeasCond = c.conditions;
        const QImage img = w.patchImage(0).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), QSize(301, 100));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(img.pixel(100 * i + 50, 40) & 0xFFFFFF, c.coloured[std::size_t(i)] ? w.RGB_displayMx[std::size_t(i)] : 0xDADADAu)
                << c.conditions << " cell " << i;
        // The ticks in the mark colours, measured or not; the frame black.
        EXPECT_EQ(img.pixel(100, 10) & 0xFFFFFF, 0xFF0000u) << c.conditions;
        EXPECT_EQ(img.pixel(200, 90) & 0xFFFFFF, 0x00FF00u) << c.conditions;
        EXPECT_EQ(img.pixel(0, 50) & 0xFFFFFF, 0x000000u);
        EXPECT_EQ(img.pixel(300, 50) & 0xFFFFFF, 0x000000u);
    }
    // The units choice is stored; without a measurement the areas stay empty.
    w.UnitsButton[1]->setValue(true);
    EXPECT_EQ(GlobalVariables::PrefMunsell_MeasSpace, "L*a*b* Ill-C");
    EXPECT_FALSE(w.UnitsButton[0]->Value());
    EXPECT_EQ(text(w.MunsellData[0]), "");
}

}  // namespace
