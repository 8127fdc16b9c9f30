// L*a*b* / L*u*v* entry driven with the keyboard: validation on "." and ","
// systems, GO armed by typing and pressed by Return or Enter, the entry
// switch, and the format and D50 choices.
#include "controller_fixture.h"
#include "platform/number_format.h"
#include "support/locale_scope.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class LabInput : public ControllerFixture {};

std::string boxText(double v) {
    const double a = std::abs(v);
    return Text::formatMask(v, a < 9.995 ? "-#.00" : a < 99.95 ? "-#.0" : "-#");
}

TEST_F(LabInput, TypedTextIsValidatedAndArmsGO) {
    Window1& w = window();
    w.Show();
    w.Sp1LabIn->setValue(true);
    EXPECT_FALSE(w.LabBox[0]->ReadOnly());
    EXPECT_EQ(w.LabBox[0]->BackgroundColor(), QColor(0xB6EEAE));
    EXPECT_EQ(GV::GObutton[0], 0) << "ticking arms nothing";
    struct Case {
        const char* clip;
        int box;
        const char* typed;
        const char* shown;
        int caret;
        bool pasted = false;
        bool arms = true;  // false: every key refused, the box as it was
    };
    const Case cases[] = {
        {"1", 0, "", "", 0},          {"1", 0, "-", "", 0, false, false}, {"0", 0, "-", "-", 1},
        {"1", 1, "-", "-", 1},        {"1", 1, "-5", "-5", 2},   {"1", 0, "150", "100", 3, true},
        {"1", 0, "100", "100", 3},    {"1", 1, "-250", "-220", 4, true}, {"0", 1, "1234", "999", 3, true},
        {"1", 1, "12.3.4", "12.3", 4, true}, {"1", 2, "4x", "4", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in box " + std::to_string(c.box));
        GV::PrefRGBvsRGB_clipXYZ = c.clip;
        w.GoButtonState(1, false);
        if (c.pasted) paste(w.LabBox[c.box], QString::fromLatin1(c.typed));
        else type(w.LabBox[c.box], QString::fromLatin1(c.typed));
        EXPECT_EQ(w.LabBox[c.box]->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(w.LabBox[c.box]->cursorPosition(), c.caret);
        if (!c.arms) continue;
        EXPECT_EQ(GV::GObutton[0], 1);
        EXPECT_EQ(w.GoButtonSp1->text(), "GO !");
    }
    GV::LabMode[0] = 1;  // L*u*v* bounds
    GV::PrefRGBvsRGB_clipXYZ = "1";
    paste(w.LabBox[1], "-250");
    EXPECT_EQ(w.LabBox[1]->text(), "-200");
    paste(w.LabBox[1], "450");
    EXPECT_EQ(w.LabBox[1]->text(), "400");
    EXPECT_EQ(w.LabBox[1]->cursorPosition(), 3) << "after the limit";
    GV::LabMode[0] = 0;
    type(w.LabBox[0], "100");
    ASSERT_EQ(w.LabBox[0]->text(), "100");
    type(w.LabBox[1], "0");
    type(w.LabBox[2], "0");
    QTest::keyClick(w.LabBox[2], Qt::Key_Return);
    EXPECT_NEAR(GV::Lab[0][0], 100, 0.005) << "the separator does not change the value read";
}

TEST_F(LabInput, CommaSystemsTakeTheirOwnSeparator) {
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    Window1& w = window();
    w.Show();
    w.Sp1LabIn->setValue(true);
    paste(w.LabBox[1], "12.5");
    EXPECT_EQ(w.LabBox[1]->text(), "12,5");
    paste(w.LabBox[1], "1,2,3");
    EXPECT_EQ(w.LabBox[1]->text(), "1,23");
    type(w.LabBox[0], "53,2");
    type(w.LabBox[1], "0");
    type(w.LabBox[2], "0");
    QTest::keyClick(w.LabBox[2], Qt::Key_Return);
    EXPECT_NEAR(GV::Lab[0][0], 53.2, 1e-6) << "read with the system's separator";
}

TEST_F(LabInput, ReturnAndEnterPressAnArmedGO) {
    Window1& w = window();
    w.Show();
    int before = w.conversionCount();
    QTest::keyClick(w.LabBox[0], Qt::Key_Return);
    EXPECT_EQ(w.conversionCount(), before) << "R'G'B' entry: consumed, nothing happens";
    w.Sp1LabIn->setValue(true);
    QTest::keyClick(w.LabBox[0], Qt::Key_Return);
    EXPECT_EQ(w.conversionCount(), before) << "GO disarmed: nothing";
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        type(w.LabBox[0], "40");
        ASSERT_EQ(GV::GObutton[0], 1);
        before = w.conversionCount();
        QTest::keyClick(w.LabBox[0], key);
        EXPECT_EQ(w.conversionCount(), before + 1);
        EXPECT_EQ(GV::GObutton[0], 0);
        EXPECT_NEAR(GV::Lab[0][0], 40, 1e-9);
        EXPECT_EQ(w.LabBox[0]->text(), "40.0") << "redisplayed from the converted value";
    }
    GV::i1_EmissionLum2temp[0] = 80;
    type(w.LabBox[0], "45");
    QTest::mouseClick(w.GoButtonSp1, Qt::LeftButton);
    EXPECT_EQ(GV::i1_EmissionLum2[0], 80) << "GO takes the pending luminance";
    w.GObuttonPush(0);
    w.GObuttonPush(2);
    EXPECT_EQ(GV::i1_EmissionLum2[0], 80);
}

TEST_F(LabInput, UntickingDropsTheTypedTripleAndRecomputesOnce) {
    Window1& w = window();
    w.Show();
    w.Sp1LabIn->setValue(true);
    w.Sp2LabIn->setValue(true);
    type(w.LabBox[3], "70");
    type(w.LabBox[0], "10");
    ASSERT_EQ(GV::GObutton[0], 1);
    GV::spRGB[0] = {127.5, 127.49, 3, 0};
    const auto lab = GV::Lab[0];
    const int before = w.conversionCount();
    w.Sp1LabIn->setValue(false);
    EXPECT_EQ(w.conversionCount(), before + 1);
    EXPECT_EQ(GV::GObutton[0], 0);
    EXPECT_EQ(GV::GObutton[1], 1) << "the other side keeps its GO";
    EXPECT_EQ(w.RGBboxSp1[0]->text(), "128");
    EXPECT_EQ(w.RGBboxSp1[1]->text(), "127");
    EXPECT_NE(GV::Lab[0][0], 10);
    EXPECT_NE(GV::Lab[0], lab);
    EXPECT_EQ(GV::InputMode[0], 0);
    EXPECT_EQ(GV::PrefLabInputSp1, 0);
    EXPECT_TRUE(w.LabBox[0]->ReadOnly());
    EXPECT_TRUE(w.Sp1RadioButton->isEnabled());
    EXPECT_TRUE(w.Sp1RadioButton->Value()) << "the other radio button is disabled";
}

TEST_F(LabInput, FormatAndD50ChoicesRedrawWithoutConverting) {
    Window1& w = window();
    w.Show();
    w.Sp1LabIn->setValue(true);
    w.Sp2LabIn->setValue(true);
    type(w.LabBox[3], "70");
    type(w.LabBox[0], "10");
    const int before = w.conversionCount();
    w.Sp1LabList->setListIndex(1);
    EXPECT_EQ(GV::LabMode[0], 1);
    EXPECT_EQ(GV::PrefRGBvsRGB_LabMenuSp1, 1);
    EXPECT_EQ(GV::GObutton[0], 0);
    EXPECT_EQ(GV::GObutton[1], 1);
    EXPECT_EQ(w.LabBox[1]->text().toStdString(), boxText(GV::Luv[0][1]));
    EXPECT_EQ(GV::PrefRGBvsRGB_LABsp1[1], GV::Luv[0][1]);
    w.Sp1D50->setValue(true);
    EXPECT_EQ(GV::D50mode[0], 1);
    EXPECT_EQ(GV::PrefRGBvsRGB_D50sp1, 1);
    EXPECT_EQ(GV::PrefRGBvsRGB_LABsp1[0], GV::LuvD50[0][0]);
    EXPECT_EQ(w.conversionCount(), before) << "nothing converted";
    w.Sp1XYZlist->setListIndex(5);
    EXPECT_EQ(w.XYZsp1box[1]->text().toStdString(), boxText(GV::XYZ[0][1]));
}

}  // namespace
