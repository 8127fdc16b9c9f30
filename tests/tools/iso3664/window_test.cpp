// The ISO 3664 window on the shell's fixture: the opening with the saved
// rows, the test menu and its panels, packing at the final close, readings
// from spectrum files, clearing and the position keys.
#include <QTest>
#include <cmath>

#include "colour/rendering/cie13_cri.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_fitted_label.h"

#include "iso_fixture.h"
#include "support/desktop_palettes.h"

namespace {

namespace GV = GlobalVariables;

using ISOWindow = IsoTest::Fixture;

TEST_F(ISOWindow, FirstRunOpensOnP1WithTheDefaultRows) {
    ISO3664& w = window();
    EXPECT_EQ(w.windowTitle(), "ISO 3664+");
    EXPECT_EQ(w.store.ISO_test, 0);
    EXPECT_EQ(w.ISO_testSel->ListCount(), 4);
    EXPECT_EQ(w.ISO_targetSel->Text(), "Goal");
    EXPECT_EQ(w.ISO_CRIsel->Text(), "D50");
    EXPECT_EQ(w.ISO_MIsel->Text(), "D50");
    EXPECT_EQ(GV::PrefViewCondISO, "P1: Prints: CRITICAL comparison");
    EXPECT_TRUE(w.ISO_unifGroup->isVisible());
    EXPECT_FALSE(w.MonitorBU_Group->isVisible());
    // Quitting packs the rows with the test in front.
    AppTestSupport::closeAllWindows();
    EXPECT_EQ(GV::ST_GUI_ISO, "012060120601206009");
}

TEST_F(ISOWindow, SavedMonitorTestShowsItsPanelAtTheBoothPlace) {
    GV::PrefViewCondISO = "Color monitors";
    ISO3664& w = window();
    EXPECT_EQ(w.store.ISO_test, 3);
    EXPECT_EQ(w.ISO_targetSel->Text(), "D65");
    EXPECT_TRUE(w.MonitorBU_Group->isVisible());
    EXPECT_FALSE(w.ISO_CRIgroup->isVisible());
    EXPECT_EQ(placeOf(*w.MonitorBU_Group), QPoint(195, 13));
    EXPECT_EQ(placeOf(*w.ISO_gridSelGroup), QPoint(415, 405));
    EXPECT_EQ(placeOf(*w.ISO_clearTest[1]), QPoint(210, 361));
    w.ISO_gridSel[1]->setValue(true);
    EXPECT_EQ(GV::PrefISO_GridSelect, 1);
    EXPECT_TRUE(w.ColorTone_Group->isVisible());
    EXPECT_FALSE(w.MonitorBU_Group->isVisible());
    EXPECT_EQ(placeOf(*w.ColorTone_Group), QPoint(195, 13));
    EXPECT_EQ(placeOf(*w.ISO_clearTest[2]), QPoint(210, 361));
}

TEST_F(ISOWindow, BoothControlsStandAtTheirPlaces) {
    ISO3664& w = window();
    EXPECT_EQ(placeOf(*w.ISOdataBox[0]), QPoint(92, 78));
    EXPECT_EQ(placeOf(*w.ISO_getData), QPoint(267, 462));
    EXPECT_EQ(placeOf(*w.ISO_posSel[3]), QPoint(543, 218));
    EXPECT_EQ(placeOf(*w.ISO_clearAll[0]), QPoint(448, 431));
    EXPECT_EQ(w.ISO_getData->focusPolicy(), Qt::TabFocus);  // a Tab stop that a click leaves the keys beside
    EXPECT_EQ(w.ISOdataBox[2]->focusPolicy(), Qt::NoFocus);
}

TEST_F(ISOWindow, InstrumentWithoutAmbientAdapterRefusesThePrintTests) {
    top();  // the launcher starts without an instrument
    GV::InstrumentNameInternal = "i1Pro2NoAmb";
    ISO3664& w = window();
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro2NoAmb");
    EXPECT_EQ(w.store.ISO_test, 3);
    EXPECT_EQ(w.ISO_testSel->List(0), "P1: Prints: CRITICAL comparison (not available)");
    w.ISO_testSel->setListIndex(1);
    EXPECT_EQ(w.store.ISO_test, 3);
    EXPECT_EQ(w.ISO_testSel->ListIndex(), 3);
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.texts().back(),
              "The connected instrument cannot measure 'Ambient' illumination, and thus cannot be set for the 'P1' or "
              "'P2' condition.");
}

