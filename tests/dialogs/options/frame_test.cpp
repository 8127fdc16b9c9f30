// The window as a whole: opened modally by the Preferences command, its
// frame, tabs and control places (checked on a grab), "OK" saving, the
// close box keeping the changes, and the Default buttons.
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "app/widgets/window_history.h"
#include "options_fixture.h"
#include "state/prefs/preferences_file.h"
#include "support/focus_keys.h"

using namespace OptionsTest;

namespace {

QRect placeIn(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

}  // namespace

TEST_F(OptionsWindow, ThePreferencesCommandOpensItModallyOnTheColorTab) {
    Messages::setHandler({});
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* o = qobject_cast<Options*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        seen = true;
        EXPECT_EQ(o->windowTitle(), "Velquor Preferences");
        EXPECT_EQ(o->size(), QSize(395, 527));
        EXPECT_EQ(o->minimumSize(), o->maximumSize());
        EXPECT_EQ(o->pos(), QPoint(218, 250));
        EXPECT_EQ(o->OptionsTab->Value(), 0);
        EXPECT_TRUE(o->ProfileCheckTimer.isActive());
        EXPECT_EQ(o->ProfileCheckTimer.interval(), 200);
        EXPECT_TRUE(o->OK->isDefault());
        o->close();
    });
    EXPECT_FALSE(app()._FileOptions_Action());
    EXPECT_TRUE(seen);
    EXPECT_EQ(Options::existing(), nullptr);  // closing destroyed it
}

TEST_F(OptionsWindow, AGrabShowsTheControlsInTheirPlaces) {
    Options& o = open();
    o.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o)) << "the preferences were never shown";
    struct Place {
        int tab;
        QWidget* control;
        QRect rect;
    };
    const Place places[] = {
        {0, o.OK, {269, 497, 69, 20}},
        {0, o.DefaultOption[0], {44, 497, 94, 20}},
        {0, o.OptionsTab, {17, 14, 361, 474}},
        {0, o.ProfileListBox, {39, 168, 316, 85}},
        {0, o.ProfileTextArea, {39, 300, 316, 35}},
        {0, o.FolderButton[3], {87, 448, 220, 20}},
        {0, o.ProfileListHelpLabel, {39, 54, 316, 80}},
        {1, o.DefaultOption[2], {163, 456, 69, 20}},
        {1, o.CAToptionButton[1], {225, 138, 100, 20}},
        {1, o.GroupBox8, {30, 387, 335, 51}},
        {1, o.InterpolationButton[0], {225, 410, 100, 20}},
        {2, o.DefaultOption[3], {163, 456, 69, 20}},
        {2, o.AdaptiveSelect_i1Pro3, {70, 346, 253, 20}},
        {2, o.StaticText10, {33, 293, 329, 14}},
        {3, o.DefaultOption[4], {163, 456, 69, 20}},
        {3, o.LChPadScroll[1], {65, 314, 200, 16}},
        {3, o.DeltaPadBox, {306, 263, 40, 22}},
        {3, o.DeltaExtentBox, {306, 309, 40, 22}},
        {3, o.LChOptionText[3], {271, 313, 22, 20}},
    };
    for (int tab = 0; tab < 4; ++tab) {
        o.OptionsTab->setValue(tab);
        const QImage grab = o.grab().toImage();
        for (const Place& p : places) {
            if (p.tab != tab && !(p.tab == 0 && (p.control == o.OK || p.control == o.DefaultOption[0]))) continue;
            EXPECT_EQ(placeIn(p.control, &o), p.rect) << p.control->objectName().toStdString();
            EXPECT_TRUE(p.control->isVisible()) << p.control->objectName().toStdString();
        }
        // Only the Default button of the tab shows; the Color tab has none.
        for (int i : {2, 3, 4}) EXPECT_EQ(o.DefaultOption[i]->isVisible(), i == tab + 1) << tab << i;
        if (tab == 3) {
            for (TextField* box : {o.DeltaPadBox, o.DeltaExtentBox}) {
                const QRect r = placeIn(box, &o);
                EXPECT_EQ(grab.pixelColor(r.left() + 4, r.center().y()), QColor(218, 218, 218));
            }
        }
    }
    EXPECT_FALSE(o.DefaultOption.has(1));
    EXPECT_EQ(o.GroupBox2->title(), "Measurement speed - i1Display Pro && Spyder5");  // shows one ampersand
}

