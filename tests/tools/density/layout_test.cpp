// The window as constructed and opened, and the change of test laid out by
// its table, with the selections it makes running their handlers.
#include "density_fixture.h"

#include "tools/density/density_test_layout.h"

namespace {

using DensityTest::Fixture;
using DensityLayout::forTest;

QString heading(Density& w, int c) { return w.D_listbox->horizontalHeaderItem(c)->text(); }

class DensityLayoutTest : public Fixture {};

TEST_F(DensityLayoutTest, OpensOnTheDefaultStateAsTheTablesPlaceIt) {
    Density& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Density"));
    EXPECT_EQ(w.centralWidget()->size(), QSize(580, 540));
    EXPECT_EQ(w.D_TestSel->Text(), QStringLiteral("Reflection Density"));
    EXPECT_EQ(w.densitySelect->Text(), QStringLiteral("Status T"));
    EXPECT_EQ(w.D_STDindex, 3);
    EXPECT_TRUE(w.D_WBASEsel[0]->Value());
    EXPECT_TRUE(w.densityFilterMode[0]->Value());
    for (int j = 0; j < 4; ++j) {
        EXPECT_FALSE(w.D_CMYKsel[j]->Value()) << "no channel radio under Auto";
        EXPECT_TRUE(w.densityStatus[j]->isHidden()) << j;
    }
    EXPECT_TRUE(w.densityShowAll->Value());
    EXPECT_EQ(w.D_listbox->width(), 310);
    EXPECT_EQ(where(w.D_listbox), QRect(50, 103, 310, 112));
    EXPECT_EQ(heading(w, 2), QStringLiteral("D abs."));
    EXPECT_EQ(heading(w, 3), QStringLiteral("D rel."));
    EXPECT_EQ(heading(w, 0), QStringLiteral("#1"));
    EXPECT_EQ(where(w.densityFilterGroup).left(), 370);
    EXPECT_EQ(w.densityGet[0]->text(), QStringLiteral("Get D"));
    EXPECT_TRUE(w.densityGet[1]->isHidden());
    EXPECT_TRUE(w.D_FormulaGroup->isHidden());
    EXPECT_DOUBLE_EQ(w.D_nFactor, 1.7);
    EXPECT_EQ(w.D_meas, 0);
    EXPECT_FALSE(w.i1_densityValid);
    // Fixed places of the tables.
    EXPECT_EQ(where(w.D_MEASstatus[7]), QRect(100, 428, 9, 9));
    EXPECT_EQ(where(w.densityFilterMode[1]).top(), 241);  // "Man" above "Auto"
    EXPECT_EQ(where(w.densityFilterMode[0]).top(), 266);
    EXPECT_EQ(where(w.nextD_flag[2]), QRect(432, 303, 13, 13));
    EXPECT_EQ(where(w.OK), QRect(498, 510, 70, 20));
    EXPECT_EQ(where(w.D_CMYKsel[3]).top(), 194);
    EXPECT_EQ(w.D_measText[6]->text(), QStringLiteral(""));
    EXPECT_EQ(w.densityData[0]->BackgroundColor(), QColor(0xDA, 0xDA, 0xDA));
    EXPECT_EQ(fillOf(w.D_PAPERstatus), 0xFF0000u);
    EXPECT_FALSE(w.D_showAvg->isEnabled());
    EXPECT_FALSE(w.D_grabRefButton->isEnabled());
    EXPECT_FALSE(w.D_showRef->isEnabled());
    EXPECT_TRUE(w.MeasCondButton[2]->Value());
}

TEST_F(DensityLayoutTest, EveryTestFollowsItsLayoutRow) {
    Density& w = window();
    for (int t : {2, 0, 3, 4, 1, 2}) {
        SCOPED_TRACE(t);
        chooseTest(t);
        const DensityLayout::TestLayout& L = forTest(t);
        EXPECT_EQ(w.D_test(), t);
        EXPECT_EQ(w.D_listbox->width(), L.listWidth);
        EXPECT_EQ(w.D_listbox->height(), 112);
        EXPECT_EQ(where(w.densityFilterGroup).left(), L.filterGroupLeft);
        for (int c = 0; c < 3; ++c)
            if (L.headings[c]) {
                EXPECT_EQ(heading(w, 2 + c).toStdString(), *L.headings[c]);
            }
        EXPECT_EQ(w.D_FormulaGroup->isHidden(), !L.formulaGroupVisible);
        if (L.formulaGroupVisible) {
            EXPECT_EQ(w.D_FormulaGroup->height(), L.formulaGroupHeight);
        }
        for (int i = 0; i < 3; ++i) {
            if (L.getCaptions[i]) {
                EXPECT_EQ(w.densityGet[i]->text().toStdString(), *L.getCaptions[i]);
            }
            EXPECT_EQ(!w.densityGet[i]->isHidden(), L.getVisible[i]) << i;
            if (L.flagTags[i]) {
                EXPECT_EQ(w.nextD_flag[i]->toolTip().toStdString(), *L.flagTags[i]);
            }
            if (L.patchLabels[i]) {
                EXPECT_EQ(w.D_measText[4 + i]->text().toStdString(), *L.patchLabels[i]);
            }
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w.D_measText[i]->text().toStdString(), L.dataLabels[i]);
            EXPECT_EQ(!w.densityData[i]->isHidden(), L.dataVisible[i]) << i;
        }
        EXPECT_EQ(!w.D_MEASstatus[7]->isHidden(), L.statusColumns[0]);
        EXPECT_EQ(!w.D_MEASstatus[12]->isHidden(), L.statusColumns[1]);
        EXPECT_FALSE(w.D_MEASstatus[2]->isHidden());
        EXPECT_EQ(!w.D_copyToAll->isHidden(), L.copyToAllVisible);
        const bool paperForced = L.whiteBase == DensityLayout::WhiteBase::ForcePaper;
        EXPECT_EQ(w.D_WBASEsel[1]->Value(), paperForced || w.D_setting[t][0] == 1);
        EXPECT_EQ(w.D_WBASEsel[0]->isEnabled(), !paperForced);
        if (L.filterMode == DensityLayout::FilterMode::ForceAuto) {
            EXPECT_TRUE(w.densityFilterMode[0]->Value());
            EXPECT_FALSE(w.densityFilterMode[1]->isEnabled());
            EXPECT_FALSE(w.densityShowAll->isEnabled());
        }
        EXPECT_EQ(w.PatchCanvas->width(), 91 + 90 * L.lastPatch);
        EXPECT_EQ(w.nextD_sample(), 0);
        EXPECT_EQ(w.D_meas, 0);
    }
    // Dot / tone under its stored formula, Murray-Davies.
    chooseTest(1);
    EXPECT_EQ(w.D_EqSel->Text(), QStringLiteral("Murray-Davies"));
    EXPECT_EQ(heading(w, 4), QStringLiteral("Dot Area"));
    EXPECT_EQ(w.densityGet[0]->text(), QStringLiteral("Get Ds"));
    EXPECT_TRUE(w.densityGet[2]->isHidden());
    EXPECT_TRUE(w.D_nFactorIN->ReadOnly());
    EXPECT_EQ(w.D_nFactorIN->Text(), QStringLiteral("1.00"));
}