TEST_F(ISOWindow, FileReadingFillsTheBoxesAndClearingEmptiesThem) {
    ISO3664& w = window();
    load(write("d50.txt", IsoTest::illuminant("D50", 2000)));
    EXPECT_EQ(w.ISOdataBox[0]->Text(), "2000 lux");
    EXPECT_EQ(w.ISOdataBox[3]->Text(), "100");
    EXPECT_EQ(w.ISOdataBox[4]->Text(), "D50");
    EXPECT_EQ(w.ISO_CRI_list->Cell(0, 0), "1- light greyish red");
    EXPECT_TRUE(w.store.booth[0][0].testStatus);
    EXPECT_EQ(GV::PrefLastFolderISO, dir.path().string());
    EXPECT_EQ(AppTestSupport::beeps(), 1);

    // "No" keeps everything; "Clear pos." asks nothing.
    messages.queue(Messages::Answer{1, {}});
    w.ISO_clearAll[0]->click();
    EXPECT_TRUE(w.store.booth[0][0].testStatus);
    w.ISO_clearTest[0]->click();
    EXPECT_FALSE(w.store.booth[0][0].testStatus);
    EXPECT_EQ(w.ISOdataBox[0]->Text(), "");
    EXPECT_EQ(w.ISO_CRI_list->Cell(0, 1), "");
}

TEST_F(ISOWindow, FilesRefusedForFiveNanometresOrTooLittleLight) {
    ISO3664& w = window();
    load(write("five.txt", IsoTest::illuminant("A", 800), 5));
    EXPECT_EQ(messages.texts().back(), "This tool cannot open files with 5 nm data!");
    EXPECT_FALSE(w.store.booth[0][0].testStatus);

    w.ISO_testSel->setListIndex(2);
    load(write("dim.txt", IsoTest::illuminant("D65", 0.999)));
    EXPECT_EQ(messages.texts().back(), "The Luminance is less than 1 cd/m2. Please redo this measurement.");
    EXPECT_FALSE(w.store.booth[2][0].testStatus);
    EXPECT_EQ(AppTestSupport::beeps(), 0);
}

TEST_F(ISOWindow, TwoDropsInOnePeriodAreOpenedInOrder) {
    ISO3664& w = window();
    w.ISO_getData->setEnabled(true);
    const std::string first = write("first.txt", IsoTest::illuminant("D50", 1200));
    const std::string five = write("five.txt", IsoTest::illuminant("A", 800), 5);
    ASSERT_TRUE(w.ISO_loadData_DropObject({QUrl::fromLocalFile(QString::fromStdString(first))}));
    ASSERT_TRUE(w.ISO_loadData_DropObject({QUrl::fromLocalFile(QString::fromStdString(five))}));
    EXPECT_FALSE(w.ISO_getData->isEnabled());  // greyed while the files wait
    EXPECT_EQ(w.DropTimer->queued().size(), 2);
    w.DropTimer->DropTimer_Action();
    EXPECT_TRUE(w.store.booth[0][0].testStatus);
    EXPECT_EQ(w.ISOdataBox[0]->Text(), "1200 lux");
    EXPECT_EQ(messages.texts().back(), "This tool cannot open files with 5 nm data!\nFile name: five.txt");
    EXPECT_TRUE(w.ISO_getData->isEnabled());
    EXPECT_TRUE(top().TimerTools->isActive());
    EXPECT_TRUE(GV::PrefLastFolderISO.empty());  // drops leave the dialog's folder alone
}

