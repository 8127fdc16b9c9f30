// The RereRadod window as built and driven: its layout, the first state and
// the restored choices, the gating table, the next-input flags, the
// Option-key "Clear", recomputation on observer and formula changes, the
// copy menus and the report from the window.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include "support/swept_qt_dir.h"
#include <fstream>

#include "app/widgets/contextual_menu.h"
#include "fc_fixture.h"

namespace {

using FcTest::Fixture;

class FcWindowTest : public Fixture {
protected:
    // The entries of a contextual menu, and the text the chosen one copies.
    std::vector<std::string> menuOf(QWidget& control, const std::string& choose = {}) {
        std::vector<std::string> items;
        ContextualMenu::setChooser([&](QMenu& m) -> QAction* {
            QAction* chosen = nullptr;
            for (QAction* a : m.actions()) {
                items.push_back(a->isSeparator() ? "-" : a->text().toStdString());
                if (a->text().toStdString() == choose) chosen = a;
            }
            return chosen;
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), control.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&control, &e);
        ContextualMenu::setChooser({});
        return items;
    }
    std::vector<bool> flagsShown() {
        return {!window().nextFC_flag[0]->isHidden(), !window().nextFC_flag[1]->isHidden()};
    }
    void release(int flag, int x, int y) {
        NextInputFlag* f = window().nextFC_flag[flag];
        QTest::mousePress(f, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(x, y));
    }
};

TEST_F(FcWindowTest, ControlsStandAtTheirPlacesInTheirFirstState) {
    FC& w = window();
    EXPECT_EQ(w.centralWidget()->size(), QSize(580, 540));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed size";
    const std::pair<QWidget*, QRect> boxes[] = {
        {w.FC_ObsGroup, {10, 11, 133, 51}},   {w.FC_Observer[0], {21, 34, 55, 20}}, {w.FC_Observer[1], {79, 34, 60, 20}},
        {w.FC_DeltaSel, {224, 33, 90, 20}},   {w.FC_data[0], {41, 163, 141, 20}},  {w.FC_data[2], {41, 200, 141, 20}},
        {w.FC_data[3], {41, 258, 141, 20}},   {w.FC_data[1], {41, 295, 141, 20}},  {w.FC_data[5], {375, 295, 141, 20}},
        {w.FC_FItext[1], {187, 384, 92, 20}}, {w.FC_FItext[2], {278, 77, 92, 20}}, {w.FC_Canvas, {187, 102, 183, 274}},
        {w.FC_PatchText[1], {190, 358, 15, 16}}, {w.FC_PatchText[7], {352, 267, 15, 16}},
        {w.FC_FMIdata[1], {520, 276, 55, 20}}, {w.FC_getData[1], {377, 339, 90, 20}}, {w.FC_status[0], {140, 344, 9, 9}},
        {w.nextFC_flag[1], {489, 342, 13, 13}}, {w.FC_GenText[16], {43, 181, 141, 20}}, {w.FC_GenText[9], {520, 244, 55, 31}},
        {w.Calibrate, {13, 510, 114, 20}},    {w.Export, {139, 510, 114, 20}},      {w.OK, {498, 510, 70, 20}}};
    for (const auto& [control, box] : boxes) EXPECT_EQ(where(control), box) << control->metaObject()->className();
    EXPECT_EQ(w.FC_GenText[8]->text(), "FMI\n(M0)");
    EXPECT_TRUE(w.FC_GenText[3]->font().bold());
    EXPECT_FALSE(w.FC_GenText[11]->font().bold());
    EXPECT_EQ(w.Export->text(), "Save to file...");
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(w.FC_data[i]->isReadOnly());
        EXPECT_EQ(w.FC_data[i]->BackgroundColor(), QColor(0xDA, 0xDA, 0xDA));
        EXPECT_EQ(w.FC_PatchText[i]->text(), "");
    }
    EXPECT_TRUE(w.FC_FMIdata[0]->font().bold());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.FC_FItext[i]->text(), "FI:");
    EXPECT_EQ(fillOf(w.FC_status[0]), 0xFF0000u);
    EXPECT_EQ(w.nextFC_flag[0]->toolTip(), "Click to switch sides for i1 key input, do a right-click to lock/unlock");
    // Fresh preferences: CIEDE2000 and the 2 degree observer.
    EXPECT_EQ(w.FC_DeltaSel->Text(), "CIEDE2000");
    EXPECT_TRUE(w.FC_Observer[0]->Value());
    EXPECT_FALSE(w.FC_Observer[1]->Value());
    EXPECT_EQ(w.lastFC_side(), 1);
    EXPECT_FALSE(w.FC_Timer->isActive());
    EXPECT_EQ(w.FC_Timer->interval(), 10);
    EXPECT_TRUE(w.FC_Canvas->toolTip().startsWith("Display profile: "));
    EXPECT_TRUE(w.FC_Canvas->toolTip().endsWith("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
}

TEST_F(FcWindowTest, StoredChoicesAreRestored) {
    GlobalVariables::PrefFC_Formula = "CMC (1:1)";
    GlobalVariables::PrefFC_Observer = 10;
    FC& w = window();
    EXPECT_EQ(w.FC_DeltaSel->Text(), "CMC (1:1)");
    EXPECT_TRUE(w.FC_Observer[1]->Value());
    w.FC_Observer[0]->setValue(true);
    EXPECT_EQ(GlobalVariables::PrefFC_Observer, 2);
    w.FC_DeltaSel->setListIndex(0);
    EXPECT_EQ(GlobalVariables::PrefFC_Formula, "CIELAB");
}

TEST_F(FcWindowTest, GatingByTheConnectedInstrument) {
    struct Case {
        const char* name;
        const char* uv;
        QString title;
    };
    const Case cases[] = {{"", "", FC::kTitleNotDetected},         {"i1Display Pro", "", FC::kTitleNotDetected},
                          {"SpyderX", "", FC::kTitleNotDetected},  {"i1ProNoAmb", "1", FC::kTitleNotDetected},
                          {"i1Pro2", "1", FC::kTitleUVcut},        {"i1Pro2NoAmb", "1", FC::kTitleUVcut},
                          {"i1Pro2", "0", FC::kTitle},             {"i1Pro3(LA)", "1", FC::kTitle},
                          {"i1Pro3(SA)NoAmb", "", FC::kTitle}};
    FC& w = window();
    for (const Case& c : cases) {
        GlobalVariables::InstrumentNameInternal = c.name;
        GlobalVariables::Instrument_UVfilter = c.uv;
        w.updateFlags(1, false);
        const bool usable = c.title == FC::kTitle;
        EXPECT_EQ(w.windowTitle(), c.title) << c.name;
        for (QPushButton* b : {w.Calibrate, w.FC_getData[0], w.FC_getData[1]}) EXPECT_EQ(b->isEnabled(), usable) << c.name;
        if (!usable) {
            EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false})) << c.name;
            EXPECT_TRUE(w.nextFlagsStatus[0]);
        } else {
            EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false})) << c.name;
        }
    }
    // "On" under an N.A. title recolours and shows nothing.
    GlobalVariables::InstrumentNameInternal = "Spyder5";
    w.updateFlags(1, false);
    w.flagsLocked = true;
    w.manageNextFlags("On");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(w.nextFC_flag[0]->border().rgb() & 0xFFFFFF, 0xFF0000u);
}