TEST_F(DensityLayoutTest, TableCellsAsTheWindowShowsThem) {
    Density& w = window();
    chooseTest(2);
    EXPECT_EQ(w.nextD_flag[0]->toolTip(),
              QStringLiteral("Click to assign the next i1 key input to '1st ink (D1)', do a right-click to lock/unlock"));
    EXPECT_EQ(w.nextD_flag[1]->toolTip(),
              QStringLiteral("Click to assign the next i1 key input to 'Over-Print', do a right-click to lock/unlock"));
    EXPECT_EQ(w.D_measText[0]->text(), QStringLiteral("Trap:"));
    EXPECT_EQ(w.D_FormulaGroup->height(), 51);
    chooseTest(3);
    EXPECT_EQ(heading(w, 4), QStringLiteral("Print Contrast"));
    EXPECT_EQ(w.D_measText[5]->text(), QStringLiteral("Dt"));
    chooseTest(4);
    EXPECT_EQ(heading(w, 3), QStringLiteral("Rank"));
    EXPECT_EQ(heading(w, 4), QStringLiteral("Print Contrast"));  // left as it was
    EXPECT_EQ(w.D_measText[3]->text(), QStringLiteral("Saturation:"));
    EXPECT_EQ(w.nextD_flag[0]->toolTip(), QStringLiteral("The next i1 key press will take a measurement for this tool!"));
    EXPECT_TRUE(w.nextD_flag[1]->toolTip().isEmpty());
    EXPECT_EQ(where(w.densityFilterGroup).left(), 370);
    EXPECT_EQ(where(w.densityFModeGroup).left(), 370 + (463 - 458));  // moves with its group
}

