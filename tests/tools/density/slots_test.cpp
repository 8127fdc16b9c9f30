// Measurement slots, clearing, references and "Copy Ds to all" in the window.
#include "density_fixture.h"

namespace {

using DensityTest::Fixture;

class DensitySlotsTest : public Fixture {};

TEST_F(DensitySlotsTest, ChoosingAMeasurementSetsValidityAndGrabButton) {
    Density& w = window();
    measure(2, {0});
    w.D_measNum[2]->setValue(true);
    EXPECT_EQ(w.D_meas, 2);
    EXPECT_TRUE(w.i1_densityValid);
    EXPECT_TRUE(w.D_grabRefButton->isEnabled());
    w.D_measNum[3]->setValue(true);
    EXPECT_FALSE(w.i1_densityValid);
    EXPECT_FALSE(w.D_grabRefButton->isEnabled());
    // "Show avg." ticked enables grabbing the average.
    measure(4, {0});
    w.D_showAvg->setEnabled(true);
    w.D_showAvg->setValue(true);
    EXPECT_TRUE(w.D_grabRefButton->isEnabled());
    EXPECT_EQ(w.D_listbox->horizontalHeaderItem(0)->text(), QStringLiteral("Avg."));
}

TEST_F(DensitySlotsTest, ClearAllClearsThePaperAndKeepsTheReference) {
    Density& w = window();
    measure(0, {0});
    measure(1, {0});
    w.D_data.PAPERmeasured = true;
    w.showPaperOval();
    w.D_measNum[1]->setValue(true);
    w.D_grabRefButton->click();
    EXPECT_EQ(fillOf(w.D_REFstatus), 0x00FF00u);
    EXPECT_TRUE(w.D_showRef->Value());
    w.D_showAvg->setEnabled(true);
    w.D_showAvg->setValue(true);
    w.D_clearAllButton->click();
    EXPECT_FALSE(w.D_data.PAPERmeasured);
    EXPECT_EQ(fillOf(w.D_PAPERstatus), 0xFF0000u);
    EXPECT_EQ(fillOf(w.D_MEASstatus[1]), 0xFF0000u);
    EXPECT_FALSE(w.D_showAvg->Value());
    EXPECT_FALSE(w.D_showAvg->isEnabled());
    EXPECT_FALSE(w.D_grabRefButton->isEnabled());
    EXPECT_TRUE(w.D_data.RefGrabStatus[0]);
    EXPECT_EQ(fillOf(w.D_REFstatus), 0x00FF00u);
}

TEST_F(DensitySlotsTest, ClearMeasKeepsShowAverageWhileTwoRemain) {
    Density& w = window();
    for (int m : {0, 1, 2}) measure(m, {0});
    w.D_showAvg->setEnabled(true);
    w.D_showAvg->setValue(true);
    w.D_measNum[2]->setValue(true);
    w.D_clearMeasButton->click();
    EXPECT_TRUE(w.D_showAvg->isEnabled());
    EXPECT_TRUE(w.D_showAvg->Value());
    EXPECT_FALSE(w.D_grabRefButton->isEnabled());
    EXPECT_FALSE(w.i1_densityValid);
    w.D_measNum[1]->setValue(true);
    w.D_clearMeasButton->click();
    EXPECT_FALSE(w.D_showAvg->Value());
    EXPECT_FALSE(w.D_showAvg->isEnabled());
}

TEST_F(DensitySlotsTest, GrabUnderAbsoluteAndClearOnlyTouchTheCurrentTest) {
    Density& w = window();
    measure(0, {0});
    w.D_measNum_Action(0);
    w.D_data.paper = {0.1, 0.1, 0.1, 0.1};
    w.D_grabRefButton->click();  // test 0, "Absolute"
    EXPECT_EQ(w.D_data.paperRef[0], (std::array<double, 4>{-1, -1, -1, -1}));
    chooseTest(3);
    measure(0, {0, 1});
    w.D_measNum_Action(0);
    w.D_WBASEsel[1]->setValue(true);
    w.D_grabRefButton->click();
    EXPECT_EQ(w.D_data.paperRef[3], w.D_data.paper);
    EXPECT_EQ(w.D_data.paperRef[0], (std::array<double, 4>{-1, -1, -1, -1}));
    w.D_clearRefButton->click();
    EXPECT_FALSE(w.D_data.RefGrabStatus[3]);
    EXPECT_TRUE(w.D_data.RefGrabStatus[0]);
    EXPECT_EQ(w.D_data.paperRef[0][0], -1);
    EXPECT_EQ(fillOf(w.D_REFstatus), 0xFF0000u);
    EXPECT_FALSE(w.D_showRef->isEnabled());
    EXPECT_FALSE(w.D_clearRefButton->isEnabled());
    // The M3 set holds its own references.
    EXPECT_FALSE(w.DM3_data.RefGrabStatus[0]);
}

TEST_F(DensitySlotsTest, CopyDsToAllAsksBeforeReplacingSolids) {
    Density& w = window();
    connectSpectro();
    chooseTest(1);
    measure(0, {0});
    w.D_measNum_Action(0);
    EXPECT_TRUE(w.D_copyToAll->isEnabled());
    w.D_DAspectrum[10][1][0][0] = 0.42;
    w.D_DAspectrum[10][3][0][0] = 0.77;
    measure(3, {1});  // measurement 4 has its tint
    w.D_copyToAll->click();  // one solid: no question
    EXPECT_TRUE(messages.requests().empty());
    for (int l = 1; l < 5; ++l) {
        EXPECT_DOUBLE_EQ(w.D_DAspectrum[10][1][0][l], 0.42) << l;
        EXPECT_DOUBLE_EQ(w.D_DAspectrum[10][3][0][l], 0.0) << "M3 spectra stay";
        EXPECT_TRUE(w.D_data.testStatus[1][l][0]);
        EXPECT_EQ(fillOf(w.D_MEASstatus[l]), 0x00FF00u);
    }
    EXPECT_TRUE(w.D_data.testStatus[1][3][3]);   // with its tint: complete
    EXPECT_FALSE(w.D_data.testStatus[1][2][3]);  // without: not
    EXPECT_TRUE(w.flagsLocked);
    EXPECT_EQ(w.nextD_sample(), 1);

    // Five solids now: the question names four; Cancel changes nothing.
    w.D_DAspectrum[10][1][0][0] = 0.5;
    messages.queue({1, {}});
    w.D_copyToAll->click();
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& q = messages.requests()[0];
    EXPECT_EQ(q.text, "Copying the #1 SOLID patch input (Ds) to the other measurements will replace 4 previously "
                      "measured SOLID patch inputs.");
    EXPECT_EQ(q.title, "Velquor Density tool");
    EXPECT_EQ(q.buttons, (std::vector<std::string>{"Copy", "Cancel"}));
    EXPECT_DOUBLE_EQ(w.D_DAspectrum[10][1][0][2], 0.42);
    EXPECT_EQ(AppTestSupport::beeps(), 1);
}

TEST_F(DensitySlotsTest, CopyInTheM3SetTouchesOnlyConditionThree) {
    Density& w = window();
    chooseTest(1);
    w.DM3_mode = true;
    w.DM3_data.testStatus[1][0][0] = true;
    w.D_measNum_Action(0);
    w.D_DAspectrum[5][0][0][0] = 0.3;
    w.D_DAspectrum[5][3][0][0] = 0.6;
    w.D_copyToAll->click();
    EXPECT_DOUBLE_EQ(w.D_DAspectrum[5][3][0][4], 0.6);
    EXPECT_DOUBLE_EQ(w.D_DAspectrum[5][0][0][4], 0.0);
    EXPECT_TRUE(w.DM3_data.testStatus[1][4][0]);
    EXPECT_FALSE(w.D_data.testStatus[1][4][0]);
}

TEST_F(DensitySlotsTest, CopyButtonFollowsTheSolidOfTheActiveSet) {
    Density& w = window();
    chooseTest(1);
    w.DM3_data.testStatus[1][2][0] = true;
    w.D_CopyButtonStatus(1, 2);
    EXPECT_FALSE(w.D_copyToAll->isEnabled());
    w.DM3_mode = true;
    w.D_CopyButtonStatus(1, 2);
    EXPECT_TRUE(w.D_copyToAll->isEnabled());
    w.D_CopyButtonStatus(3, 2);
    EXPECT_FALSE(w.D_copyToAll->isEnabled());
}

}  // namespace