TEST_F(ISOWindow, TakeAllStepsThroughTheNinePositionsAndAsksAtTheEnd) {
    ISO3664& w = window();  // no instrument: the buttons are greyed, the action itself runs
    GV::PrefInstrument.clear();  // none chosen: no set-up
    messages.queue({1, {}});  // "Cancel": nothing starts
    w.ISO_TakeALL_Action(0);
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_TRUE(top().TimerTools->isActive());

    messages.queue({0, {}});
    w.ISO_TakeALL_Action(0);
    EXPECT_EQ(w.store.ISO_TFmode, 1);
    EXPECT_EQ(w.ISO_TakeALL[0]->text(), "Stop all");
    EXPECT_EQ(w.ISO_TFtext->text(), "Take all : Center -->");
    EXPECT_TRUE(w.TimerTakeAll->isActive());
    EXPECT_FALSE(w.ISO_testSel->isEnabled());
    const std::string file = write("lamp.txt", IsoTest::illuminant("D50", 1800));
    for (int i = 0; i < 8; ++i) load(file);
    EXPECT_EQ(w.store.ISO_TFposition, 8);
    EXPECT_EQ(w.ISO_TFtext->text(), "Take all : Lower-Right -->");
    EXPECT_TRUE(w.ISO_posSel[8]->Value());
    EXPECT_TRUE(w.TimerTakeAll->isActive());  // the file road gives the sequence its poll back

    // The last reading: "No" stays on the last position, "Yes" leaves.
    messages.queue({0, file});
    messages.queue({1, {}});
    w.ISO_loadData->click();
    EXPECT_EQ(messages.texts().back(), "You reached the last target. Do you want to leave the 'Take all' mode?");
    EXPECT_EQ(w.store.ISO_TFmode, 1);
    EXPECT_EQ(w.store.ISO_TFposition, 8);
    messages.queue({0, file});
    messages.queue({0, {}});
    w.ISO_loadData->click();
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_EQ(w.ISO_TakeALL[0]->text(), "Take all");
    EXPECT_TRUE(w.ISO_testSel->isEnabled());
    for (const auto& b : w.store.booth[0]) EXPECT_TRUE(b.testStatus);
}

TEST_F(ISOWindow, MonitorTakeAllWithoutARecordedDisplayRunsInTheWindow) {
    GV::PrefViewCondISO = "Color monitors";
    GV::WhitePointCalPos.clear();
    ISO3664& w = window();
    GV::PrefInstrument.clear();
    messages.queue({0, {}});
    w.ISO_TakeALL_Action(1);
    EXPECT_EQ(w.store.ISO_TFmode, 1);
    EXPECT_TRUE(w.TimerTakeAll->isActive());
    EXPECT_EQ(w.MonitorBU_text->text(), "Take all : Center");
    // Stopping asks; "Yes" ends the sequence and gives the launcher its poll back.
    messages.queue({0, {}});
    w.ISO_TakeALL_Action(1);
    EXPECT_EQ(messages.texts().back(), "Are you sure you want to STOP the 'Take all' sequence?");
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_FALSE(w.TimerTakeAll->isActive());
    EXPECT_TRUE(top().TimerTools->isActive());
    EXPECT_EQ(w.MonitorBU_text->text(), "Select a position (mouse-click or arrow keys)");

    // Another grid ends a running sequence.
    messages.queue({0, {}});
    w.ISO_TakeALL_Action(1);
    ASSERT_EQ(w.store.ISO_TFmode, 1);
    w.ISO_gridSel[1]->setValue(true);
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_FALSE(w.TimerTakeAll->isActive());
    EXPECT_EQ(w.ISO_TakeALL[2]->text(), "Take all");
}

TEST_F(ISOWindow, ArrowKeysMoveThePositionAndOtherKeysPass) {
    ISO3664& w = window();
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(w.store.ISO3x3_position, 5);
    EXPECT_TRUE(w.ISO_posSel[5]->Value());
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(w.store.ISO3x3_position, 3);
    EXPECT_FALSE(w.SelectMeasPos(QStringLiteral("a")));

    GV::PrefISO_GridSelect = 1;
    w.ISO_testSel->setListIndex(3);
    w.store.ISO5x5_position = 24;
    EXPECT_TRUE(w.SelectMeasPos(QString(QChar(29))));
    EXPECT_EQ(w.store.ISO5x5_position, 20);
}