TEST_F(FcWindowTest, FlagsMoveByClickAndReadingAndLockByRightClick) {
    FC& w = window();
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    w.updateFlags(1, true);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false}));
    release(0, 15, 6);  // width 13: two pixels outside
    EXPECT_EQ(w.lastFC_side(), 1);
    release(0, 14, 6);  // one pixel outside
    EXPECT_EQ(w.lastFC_side(), 0);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, true}));
    release(1, 6, -2);
    EXPECT_EQ(w.lastFC_side(), 0);
    release(1, 6, -1);
    EXPECT_EQ(w.lastFC_side(), 1);
    // A right-click locks: red borders, no move; a reading then keeps the side.
    QTest::mousePress(w.nextFC_flag[0], Qt::RightButton, {}, QPoint(6, 6));
    EXPECT_TRUE(w.flagsLocked);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(w.nextFC_flag[i]->border().rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(w.lastFC_side(), 1);
    w.updateFlags(0, false);
    EXPECT_EQ(w.lastFC_side(), 1);
    // A click still moves the side while locked.
    release(0, 6, 6);
    EXPECT_EQ(w.lastFC_side(), 0);
    EXPECT_TRUE(w.flagsLocked);
    QTest::mousePress(w.nextFC_flag[1], Qt::RightButton, {}, QPoint(6, 6));
    EXPECT_FALSE(w.flagsLocked);
    EXPECT_EQ(w.nextFC_flag[1]->border().rgb() & 0xFFFFFF, 0x0000FFu);
    // "Off" hides both and keeps the status; "On" shows the lit one again; other texts do nothing.
    w.manageNextFlags("Off");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false}));
    w.manageNextFlags("on");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false}));
    w.manageNextFlags("On");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, true}));
    // Another side number updates the gate only and copies the visibility.
    w.updateFlags(2, false);
    EXPECT_EQ(w.lastFC_side(), 0);
    EXPECT_EQ(w.nextFlagsStatus, (std::array<bool, 2>{false, true}));
}