TEST_F(OptionsWindow, OpeningPutsTheBarsAtTheStoredLimits) {
    Options& o = open();
    EXPECT_EQ(o.LChPadScroll[0]->Value(), 2);
    EXPECT_EQ(o.LChPadScroll[1]->Value(), 17);
    EXPECT_EQ(o.DeltaPadBox->text(), ".2");
    EXPECT_EQ(o.DeltaExtentBox->text(), "22");
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(OptionsWindow, OkRewritesThePreferencesFileAndCloses) {
    Options& o = open();
    o.gammaOption->click();
    o.OK->click();
    AppTestSupport::processEvents();
    EXPECT_EQ(Options::existing(), nullptr);
    const auto file = dir.path() / "data" / "Orvanel" / "data8.kzp";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(AppTestSupport::readFile(file).find("gammaMode: \"0\""), std::string::npos);
    EXPECT_TRUE(texts().empty());
}

TEST_F(OptionsWindow, OkWithAFailingSaveTellsTheWritersMessageAndKeepsTheSettings) {
    // A file where the folder must be: the save cannot write.
    std::filesystem::create_directories(dir.path() / "data");
    AppTestSupport::writeFile(dir.path() / "data" / "Orvanel", "not a folder");
    Options& o = open();
    o.clipZeroOption->click();
    o.OK->click();
    AppTestSupport::processEvents();
    EXPECT_EQ(Options::existing(), nullptr);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].rfind("(Exception error) There was a problem saving the preferences file.", 0), 0u)
        << texts()[0];
    EXPECT_EQ(GV::PrefRGBvsRGB_clipXYZ, "0");
}

