// The ISO 3664 window on the shell's fixture: the opening with the saved
// rows, the test menu and its panels, packing at the final close, readings
// from spectrum files, clearing and the position keys.
#include <QTest>
#include <fstream>

#include "app/app_fixture.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_window.h"
#include "tools/iso3664/iso_spectra.h"

namespace {

namespace GV = GlobalVariables;

class ISOWindow : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        GV::ST_GUI_ISO = "312060120601206009";
        GV::PrefViewCondISO.clear();
        GV::PrefISO_GridSelect = 0;
        GV::PrefLastFolderISO.clear();
    }

    ISO3664& window() {
        ISO3664& w = ISO3664::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // A CGATS file of one spectrum at 10 nm (or, step 5, at 5 nm by linear steps).
    std::string write(const std::string& file, const ISO3664Model::Spectrum10nm& s, int step = 10) {
        const auto path = dir.path() / file;
        std::ofstream out(path);
        out.precision(17);
        out << "CGATS.17\nNUMBER_OF_FIELDS\t" << (step == 5 ? 72 : 37) << "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        for (int nm = 380; nm <= 730; nm += step) out << "\tSPECTRAL_NM" << nm;
        out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1";
        for (int nm = 380; nm <= 730; nm += step) {
            const std::size_t i = static_cast<std::size_t>((nm - 380) / 10);
            out << "\t" << (nm % 10 == 0 ? s[i] : (s[i] + s[i + 1]) / 2);
        }
        out << "\nEND_DATA\n";
        return path.string();
    }

    void load(const std::string& path) {
        messages.queue(Messages::Answer{0, path});
        window().ISO_loadData->click();
    }

    QPoint placeOf(const QWidget& w) { return w.mapTo(window().ISO_BrightGroup->parentWidget(), QPoint(0, 0)); }
};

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
    EXPECT_EQ(w.ISO_getData->focusPolicy(), Qt::NoFocus);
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

}  // namespace