TEST_F(FcWindowTest, OptionKeyTurnsMeasuredSidesIntoClear) {
    FC& w = window();
    bool option = false;
    w.optionKeyDown = [&] { return option; };
    GlobalVariables::InstrumentNameInternal = "i1Pro2";  // the buttons are enabled; Clear never calls the instrument
    w.updateFlags(1, true);
    measured(0, flat(0.6), flat(0.6), flat(0.5));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(w.FC_Timer->isActive());
    option = true;
    w.FC_Timer_Action();
    EXPECT_EQ(w.FC_getData[0]->text(), "Clear");
    EXPECT_EQ(w.FC_getData[1]->text(), "Get Sample");
    // Pressing "Clear" erases the reference and keeps its spectra; no dialog, poll untouched.
    const auto spectra = w.data.spectrum[0];
    w.FC_getData[0]->click();
    EXPECT_EQ(w.FC_data[0]->Text(), "");
    EXPECT_EQ(fillOf(w.FC_status[0]), 0xFF0000u);
    EXPECT_EQ(w.FC_FItext[0]->text(), "FI:");
    EXPECT_EQ(w.data.spectrum[0], spectra);
    EXPECT_EQ(w.data.patchColor[2], FcModel::kGrey);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(w.FC_getData[0]->text(), "Clear") << "the caption follows the key only";
    option = false;
    w.FC_Timer_Action();
    EXPECT_EQ(w.FC_getData[0]->text(), "Get Ref.");
    // Leaving the window gives the captions back and stops the timer at the next tick.
    measured(1, flat(0.6), flat(0.6), flat(0.5));
    option = true;
    w.FC_Timer_Action();
    EXPECT_EQ(w.FC_getData[1]->text(), "Clear");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    w.FC_Timer_Action();
    EXPECT_FALSE(w.FC_Timer->isActive());
    EXPECT_EQ(w.FC_getData[1]->text(), "Get Sample");
    EXPECT_FALSE(w.StopFC_Timer);
}

TEST_F(FcWindowTest, ObserverAndFormulaRecomputeMeasuredSidesOnly) {
    FC& w = window();
    std::array<double, 36> blue = flat(0.4);
    for (int i = 3; i < 10; ++i) blue[i] = 0.7;
    measured(0, blue, blue, flat(0.4));
    EXPECT_NE(w.FC_FItext[0]->text(), "FI:");
    EXPECT_EQ(w.FC_FItext[2]->text(), "FI:");
    EXPECT_EQ(w.FC_FMIdata[0]->Text(), "");
    const QString m0 = w.FC_data[0]->Text(), fi = w.FC_FItext[0]->text();
    w.FC_Observer[1]->setValue(true);
    EXPECT_NE(w.FC_data[0]->Text(), m0);
    EXPECT_EQ(w.FC_data[4]->Text(), "");
    w.FC_DeltaSel->setListIndex(0);
    EXPECT_NE(w.FC_FItext[0]->text(), fi);
    // Identical sides: both FMI 0.
    measured(1, blue, blue, flat(0.4));
    EXPECT_EQ(w.FC_FMIdata[0]->Text(), ".00");
    EXPECT_EQ(w.FC_FMIdata[1]->Text(), ".00");
}