TEST_F(DensityLayoutTest, SCTVLayoutAndItsUndoing) {
    Density& w = window();
    chooseTest(1);
    w.densityFilterMode[1]->setValue(true);  // "Man" before SCTV
    EXPECT_EQ(w.D_setting[1][1], 1);
    w.D_EqSel->setListIndex(2);
    EXPECT_EQ(w.D_setting[1][2], 2);
    EXPECT_TRUE(w.D_nFactorIN->isHidden());
    EXPECT_EQ(w.D_nFactorText->text(), QStringLiteral("ISO 20654:2018"));
    EXPECT_EQ(w.D_nFactorText->width(), 130);
    EXPECT_EQ(w.D_listbox->height(), 46);
    EXPECT_EQ(w.D_listbox->Cell(0, 0), QStringLiteral("Sp"));
    EXPECT_EQ(heading(w, 3), QString(QChar(0x03BB)) + QStringLiteral(" (Rmin)"));
    EXPECT_EQ(heading(w, 4), QStringLiteral("TV"));
    EXPECT_EQ(w.densityGet[0]->text(), QStringLiteral("Get S"));
    EXPECT_EQ(w.densityGet[1]->text(), QStringLiteral("Get T"));
    EXPECT_EQ(w.D_measText[4]->text(), QStringLiteral("S"));
    EXPECT_EQ(w.D_copyToAll->text(), QStringLiteral("Copy S to all"));
    EXPECT_EQ(w.nextD_flag[0]->toolTip(),
              QStringLiteral("Click to assign the next i1 key input to the 'Tint' patch, do a right-click to lock/unlock"));
    EXPECT_TRUE(w.densityFilterMode[0]->Value());
    EXPECT_FALSE(w.densityFilterMode[1]->isEnabled());
    EXPECT_FALSE(w.densityShowAll->isEnabled());
    EXPECT_TRUE(w.densityShowAll->Value());
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(w.D_CMYKsel[j]->Value());
    // Back to Murray-Davies: "Auto" (recorded under SCTV), "Man" and "All" enabled.
    w.D_EqSel->setListIndex(0);
    EXPECT_TRUE(w.densityFilterMode[0]->Value());
    EXPECT_TRUE(w.densityFilterMode[1]->isEnabled());
    EXPECT_TRUE(w.densityShowAll->isEnabled());
    EXPECT_TRUE(w.densityShowAll->Value());
    // Leaving the dot / tone test with SCTV gives the list back its height and label.
    w.D_EqSel->setListIndex(2);
    chooseTest(3);
    EXPECT_EQ(w.D_listbox->height(), 112);
    EXPECT_EQ(w.D_listbox->Cell(0, 0), QStringLiteral("C"));
    EXPECT_EQ(w.densityGet[0]->text(), QStringLiteral("Get Ds"));
    EXPECT_EQ(w.densityGet[1]->text(), QStringLiteral("Get Dt"));
    EXPECT_EQ(w.nextD_flag[1]->toolTip(),
              QStringLiteral("Click to assign the next i1 key input to 'D solid', do a right-click to lock/unlock"));
}

TEST_F(DensityLayoutTest, RefillingTheFormulaPopupKeepsEachTestsFormula) {
    Density& w = window();
    chooseTest(2);
    EXPECT_EQ(w.D_EqSel->Text(), QStringLiteral("Preucil (GATF)"));
    EXPECT_TRUE(w.D_nFactorIN->isHidden());
    EXPECT_TRUE(w.D_nFactorText->isHidden());
    w.D_EqSel->setListIndex(1);
    chooseTest(1);
    w.D_EqSel->setListIndex(1);
    chooseTest(2);
    EXPECT_EQ(w.D_EqSel->Text(), QStringLiteral("Brunner"));
    chooseTest(1);
    EXPECT_EQ(w.D_EqSel->Text(), QStringLiteral("Yule-Nielson"));
    EXPECT_EQ(w.D_setting[1][2], 1);
    EXPECT_EQ(w.D_setting[2][2], 1);
}