TEST_F(ISOWindow, GridCanvasesSelectByClickAndFollowTheRadios) {
    GV::PrefViewCondISO = "Color monitors";
    ISO3664& w = window();
    EXPECT_EQ(placeOf(*w.MonitorBU_Canvas), QPoint(266, 110));
    EXPECT_EQ(placeOf(*w.MonitorBU_ToneSel[0]), QPoint(502, 155));
    QTest::mouseClick(w.MonitorBU_Canvas, Qt::LeftButton, {}, QPoint(168, 159));
    EXPECT_EQ(w.store.ISO3x3_position, 8);

    w.ISO_gridSel[1]->setValue(true);
    EXPECT_EQ(placeOf(*w.ColorTone_Canvas), QPoint(210, 57));
    QTest::mouseClick(w.ColorTone_Canvas, Qt::LeftButton, {}, QPoint(280, 265));
    EXPECT_EQ(w.store.ISO5x5_position, 24);
    // A release outside the canvas (after a drag) selects nothing.
    QTest::mousePress(w.ColorTone_Canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(w.ColorTone_Canvas, Qt::LeftButton, {}, QPoint(-40, 10));
    EXPECT_EQ(w.store.ISO5x5_position, 24);

    // During Take all a click on another cell moves the sequence there.
    GV::PrefInstrument.clear();
    GV::WhitePointCalPos = "OTHER";
    messages.queue({0, {}});
    w.ISO_TakeALL_Action(2);
    ASSERT_EQ(w.store.ISO_TFmode, 1);
    w.ColorTone_Canvas_MouseUp(0, 0);
    EXPECT_EQ(w.store.ISO_TFposition, 1);
    EXPECT_EQ(w.store.ISO5x5_position, 1);
    EXPECT_EQ(w.ColorTone_text->text(), "Take all : Row-1 / Column-1");

    // The tonality view has no dark grey: grey takes its place.
    w.ColorTone_ToneSel[2]->setValue(true);
    w.ColorTone_TestSel[1]->setValue(true);
    EXPECT_TRUE(w.ColorTone_ToneSel[1]->Value());
    EXPECT_FALSE(w.ColorTone_ToneSel[2]->isEnabled());
    EXPECT_EQ(w.ColorTone_specText->text(), "Goal (Tone): Deviation from center G/W ratio < 10%");
    w.ColorTone_TestSel[0]->setValue(true);
    EXPECT_TRUE(w.ColorTone_ToneSel[1]->Value());
    EXPECT_TRUE(w.ColorTone_ToneSel[2]->isEnabled());
}

TEST_F(ISOWindow, ReadingsAreJudgedAndShown) {
    ISO3664& w = window();
    EXPECT_EQ(w.ISOspecText[3]->text(), "Goal: max. u'v' offset: 0.0050");
    load(write("d50.txt", IsoTest::illuminant("D50", 2000)));
    EXPECT_EQ(w.ISO_PF[0]->Text(), "PASS");
    EXPECT_EQ(w.ISO_PF[1]->Text(), "PASS");  // D50 light against the D50 centre
    EXPECT_EQ(w.ISO_PF[2]->Text(), "PASS");
    EXPECT_EQ(w.ISO_CRI_list->Cell(0, 2), "P");
    EXPECT_EQ(w.ISO_PF[4]->Text(), "");  // one position: uniformity not judged
    EXPECT_EQ(w.ISOunifText[0]->text(), "100%");
    EXPECT_EQ(w.ISO_Status[0]->fill(), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(w.ISO_Status[1]->fill(), QColor(0xFF, 0xFF, 0x80));

    // A dim second position: its mark turns red and the uniformity fails.
    w.ISO_posSel[1]->setValue(true);
    EXPECT_EQ(w.ISO_PF[0]->Text(), "");  // nothing measured there yet
    load(write("dim.txt", IsoTest::illuminant("D50", 1400)));
    EXPECT_EQ(w.ISO_PF[0]->Text(), "FAIL");
    EXPECT_EQ(w.ISOunifText[1]->text(), "70%");
    EXPECT_EQ(w.ISO_Status[1]->fill(), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(w.ISO_PF[4]->Text(), "FAIL");
    EXPECT_EQ(w.store.ISO_PFunif[0], 0);

    // Another chromaticity reference re-judges: D65 is far from D50 light.
    w.ISO_targetSel->setListIndex(9);
    EXPECT_EQ(w.ISO_PF[1]->Text(), "FAIL");
    EXPECT_EQ(w.store.ISO_viewSetting[0][0], 9);

    // A value that is no number is judged neither way (its offset passed).
    w.store.booth[0][1].uv1976[4] = std::nan("");
    w.store.booth[0][1].CRI[2] = static_cast<double>(Colour::kNoIndex);
    w.ISO_PassFail(0, 1);
    EXPECT_EQ(w.ISO_PF[1]->Text(), "N.A.");
    EXPECT_EQ(w.ISO_CRI_list->Cell(1, 2), "N.A.");
    // Shown again at its position, that index is no number either.
    w.ISO_posSel[0]->setValue(true);
    w.ISO_posSel[1]->setValue(true);
    EXPECT_EQ(w.ISO_CRI_list->Cell(1, 1), "N.A.");
}

TEST_F(ISOWindow, ReferenceMenusRecomputeEveryMeasuredPosition) {
    ISO3664& w = window();
    const std::string file = write("d50.txt", IsoTest::illuminant("D50", 2000));
    load(file);
    w.ISO_posSel[4]->setValue(true);
    load(file);
    w.ISO_posSel[2]->setValue(true);  // on display: not measured
    w.ISO_CRIsel->setListIndex(8);    // "D65"
    EXPECT_EQ(w.store.booth[0][0].CRIref, "D65");
    EXPECT_EQ(w.store.booth[0][4].CRIref, "D65");
    EXPECT_EQ(w.store.booth[0][2].CRIref, "");
    EXPECT_FALSE(w.ISOdataBox[4]->isVisible());
    EXPECT_EQ(w.ISOdataBox[3]->Text(), "");
    EXPECT_EQ(w.store.ISO_viewSetting[0][1], 8);
    w.ISO_posSel[0]->setValue(true);
    w.ISO_CRIsel->setListIndex(10);  // "Auto": the light's own daylight
    EXPECT_TRUE(w.ISOdataBox[4]->isVisible());
    EXPECT_EQ(w.ISOdataBox[4]->Text(), "D50");
    EXPECT_EQ(w.ISO_PF[2]->Text(), "PASS");
    // A click on a row selects nothing.
    QTest::mouseClick(w.ISO_CRI_list->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(w.ISO_CRI_list->ListIndex(), -1);
    w.ISO_MIsel->setListIndex(2);  // "D65"
    EXPECT_EQ(w.store.ISO_viewSetting[0][2], 2);
    // Without the reference pairs the grade is "n/a" in the box and the verdict field.
    if (w.store.booth[0][0].MI == "n/a") {
        EXPECT_EQ(w.ISOdataBox[5]->Text(), "n/a");
        EXPECT_EQ(w.ISO_PF[3]->Text(), "n/a");
    } else {
        EXPECT_TRUE(w.ISOdataBox[5]->Text().startsWith(QString::fromStdString(w.store.booth[0][0].MI + "  (")));
        EXPECT_EQ(w.ISO_PF[3]->Text(), w.store.booth[0][0].PFcode[3] == 0 ? "FAIL" : "PASS");
    }
}

TEST_F(ISOWindow, GoalMeansTheWhiteOfTheCurrentTest) {
    GlobalVariables::ST_GUI_ISO = "012060120601206012";  // monitors remember "Goal" too
    ISO3664& w = window();
    EXPECT_EQ(w.ISO_targetSel->Text(), "Goal");
    EXPECT_EQ(w.store.ISO_uvCenter, ISO3664Model::uvReference("D50", 0));
    w.ISO_testSel->setListIndex(3);
    EXPECT_EQ(w.ISO_targetSel->Text(), "Goal");
    EXPECT_EQ(w.store.ISO_uvCenter, ISO3664Model::uvReference("D65", 3));
    EXPECT_EQ(w.ISOspecText[2]->text(), "Goal: D65 (6504 K)");
    EXPECT_EQ(w.ISOspecText[4]->text(), "Goal: N.A.");
    w.ISO_testSel->setListIndex(2);
    EXPECT_EQ(w.store.ISO_uvCenter, ISO3664Model::uvReference("D50", 2));
    EXPECT_EQ(w.ISOspecText[6]->text(), "Goal: 75% +");
    EXPECT_EQ(w.ISOspecText[7]->text(), "zone");
    w.ISO_testSel->setListIndex(0);
    EXPECT_EQ(w.ISOspecText[0]->text(), "Goal: 2000 lux");
    EXPECT_EQ(w.ISOspecText[7]->text(), "1 m");
}

// Mended fault: the u'v' plot's black axes and letters outside its discs lay
// on the window, and on a dark palette they could not be seen; there the
// plot lays the standard light window background under them, and under the
// standard palette the window shows through as before.
TEST_F(ISOWindow, ThePlotsAxesStandOnTheStandardLightBackgroundUnderADarkPalette) {
    const QColor standard = QApplication::style()->standardPalette().color(QPalette::Window);
    TestSupport::underStandardAndDarker([&](const TestSupport::DesktopPalette&) {
        ISO3664& w = window();
        w.show();
        AppTestSupport::processEvents();
        const QImage plot = w.ISO_can->grab().toImage();
        EXPECT_EQ(plot.pixelColor(2, 2).rgb(), standard.rgb()) << "a corner outside the discs";
        AppTestSupport::closeAllWindows();
    });
}

TEST_F(ISOWindow, GrabsShowThePlotVerdictsAndCanvasCells) {
    ISO3664& w = window();
    w.show();
    load(write("d50.txt", IsoTest::illuminant("D50", 2000)));
    AppTestSupport::processEvents();
    const QImage plot = w.ISO_can->grab().toImage();
    // D50 light against the D50 centre: a white point at the plot centre,
    // inside the green goal disc.
    EXPECT_EQ(plot.pixelColor(76 + 3, 76 + 1), QColor(Qt::white));
    EXPECT_EQ(plot.pixelColor(76 + 20, 76 - 20), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(plot.pixelColor(76 + 45, 76 - 20), QColor(0xFF, 0x00, 0x00));
    const QImage field = w.ISO_PF[0]->grab().toImage();
    EXPECT_EQ(field.pixelColor(3, 3), QColor(Qt::black));
    const QImage oval = w.ISO_Status[0]->grab().toImage();
    EXPECT_EQ(oval.pixelColor(4, 4), QColor(0x00, 0xFF, 0x00));

    // The 5x5 grid with two white readings: the centre's ".0" cell and the
    // red frame on the selected cell, on the white tone's background.
    GV::PrefISO_GridSelect = 1;
    w.ISO_testSel->setListIndex(3);
    for (std::size_t p : {0, 24}) {
        w.store.status5x5_Bright[0][p] = true;
        w.store.ISO5x5_Bright[0][p] = 100;
        for (std::size_t m = 0; m < 3; ++m) w.store.ISO5x5_XYZ[m][0][p] = 100;
    }
    w.store.ISO5x5_position = 24;
    w.ISO_unifComp();
    w.ISO_PassFail(3, 24);
    EXPECT_EQ(w.ISO_PF[6]->Text(), "PASS");
    AppTestSupport::processEvents();
    const QImage grid = w.ColorTone_Canvas->grab().toImage();
    EXPECT_EQ(grid.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(grid.pixelColor(224, 212), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(grid.pixelColor(112 + 37, 106 + 33), QColor(0x00, 0xFF, 0x00));  // centre's white ring
}

TEST_F(ISOWindow, EveryLabelTextFitsItsPlace) {
    ISO3664& w = window();
    w.ISOspecText[3]->setText(QStringLiteral("Goal: max. u'v' offset: 0.0050"));
    int labels = 0;
    for (FittedLabel* l : w.findChildren<FittedLabel*>()) {
        ++labels;
        const QFont f = l->fittedFont();
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(l->text()), l->contentsRect().width() - 2) << l->text().toStdString();
        EXPECT_GE(f.pixelSize(), 9) << l->text().toStdString();  // shrunk a little at most
    }
    EXPECT_GT(labels, 20);
    auto* target = dynamic_cast<FittedLabel*>(w.ISOgenText[2]);
    ASSERT_NE(target, nullptr);
    const QPoint before = placeOf(*target);
    target->setText(QStringLiteral("Target center: a much longer caption"));
    EXPECT_LT(target->fittedFont().pixelSize(), target->font().pixelSize());
    EXPECT_EQ(placeOf(*target), before);
}

}  // namespace