TEST_F(FcWindowTest, ClosingHidesAndKeepsEverything) {
    FC& w = window();
    w.Show();
    measured(0, flat(0.6), flat(0.55), flat(0.5));
    w.FC_Observer[1]->setValue(true);
    const QString m0 = w.FC_data[0]->Text(), fi = w.FC_FItext[0]->text();
    w.OK->click();
    AppTestSupport::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(FC::exists());
    FC::instance().Show();
    EXPECT_EQ(&FC::instance(), &w);
    EXPECT_EQ(w.FC_data[0]->Text(), m0);
    EXPECT_EQ(w.FC_FItext[0]->text(), fi);
    EXPECT_TRUE(w.FC_Observer[1]->Value());
    EXPECT_EQ(fillOf(w.FC_status[0]), 0x00FF00u);
}

TEST_F(FcWindowTest, CopyMenusOfferBySideAndLeaveTheClipboardOnNoData) {
    FC& w = window();
    QApplication::clipboard()->setText("held by the user");
    EXPECT_EQ(menuOf(*w.FC_data[2], "(no data to copy)"), std::vector<std::string>{"(no data to copy)"});
    EXPECT_EQ(menuOf(*w.FC_FItext[1], "(no data to copy)"), std::vector<std::string>{"(no data to copy)"});
    EXPECT_EQ(menuOf(*w.FC_FMIdata[0], "(no data to copy)"), std::vector<std::string>{"(no data to copy)"});
    EXPECT_EQ(QApplication::clipboard()->text(), "held by the user");
    measured(0, flat(0.6), flat(0.55), flat(0.5));
    EXPECT_EQ(menuOf(*w.FC_data[3]).size(), 3u);
    EXPECT_EQ(menuOf(*w.FC_data[7]), std::vector<std::string>{"(no data to copy)"});
    measured(1, flat(0.6), flat(0.55), flat(0.5));
    EXPECT_EQ(menuOf(*w.FC_data[3], "Copy All Fluorescence Analysis data"),
              (std::vector<std::string>{"Copy Reference M2 data (D50)", "Copy Reference FI data (M1 vs M2; D50)",
                                        "Copy All Reference FI data", "-", "Copy FMI(M1) data (D50)",
                                        "Copy All Fluorescence Analysis data"}));
    const QString all = QApplication::clipboard()->text();
    EXPECT_EQ(all, w.copyTextOf("Copy All Fluorescence Analysis data"));
    EXPECT_TRUE(all.startsWith("Fluorescence Metamerism Index (M0, Illuminant-A, 2 deg. Obs.)"));
    menuOf(*w.FC_data[0], "Copy Reference M0 data (Ill-A)");
    EXPECT_EQ(QApplication::clipboard()->text(), w.FC_data[0]->Text().replace(" / ", "\t"));
    menuOf(*w.FC_FItext[0], "Copy FI value");
    EXPECT_EQ(QApplication::clipboard()->text(), w.FC_FItext[0]->text().mid(4));
    menuOf(*w.FC_FMIdata[1], "Copy FMI value");
    EXPECT_EQ(QApplication::clipboard()->text(), w.FC_FMIdata[1]->Text());
}

TEST_F(FcWindowTest, ExportRefusesWithoutDataAndWritesTheReferenceReport) {
    FC& w = window();
    top().setTimerToolsMode(2);
    w.Export->click();
    ASSERT_EQ(messages.texts(), std::vector<std::string>{"There is no data to export!\nPlease acquire at least one data set."});
    EXPECT_TRUE(pollRuns());
    measured(0, flat(0.6), flat(0.55), flat(0.5));
    TestSupport::SweptQtDir dir;
    const std::string path = dir.filePath("Fluorescence_Report.txt").toStdString();
    messages.queue({0, path});
    w.Export->click();
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.rfind("Fluorescence Analysis Report\n\nOrvanel Velquor Version: \t", 0), 0u);
    EXPECT_NE(text.find("\nFLUORESCENCE INDEX (FI)\n"), std::string::npos);
    EXPECT_EQ(text.find("FMI"), std::string::npos) << "no FMI lines with one side";
    EXPECT_NE(text.find("\nRef_M1\t.550000\t"), std::string::npos);
    EXPECT_EQ(text.find("Sam_M0"), std::string::npos);
    EXPECT_TRUE(pollRuns());
}

}  // namespace