TEST_F(DensityLayoutTest, EachTestRestoresItsOwnWhiteBaseAndFilterMode) {
    Density& w = window();
    w.D_WBASEsel[1]->setValue(true);
    w.densityFilterMode[1]->setValue(true);
    EXPECT_TRUE(w.D_CMYKsel[0]->Value());  // the channel last used
    chooseTest(3);
    EXPECT_TRUE(w.D_WBASEsel[0]->Value());
    EXPECT_TRUE(w.densityFilterMode[0]->Value());
    chooseTest(0);
    EXPECT_TRUE(w.D_WBASEsel[1]->Value());
    EXPECT_TRUE(w.densityFilterMode[1]->Value());
    EXPECT_FALSE(w.densityShowAll->Value());
    EXPECT_EQ(w.D_setting[0][0], 1);
    EXPECT_EQ(w.D_setting[3][0], 0);
}

TEST_F(DensityLayoutTest, ShowAverageFollowsTheNewTestsCompleteMeasurements) {
    Density& w = window();
    measure(0, {0});
    measure(1, {0});
    w.D_showAvg->setEnabled(true);
    w.D_showAvg->setValue(true);
    chooseTest(3);
    EXPECT_FALSE(w.D_showAvg->Value());
    EXPECT_FALSE(w.D_showAvg->isEnabled());
    EXPECT_EQ(heading(w, 0), QStringLiteral("#1"));
    chooseTest(0);
    EXPECT_TRUE(w.D_showAvg->isEnabled());
}

TEST_F(DensityLayoutTest, ChangeOfTestRecoloursSlotAndReferenceOvalsFromItsFlags) {
    Density& w = window();
    chooseTest(2);
    measure(2, {0, 1});
    w.D_data.RefGrabStatus[2] = true;
    chooseTest(0);
    EXPECT_EQ(fillOf(w.D_MEASstatus[2]), 0xFF0000u);
    EXPECT_EQ(fillOf(w.D_REFstatus), 0xFF0000u);
    chooseTest(2);
    EXPECT_EQ(fillOf(w.D_MEASstatus[2]), 0x00FF00u);
    EXPECT_EQ(fillOf(w.D_MEASstatus[7]), 0x00FF00u);
    EXPECT_EQ(fillOf(w.D_MEASstatus[12]), 0xFF0000u);
    EXPECT_EQ(fillOf(w.D_REFstatus), 0x00FF00u);
    EXPECT_TRUE(w.D_clearRefButton->isEnabled());
}

TEST_F(DensityLayoutTest, QuitWritesThePackedStateAndNFactor) {
    Density& w = window();
    chooseTest(2);
    w.densitySelect->setListIndex(1);
    w.D_EqSel->setListIndex(1);
    w.D_nFactor = 2.35;
    // Outside the quit road the window only hides.
    w.OK->click();
    EXPECT_FALSE(Density::instance().isClosed());
    EXPECT_EQ(GlobalVariables::ST_GUI_D, "03001001000000");
    GlobalVariables::RealQuit = true;
    w.close();
    EXPECT_EQ(GlobalVariables::ST_GUI_D, "21001001010000");
    EXPECT_DOUBLE_EQ(GlobalVariables::ST_nFactor, 2.35);
}

TEST_F(DensityLayoutTest, OpensOnAHandEditedStateWithinTheControlsRanges) {
    GlobalVariables::ST_GUI_D = "79";
    GlobalVariables::ST_nFactor = 0;
    Density& w = window();
    EXPECT_EQ(w.D_TestSel->ListIndex(), 0);
    EXPECT_EQ(w.densitySelect->ListIndex(), 3);
    EXPECT_DOUBLE_EQ(w.D_nFactor, 1.7);
    EXPECT_EQ(w.packedState(), "03000000000000");
}

}  // namespace
