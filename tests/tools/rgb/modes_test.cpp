// Compare and Convert modes from the mode button, the direction buttons and
// the Mode menu: looks, the destination locked on yellow, the source
// recomputed once, the former destination given its inputs back.
#include "controller_fixture.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class RgbModes : public ControllerFixture {
protected:
    void expectDestination(Window1& w, int side) {
        ControlArray<TextField>& boxes = side == 0 ? w.RGBboxSp1 : w.RGBboxSp2;
        CheckBox* labIn = side == 0 ? w.Sp1LabIn : w.Sp2LabIn;
        RadioButton* radio = side == 0 ? w.Sp1RadioButton : w.Sp2RadioButton;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(boxes[i]->ReadOnly());
            EXPECT_EQ(boxes[i]->BackgroundColor(), QColor(0xE7E800));
        }
        EXPECT_FALSE((side == 0 ? w.RGBscrollSp1 : w.RGBscrollSp2)[0]->isVisible());
        EXPECT_FALSE(labIn->isEnabled());
        EXPECT_FALSE(labIn->Value());
        EXPECT_FALSE(radio->isEnabled());
        EXPECT_FALSE(radio->Value());
        EXPECT_EQ(GV::InputMode[side], 0);
    }
};

TEST_F(RgbModes, ModeButtonFlipsBetweenCompareAndConvertLeftToRight) {
    Window1& w = window();
    w.Show();
    EXPECT_EQ(w.ModeButton->text(), "Compare mode");
    ASSERT_TRUE(app()._RGBRight2Left_Action() == false);
    EXPECT_EQ(GV::GUImode, 2);
    EXPECT_EQ(w.ModeButtonLR[0]->text(), "<==");
    EXPECT_EQ(w.ModeButtonLR[1]->text(), "<==");
    expectDestination(w, 0);
    QTest::mouseClick(w.ModeButton, Qt::LeftButton);
    EXPECT_EQ(GV::GUImode, 0);
    EXPECT_EQ(w.ModeButton->text(), "Compare mode");
    EXPECT_EQ(w.ModeButtonLR[0]->text(), "==>");
    EXPECT_EQ(w.ModeButtonLR[1]->text(), "<==");
    EXPECT_FALSE(w.RGBboxSp1[0]->ReadOnly());
    EXPECT_TRUE(w.Sp1LabIn->isEnabled());
    QTest::mouseClick(w.ModeButton, Qt::LeftButton);
    EXPECT_EQ(GV::GUImode, 1) << "never straight to right to left";
    EXPECT_EQ(w.ModeButton->text(), "Convert mode");
    EXPECT_EQ(w.ModeButtonLR[0]->text(), "==>");
    EXPECT_EQ(w.ModeButtonLR[1]->text(), "==>");
    expectDestination(w, 1);
    EXPECT_TRUE(w.Sp1RadioButton->Value());
}

TEST_F(RgbModes, DirectionButtonsIgnoredInCompareAndReverseInConvert) {
    Window1& w = window();
    w.Show();
    const int before = w.conversionCount();
    QTest::mouseClick(w.ModeButtonLR[0], Qt::LeftButton);
    EXPECT_EQ(GV::GUImode, 0);
    EXPECT_EQ(w.conversionCount(), before);
    EXPECT_EQ(w.ModeButtonLR[0]->text(), "==>");

    app()._RGBLeft2Right_Action();
    EXPECT_EQ(w.conversionCount(), before + 1) << "the source recomputed once";
    GV::spRGB[1] = {127.5, 127.49, 10, 0};
    const int reversed = w.conversionCount();
    QTest::mouseClick(w.ModeButtonLR[1], Qt::LeftButton);
    EXPECT_EQ(GV::GUImode, 2);
    EXPECT_EQ(w.conversionCount(), reversed + 1);
    EXPECT_EQ(w.RGBboxSp2[0]->text(), "128");
    EXPECT_EQ(w.RGBboxSp2[1]->text(), "127");
    EXPECT_TRUE(w.Sp2RadioButton->Value());
    EXPECT_TRUE(w.Sp2RadioButton->isEnabled());
    expectDestination(w, 0);
    QTest::mouseClick(w.ModeButtonLR[0], Qt::LeftButton);
    EXPECT_EQ(GV::GUImode, 1);
    expectDestination(w, 1);
}

TEST_F(RgbModes, MenuSettersRecomputeWhatTheNewModeShows) {
    Window1& w = window();
    w.Show();
    int before = w.conversionCount();
    app()._RGBcompare_Action();
    EXPECT_EQ(w.conversionCount(), before) << "the mode already in force";
    app()._RGBLeft2Right_Action();
    EXPECT_EQ(w.conversionCount(), before + 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(GV::XYZ[1][i], GV::XYZ[0][i], 1e-3) << "same space: same colour";
    EXPECT_EQ(w.RGBboxSp2[0]->text(), w.RGBboxSp1[0]->text());

    // Back to Compare: side 2 takes its converted values, rounded, as input.
    GV::spRGB[1][0] = 127.5;
    GV::spCLIP[1][0] = 1;
    before = w.conversionCount();
    app()._RGBcompare_Action();
    EXPECT_EQ(w.conversionCount(), before + 1);
    EXPECT_EQ(w.RGBboxSp2[0]->text(), "128");
    EXPECT_EQ(GV::spCLIP[1][0], 0);
    EXPECT_FALSE(w.Sp2RadioButton->Value()) << "turned on only when side 1's is disabled";
    EXPECT_TRUE(w.Sp2RadioButton->isEnabled());
}

TEST_F(RgbModes, ADestinationWithAPendingLabEntryDropsIt) {
    Window1& w = window();
    w.Show();
    w.Sp2LabIn->setValue(true);
    type(w.LabBox[3], "12");
    ASSERT_EQ(GV::GObutton[1], 1);
    app()._RGBLeft2Right_Action();
    EXPECT_EQ(GV::GObutton[1], 0);
    expectDestination(w, 1);
    EXPECT_TRUE(w.LabBox[3]->ReadOnly());
    EXPECT_NE(GV::Lab[1][0], 12.0) << "the typed values are never applied";
    EXPECT_NEAR(GV::Lab[1][0], GV::Lab[0][0], 1e-3) << "side 1's colour converted into side 2";
    EXPECT_EQ(GV::PrefLabInputSp2, 1) << "the preference is left";

    // A source with L*a*b* entry converts its shown values into the destination.
    app()._RGBcompare_Action();
    w.Sp1LabIn->setValue(true);
    type(w.LabBox[0], "33");
    const int before = w.conversionCount();
    app()._RGBLeft2Right_Action();
    EXPECT_EQ(w.conversionCount(), before + 1);
    EXPECT_NE(GV::Lab[0][0], 33.0) << "the pending triple dropped";
    EXPECT_NEAR(GV::Lab[1][0], GV::Lab[0][0], 1e-3);
}

}  // namespace