// Mended fault: after a start that could not read the preferences file, OK
// wrote the session's settings over it. Now the first OK says that this
// session's changes are not kept, naming the file; a later OK and the quit
// say nothing more, and the file is left as it was.
TEST_F(OptionsWindow, OkAfterAFileThatCouldNotBeReadSaysOnceThatNothingIsKept) {
    const auto file = dir.path() / "data" / "Orvanel" / "data8.kzp";
    std::filesystem::create_directories(file / "keep");  // there, and root cannot read it either
    ASSERT_FALSE(Prefs::loadTXT());
    const std::size_t atStart = texts().size();
    Options& o = open();
    o.CAToptionButton[0]->click();
    o.OK->click();
    AppTestSupport::processEvents();
    EXPECT_EQ(Options::existing(), nullptr);
    ASSERT_EQ(texts().size(), atStart + 1);
    EXPECT_EQ(texts().back(), "WARNING: This session's changes to the preferences are not kept: the preferences file \"" +
                                  file.string() + "\" could not be read at start (Is a directory), and it is not "
                                  "written over, so that nothing in it is lost.");
    open().OK->click();
    AppTestSupport::processEvents();
    top().Show();
    top().close();
    EXPECT_EQ(texts().size(), atStart + 1);
    EXPECT_EQ(AppTestSupport::beeps(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(file / "keep"));
}

// Undo steps back through the person's changes, each taking effect again as
// it is put back, and redo forth; the preference follows the box it shows.
TEST_F(OptionsWindow, UndoAndRedoTakeEffectAsTheyPutAChangeBack) {
    Options& o = open();
    const int gamma = GV::gammaMode;
    const std::string clip = GV::PrefRGBvsRGB_clipXYZ;
    QTest::mouseClick(o.gammaOption, Qt::LeftButton, Qt::NoModifier, QPoint(6, o.gammaOption->height() / 2));
    ASSERT_NE(GV::gammaMode, gamma);
    QTest::mouseClick(o.clipZeroOption, Qt::LeftButton, Qt::NoModifier, QPoint(6, o.clipZeroOption->height() / 2));
    ASSERT_NE(GV::PrefRGBvsRGB_clipXYZ, clip);
    WindowHistory::of(&o).undo();
    EXPECT_EQ(GV::PrefRGBvsRGB_clipXYZ, clip);
    EXPECT_NE(GV::gammaMode, gamma) << "the earlier change stays";
    WindowHistory::of(&o).undo();
    EXPECT_EQ(GV::gammaMode, gamma);
    EXPECT_EQ(o.gammaOption->Value(), gamma == 0);
    WindowHistory::of(&o).redo();
    EXPECT_NE(GV::gammaMode, gamma);
    EXPECT_EQ(o.gammaOption->Value(), GV::gammaMode == 0);
}

TEST_F(OptionsWindow, TheCloseBoxKeepsTheChangesForTheNextOpening) {
    Options& first = open();
    first.printOption->click();
    first.LChPadScroll[1]->setValue(30);
    first.close();
    AppTestSupport::processEvents();
    Options& second = open();
    EXPECT_FALSE(second.printOption->Value());
    EXPECT_EQ(second.LChPadScroll[1]->Value(), 30);
    EXPECT_EQ(second.DeltaExtentBox->text(), "35");
}

TEST_F(OptionsWindow, DefaultAllResetsTheHiddenTabsThroughTheirControls) {
    GV::gammaMode = 0;
    GV::PrefRGBvsRGB_clipXYZ = "0";
    GV::PrefRGBvsRGB_CAT = "Bradford";
    GV::RefSampleMode = 1;
    GV::PrefCRI_stdCAT02 = 1;
    GV::Pref_Interpolation = 1;
    GV::PrefMeasurements = "SPEED";
    GV::Prefi1Pro2_Adaptive = GV::Prefi1Pro3_Adaptive = "YES";
    GV::Prefi1D3_DisplayType = "CRT";
    GV::PrefDisplayType = "CRT";
    GV::DIMmode = GV::hideCanvasMode = GV::ListBorderMode = 1;
    GV::printMode = GV::LChBorderMode = 0;
    GV::DeltaPad = 1.5;
    GV::DeltaExtent = 40;
    tool(ToolTable::RGB);
    Options& o = open();
    ASSERT_EQ(o.OptionsTab->Value(), 0);
    takeCalls();
    o.DefaultOption[0]->click();
    EXPECT_EQ(GV::gammaMode, 1);
    EXPECT_EQ(GV::PrefRGBvsRGB_clipXYZ, "1");
    EXPECT_EQ(GV::PrefRGBvsRGB_CAT, "CIECAT02");
    EXPECT_EQ(GV::RefSampleMode, 0);
    EXPECT_EQ(GV::PrefCRI_stdCAT02, 0);
    EXPECT_EQ(GV::Pref_Interpolation, 0);
    EXPECT_EQ(GV::PrefMeasurements, "PRECISION");
    EXPECT_EQ(GV::Prefi1Pro2_Adaptive, "NO");
    EXPECT_EQ(GV::Prefi1Pro3_Adaptive, "NO");
    EXPECT_EQ(GV::Prefi1D3_DisplayType, "CRT");  // the display types keep their choices
    EXPECT_EQ(GV::PrefDisplayType, "CRT");
    EXPECT_EQ(GV::DIMmode, 0);
    EXPECT_EQ(GV::hideCanvasMode, 0);
    EXPECT_EQ(GV::printMode, 1);
    EXPECT_EQ(GV::LChBorderMode, 1);
    EXPECT_EQ(GV::ListBorderMode, 0);
    EXPECT_DOUBLE_EQ(GV::DeltaPad, 0.2);
    EXPECT_DOUBLE_EQ(GV::DeltaExtent, 22);
    EXPECT_EQ(o.LChPadScroll[0]->Value(), 2);
    EXPECT_EQ(o.LChPadScroll[1]->Value(), 17);
    EXPECT_EQ(o.DeltaPadBox->text(), ".2");
    EXPECT_EQ(o.DeltaExtentBox->text(), "22");
    // The handlers ran as for a user's change: the RGB vs RGB window was refreshed on the way.
    const auto calls = takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Window1.modeFaces(0)"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Window1.recalcLeft(0)"), calls.end());
    EXPECT_TRUE(texts().empty());
    // "Default" of one tab touches only that tab.
    GV::gammaMode = 0;
    GV::DIMmode = 1;
    o.DefaultOption[4]->click();
    EXPECT_EQ(GV::gammaMode, 0);
}

// Mended fault: Tab went into the Color page's profile list and neither Tab
// nor Shift+Tab took the keys out of it again. From every control of the
// page Tab and Shift+Tab move on, and a few of them leave the page for the
// window's own controls, each way.
TEST_F(OptionsWindow, TabAndShiftTabMoveOnFromTheColorPage) {
    setScreens(2);
    Options& o = open();
    o.ProfileCheckTimer_Action();
    ASSERT_EQ(o.ProfileListBox->ListCount(), 2);
    ASSERT_EQ(o.OptionsTab->Value(), 0);
    QWidget* page = o.OptionsTab->page(0);
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        ASSERT_TRUE(TestSupport::giveKeys(*o.ProfileListBox));
        std::vector<std::string> visited;
        for (int i = 0; i < 12 && TestSupport::keysIn(*page); ++i) {
            QWidget* from = QApplication::focusWidget();
            visited.push_back(from->objectName().toStdString() + " " + from->metaObject()->className());
            forward ? TestSupport::pressTab() : TestSupport::pressBacktab();
            EXPECT_NE(QApplication::focusWidget(), from) << visited.back();
        }
        EXPECT_FALSE(TestSupport::keysIn(*page)) << ::testing::PrintToString(visited);
        EXPECT_TRUE(TestSupport::keysIn(o)) << "still in the window";
    }
}
