// The space side's number rules, copy texts and value display.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include "app/widgets/text_field.h"
#include "platform/number_format.h"
#include "rgb_window_fixture.h"
#include "tools/rgb/space_copy.h"
#include "tools/rgb/value_text.h"

namespace GV = GlobalVariables;
using namespace RgbValueText;

namespace {
// Expected texts are written with '.'; the formatter uses the system's mark.
std::string dec(std::string t) {
    for (char& c : t)
        if (c == '.') c = Text::systemDecimalSeparator();
    return t;
}
}  // namespace

TEST(RgbNumberRules, DisplayTwoStepThreeStepHueHex) {
    struct Case { std::string got, want; };
    const Case cases[] = {
        {display(9.994), "9.99"},      {display(9.995), "10.0"},     {display(-45.678), "-45.7"},
        {display(100), "100"},         {display(-99.95), "-100"},    {display(-99.94), "-99.9"},
        {display(99.94), "99.9"},      {display(10.04), "10.0"},     {display(359.7), "360"},
        {twoStep(9.99), "9.99"},       {twoStep(52.34), "52.3"},     {twoStep(100), "100.0"},
        {twoStep(-12.5), "-12.50"},    {threeStep(100, 100), "100.0"}, {threeStep(99.99, 99.99), "99.99"},
        {threeStep(9.9995, 9.9995), "10.00"}, {threeStep(9.9994, 9.9994), "9.999"},
        {threeStep(99.995, 99.995), "100.0"}, {threeStep(12.3456, -12.3456), "-12.35"},
        {hueCopy(9.995), "10.0"},      {hueCopy(9.994), "9.99"},
        {hexPair(15.4), "0F"},         {hexPair(15.5), "10"},        {hexPair(0), "00"},
        {hexPair(254.5), "FF"},        {hexPair(255), "FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, dec(c.want));
    EXPECT_EQ(display(std::nan("")), Text::formatMask(std::nan(""), "-#.0"));
}

TEST(RgbNumberRules, LuminanceLabel) {
    EXPECT_EQ(luminanceLabel(10, 120.4, 6504), "120 cd/m2\n6504 K");
    EXPECT_EQ(luminanceLabel(11, 350, 0), "350 lux\n- K");
    EXPECT_EQ(luminanceLabel(13, 80, 5000), "80 lux-sec\n5000 K");
}

TEST(RgbSpaceCopy, CaptionsAndTextsOfEveryItem) {
    using namespace RgbSpaceCopy;
    GV::spRGB[1] = {255, 127.5, 64.37, 0};
    GV::spRGB[0] = {15.4, 0, 254.5, 0};
    GV::HSB[0] = {210.4, 50.6, 20, 0};
    GV::HVC[0] = {"5.0R", "4.0", "14.0"};
    GV::LCHab[0] = {100, 9.9995, 9.995};
    GV::LCHuvD50[1] = {99.99, 9.9994, 9.99};
    GV::xyY[0] = {0.3127, 0.329, 100};
    GV::XYZ[0] = {-12.5, 9.9994, 100};
    GV::Lab[0] = {53.2408, 80.0925, 67.2032};
    GV::LuvD50[1] = {97.1387, -21.5561, 4.56789};
    GV::D50mode = {0, 1, 0};
    GV::LabMode = {0, 1, 0};

    EXPECT_EQ(rgbCaption(1), "Copy Space #2 data: RGB");
    EXPECT_EQ(rgbText(1), dec("255.0\t127.5\t64.4"));

    struct Case { int s; const char* popup; const char* caption; std::string text; };
    const Case cases[] = {
        {0, "Hex #", "Copy Space #1 data: Hex #", "#0F00FF"},
        {0, "HSB", "Copy Space #1 data: HSB", "210\t51\t20"},
        {0, "HVC        Munsell", "Copy Space #1 data: Munsell HVC", "5.0R 4.0/14.0"},
        {0, "L*C*h", "Copy Space #1 data: L*C*h (ab)", dec("100.0\t10.00\t10.0")},
        {1, "L*C*h", "Copy Space #2 data: L*C*h (uv) in D50", dec("99.99\t9.999\t9.99")},
        {0, "xyY", "Copy Space #1 data: xyY", dec(".3127\t.3290\t100.0")},
        {0, "XYZ", "Copy Space #1 data: XYZ", dec("-12.50\t9.999\t100.0")},
        {0, "Other", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resultCaption(c.s, c.popup), c.caption);
        EXPECT_EQ(resultText(c.caption), c.text) << c.caption;
    }
    // The copy follows the caption alone: the flags may have changed since.
    GV::D50mode[1] = 0;
    EXPECT_EQ(resultCaption(1, "L*C*h"), "Copy Space #2 data: L*C*h (uv)");
    EXPECT_EQ(resultText("Copy Space #2 data: L*C*h (uv) in D50"), dec("99.99\t9.999\t9.99"));

    EXPECT_EQ(labCaption(0, "L*a*b*"), "Copy Space #1 data: L*a*b*");
    EXPECT_EQ(labCaption(1, "L*u*v*"), "Copy Space #2 data: L*u*v*");
    EXPECT_EQ(labCaption(1, ""), "");
    GV::D50mode[1] = 1;
    EXPECT_EQ(labCaption(1, "L*u*v*"), "Copy Space #2 data: L*u*v* in D50");
    EXPECT_EQ(labText("Copy Space #1 data: L*a*b*"), dec("53.24\t80.09\t67.20"));
    EXPECT_EQ(labText("Copy Space #2 data: L*u*v* in D50"), dec("97.14\t-21.56\t4.568"));
    GV::HVC[0] = {" N", "5.0", "N.A."};
    EXPECT_EQ(resultText("Copy Space #1 data: Munsell HVC"), "N 5.0/N.A.");
}

class RgbSpaceDisplay : public RgbWindowTest::Fixture {};

TEST_F(RgbSpaceDisplay, SideShowsValuesLabelAndCopies) {
    Window1& w = window();
    w.Show();
    GV::XYZmode[1] = 2;
    GV::HVC[1] = {"2.5YR", "6.0", "N.A."};
    GV::i1_EmissionMode[1] = 10;
    GV::i1_EmissionLum2[1] = 120.4;
    GV::i1_EmissionCCT2[1] = 6504;
    GV::spCLIP[1] = {0, 1, 0, 0};
    GV::GObutton[1] = 0;
    GV::Lab[1] = {9.994, -45.678, -99.95};
    GV::LabMode[1] = 0;
    GV::D50mode[1] = 0;
    w.displaySpace2();
    auto* label = qobject_cast<QLabel*>(w.control("i1_LumCCT", 1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "120 cd/m2\n6504 K");
    EXPECT_EQ(GV::i1_EmissionMode[1], 0);
    auto text = [&](const char* name, int i) { return qobject_cast<TextField*>(w.control(name, i))->text().toStdString(); };
    EXPECT_EQ(text("XYZsp2box", 0), "2.5YR");
    EXPECT_EQ(text("XYZsp2box", 2), "/ N.A.");
    EXPECT_EQ(text("LabBox", 3), dec("9.99"));
    EXPECT_EQ(text("LabBox", 4), dec("-45.7"));
    EXPECT_EQ(text("LabBox", 5), "-100");
    auto* mark = qobject_cast<QLabel*>(w.control("SpClipDisplay", 4));
    EXPECT_EQ(mark->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(qobject_cast<QLabel*>(w.control("SpClipDisplay", 3))->palette().color(QPalette::WindowText),
              QColor(192, 192, 192));
    w.displaySpace2();
    EXPECT_EQ(label->text(), "") << "a reading is shown once";

    // The LabBox menu of index 3 belongs to Space #2 and copies its module row.
    auto* box = qobject_cast<TextField*>(w.control("LabBox", 3));
    QMenu menu;
    EXPECT_TRUE(box->menu.ConstructContextualMenu(menu, 0, 0));
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "Copy Space #2 data: L*a*b*");
    QApplication::clipboard()->setText("before");
    EXPECT_FALSE(box->menu.ContextualMenuAction(menu.actions()[0]));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), dec("9.994\t-45.68\t-99.95"));
}
