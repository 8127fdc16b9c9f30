// The Whiteness window as built and driven: the layout and its first state,
// the Open event's filter and name, the titles and controls per instrument,
// the next-input flags (placement, clicks, lock, release tolerance, the M2
// routing of the instrument's button), the formula menu and the UV-filter
// choice with its confirmation, and the texts as a user reads them.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/app_fixture.h"
#include "state/GlobalVariables.h"
#include "state/work_vectors.h"
#include "support/desktop_keys.h"
#include "support/caption_fit.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

class WhWindowTest : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        using namespace GlobalVariables;
        ST_GUI_Wh = "0";
        PrefWhUVfilter = "External";
        Wh_filterName.clear();
        Wh_UVfilter.assign(2, 0.0);
        InstrumentNameInternal.clear();
        Instrument_UVfilter.clear();
    }
    Whiteness& window() {
        Whiteness& w = Whiteness::instance();
        AppTestSupport::processEvents();
        return w;
    }
    static QRect where(QWidget* control) {
        const QPoint at = control->mapTo(Whiteness::instance().centralWidget(), QPoint(0, 0));
        return QRect(at, control->size());
    }
    // Read without running the event loop, whose launcher poll would find no instrument.
    std::vector<bool> flagsShown() {
        Whiteness& w = Whiteness::instance();
        return {!w.WhNextFlag[0]->isHidden(), !w.WhNextFlag[1]->isHidden(), !w.WhNextFlag[2]->isHidden()};
    }
    void instrument(const std::string& name, const std::string& uvFilter = "0") {
        Whiteness& w = window();
        GlobalVariables::InstrumentNameInternal = name;
        GlobalVariables::Instrument_UVfilter = uvFilter;
        w.updateFlags(w.lastWh_button(), false);
    }
    void release(int flag, int x, int y) {
        NextInputFlag* f = Whiteness::instance().WhNextFlag[flag];
        QTest::mousePress(f, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(x, y));
    }
};

TEST_F(WhWindowTest, ControlsStandAtTheirPlacesInTheirFirstState) {
    Whiteness& w = window();
    EXPECT_EQ(w.centralWidget()->size(), QSize(580, 540));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed size";
    const std::pair<QWidget*, QRect> boxes[] = {
        {w.Wh_BackingGroup, {9, 11, 562, 103}},   {w.Wh_getBacking[1], {19, 34, 120, 20}},
        {w.WhBackingStatus[2], {529, 39, 9, 9}},  {w.WhBackText[0], {161, 61, 240, 20}},
        {w.Wh_saveFilter, {492, 61, 70, 20}},     {w.WhFilterButton[1], {180, 89, 160, 20}},
        {w.WhBackField, {402, 89, 160, 20}},      {w.WhCanvas, {3, 127, 448, 174}},
        {w.WhText[10], {48, 113, 100, 19}},       {w.Wh_ShowGroup, {451, 120, 120, 180}},
        {w.WhShowBox[3], {455, 275, 75, 20}},     {w.WhShowText[4], {523, 225, 43, 20}},
        {w.WhShowColor[5], {536, 259, 17, 3}},    {w.WhShowText[6], {520, 302, 50, 20}},
        {w.WhiteFormSel, {104, 321, 140, 20}},    {w.WhData[6], {354, 350, 50, 20}},
        {w.WhMsgText[3], {305, 381, 230, 20}},    {w.WhData[0], {414, 447, 142, 20}},
        {w.WhText[11], {4, 463, 55, 20}},         {w.Wh_getData[2], {239, 474, 100, 20}},
        {w.WhStatus[1], {171, 479, 9, 9}},        {w.WhNextFlag[0], {536, 477, 13, 13}},
        {w.PaperWithFilterLabel, {239, 475, 100, 20}}, {w.SaveImage, {265, 510, 114, 20}},
        {w.OK, {498, 510, 70, 20}}};
    for (const auto& [control, box] : boxes) EXPECT_EQ(where(control), box) << control->metaObject()->className();

    EXPECT_EQ(w.WhBackText[1]->text(), "(Check also Fluorescence & Opacity)");
    EXPECT_EQ(w.WhText[0]->text(), "Whiteness: ");
    EXPECT_TRUE(w.WhText[0]->font().bold());
    EXPECT_TRUE(w.Wh_getData[1]->font().bold());
    EXPECT_EQ(w.Wh_getBacking[0]->toolTip(),
              "Click to check a BLACK backing average density and density uniformity");
    EXPECT_EQ(w.WhNextFlag[1]->toolTip(),
              "Click to assign the next i1 key input to 'Paper on Bk', do a right-click to lock/unlock");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.WhStatus[i]->fill(), QColor(255, 0, 0));
        EXPECT_EQ(w.WhBackingStatus[i]->fill(), QColor(255, 0, 0));
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(w.WhData[i]->text().isEmpty());
        EXPECT_TRUE(w.WhData[i]->isReadOnly());
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.WhShowBox[i]->isEnabled(), i == 5) << i;
        EXPECT_FALSE(w.WhShowBox[i]->Value()) << i;
        EXPECT_EQ(w.WhShowColor[i]->isHidden(), i != 5) << i;
    }
    EXPECT_TRUE(w.WhFilterButton[0]->Value());
    EXPECT_FALSE(w.WhFilterButton[1]->Value());
    EXPECT_TRUE(w.PaperWithFilterLabel->isHidden());
    for (QPushButton* b : {w.OK, w.Help, w.Calibrate, w.Export, w.SaveImage}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    EXPECT_EQ(w.Wh_Timer->interval(), 10);
    EXPECT_FALSE(w.Wh_Timer->isActive()) << "runs only once the pointer enters";
}

TEST_F(WhWindowTest, FirstRunTakesTheDefaultFilterInGreenAndFormulaZero) {
    Whiteness& w = window();
    EXPECT_EQ(w.WhBackField->text(), "GamColor 1510 (default)");
    EXPECT_EQ(w.WhBackField->TextColor(), QColor(0, 191, 0));
    EXPECT_EQ(GlobalVariables::Wh_filterName, "GamColor 1510 (default)");
    ASSERT_EQ(GlobalVariables::Wh_UVfilter.size(), 36u);
    for (std::size_t j = 0; j < 36; ++j) EXPECT_DOUBLE_EQ(w.WhSpectrum[5][j], Whiteness::kDefaultFilter[j]);
    EXPECT_DOUBLE_EQ(w.WhSpectrum[5][0], 0.06366);
    EXPECT_DOUBLE_EQ(w.WhSpectrum[5][35], 0.89733);
    EXPECT_EQ(w.lastWh_button(), 0);
    EXPECT_EQ(w.WhiteFormSel->ListIndex(), 0);
    EXPECT_EQ(w.WhiteFormSel->currentText(), "CIE-GANZ 82");
    EXPECT_EQ(w.windowTitle(), "Whiteness");
}

TEST_F(WhWindowTest, StoredFilterOfOtherLengthIsReplacedAndOneOf36Kept) {
    struct Case {
        std::size_t values;
        bool kept;
    };
    for (const Case c : {Case{35, false}, Case{37, false}, Case{36, true}}) {
        AppTestSupport::closeAllWindows();
        GlobalVariables::Wh_UVfilter.assign(c.values, 0.5);
        GlobalVariables::Wh_filterName = "My filter";
        Whiteness& w = window();
        EXPECT_EQ(w.WhBackField->text(), c.kept ? "My filter" : "GamColor 1510 (default)") << c.values;
        EXPECT_EQ(w.WhBackField->TextColor(), QColor(0, 191, 0));
        EXPECT_DOUBLE_EQ(w.WhSpectrum[5][10], c.kept ? 0.5 : 0.88261) << c.values;
        EXPECT_EQ(GlobalVariables::Wh_UVfilter.size(), 36u);
    }
}

// Mended fault: a name wider than its field was shown from its end.
TEST_F(WhWindowTest, LongFilterNameShowsFromItsFirstCharacter) {
    const QString name = QStringLiteral("Filter measured on 2024-05-01 lab B");
    const auto fromStart = [&](const char* road) {
        TextField* box = Whiteness::instance().WhBackField;
        box->show();
        AppTestSupport::processEvents();
        ASSERT_EQ(box->text(), name) << road;
        ASSERT_GT(box->fontMetrics().horizontalAdvance(name), box->width()) << "the name fits its box";
        EXPECT_EQ(box->cursorPosition(), 0) << road;
        // The first character stands at the box's left text margin.
        EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                  box->fontMetrics().horizontalAdvance(QStringLiteral("Fi")))
            << road;
    };
    GlobalVariables::Wh_UVfilter.assign(36, 0.5);
    GlobalVariables::Wh_filterName = name.toStdString();
    Whiteness& w = window();
    fromStart("the stored name at open");
    w.WhBackField->setText(QStringLiteral("short"));
    std::array<double, 36> filter{};
    filter.fill(0.7);
    w.applyLoadedFilter(filter, name.toStdString());
    fromStart("a loaded filter");
}

TEST_F(WhWindowTest, TitleAndControlsFollowTheInstrument) {
    struct Case {
        const char* name;
        const char* uv;
        const char* pref;
        const char* title;
        bool enabled;
        bool radiosEnabled;
        int selected;
    };
    const Case cases[] = {
        {"", "0", "External", "Whiteness", false, false, 0},
        {"SpyderX", "0", "M2", "Whiteness", false, false, 0},
        {"i1Display ProNoAmb", "0", "External", "Whiteness", false, false, 0},
        {"ColorMunki", "0", "M2", "Whiteness", true, true, 0},
        {"i1Pro", "0", "M2", "Whiteness (M0/Ill-A)", true, false, 0},
        {"i1ProNoAmb", "1", "M2", "Whiteness (M2/UV-cut)", true, false, 0},
        {"i1Pro2", "1", "M2", "Whiteness (M2/UV-cut)", true, false, 0},
        {"i1Pro2", "0", "M2", "Whiteness (M0/Ill-A, M2/UV-cut)", true, true, 1},
        {"i1Pro2NoAmb", "0", "External", "Whiteness (M0/Ill-A, M2/UV-cut)", true, true, 0},
        {"i1Pro3(LA)NoAmb", "1", "M2", "Whiteness (M0/Ill-A, M2/UV-cut)", true, true, 1},
    };
    for (const Case& c : cases) {
        GlobalVariables::PrefWhUVfilter = c.pref;
        window().WhFilterButton[0]->setValue(true);
        instrument(c.name, c.uv);
        Whiteness& w = Whiteness::instance();
        EXPECT_EQ(w.windowTitle().toStdString(), c.title) << c.name;
        EXPECT_EQ(w.Calibrate->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(w.Wh_getData[0]->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(w.Wh_getBacking[1]->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(w.WhFilterButton[1]->isEnabled(), c.radiosEnabled) << c.name;
        EXPECT_TRUE(w.WhFilterButton[c.selected]->Value()) << c.name;
        if (!c.enabled) {
            EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false, false})) << c.name;
        }
    }
}

TEST_F(WhWindowTest, FlagFollowsEachReadingUnlessLockedAndClicksMoveIt) {
    instrument("i1Pro2");
    Whiteness& w = Whiteness::instance();
    w.updateFlags(0, true);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, true, false}));
    w.updateFlags(1, false);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false, true}));
    w.updateFlags(2, false);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(w.lastWh_button(), 2);
    w.updateFlags(7, false);  // not an input: nothing moves
    EXPECT_EQ(w.lastWh_button(), 2);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false, false}));
    // ...but what is shown is recorded, so hidden flags stay hidden on "On".
    w.manageNextFlags("Off");
    w.updateFlags(7, false);
    w.manageNextFlags("On");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false, false}));
    w.updateFlags(2, false);

    // A right-click locks (red borders) without moving; a reading then leaves the flag.
    QTest::mousePress(w.WhNextFlag[0], Qt::RightButton, {}, QPoint(6, 6));
    EXPECT_TRUE(w.flagsLocked);
    EXPECT_TRUE(w.WhNextFlag[1]->showsLock());
    w.updateFlags(0, false);
    EXPECT_EQ(w.lastWh_button(), 2);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false, false}));

    // Clicks move the target even while locked; a release two pixels out does nothing.
    release(0, 14, 14);  // one pixel outside counts
    EXPECT_EQ(w.lastWh_button(), 1);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false, true}));
    release(2, 15, 6);
    EXPECT_EQ(w.lastWh_button(), 1);
    release(2, -1, -1);
    EXPECT_EQ(w.lastWh_button(), 0);
    EXPECT_TRUE(w.flagsLocked);

    w.manageNextFlags("Off");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false, false}));
    w.manageNextFlags("");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, false, false}));
    w.manageNextFlags("On");
    EXPECT_EQ(flagsShown(), (std::vector<bool>{false, true, false}));
}

TEST_F(WhWindowTest, M2ModeShowsFlagZeroAfterOnWhAndTheButtonTakesPaperOnBk) {
    GlobalVariables::PrefWhUVfilter = "M2";
    instrument("i1Pro3(SA)");
    Whiteness& w = Whiteness::instance();
    ASSERT_TRUE(w.WhFilterButton[1]->Value());
    EXPECT_TRUE(w.Wh_getData[2]->isHidden());
    EXPECT_FALSE(w.PaperWithFilterLabel->isHidden());
    w.updateFlags(1, true);
    EXPECT_EQ(flagsShown(), (std::vector<bool>{true, false, false}));
    // The launcher pushes (1 + 1) % 3; the shown flag names "Paper on Bk".
    EXPECT_EQ(w.routedInput(2), 0);
    EXPECT_EQ(w.measureButton(), w.Wh_getData[0]);
    // Flag 0 in M2 mode makes "Paper on Wh" the target.
    w.updateFlags(2, true);
    release(0, 6, 6);
    EXPECT_EQ(w.lastWh_button(), 0);
    EXPECT_EQ(w.measureButton(), w.Wh_getData[1]);
}

TEST_F(WhWindowTest, FormulaMenuRestoresItsRowAndSavesItOnQuit) {
    for (const auto& [stored, row] : std::vector<std::pair<std::string, int>>{
             {"2", 2}, {"1", 1}, {"", 0}, {"7", 0}, {"x", 0}, {"-1", 0}}) {
        AppTestSupport::closeAllWindows();
        GlobalVariables::ST_GUI_Wh = stored;
        EXPECT_EQ(window().WhiteFormSel->ListIndex(), row) << stored;
    }
    window().WhiteFormSel->setListIndex(2);
    EXPECT_TRUE(window().WhiteFormSel->toolTip().startsWith("CIELAB-HE 2007\nBased on CIELAB (D65/10 deg.)."));
    GlobalVariables::RealQuit = true;
    window().close();
    GlobalVariables::RealQuit = false;
    EXPECT_EQ(GlobalVariables::ST_GUI_Wh, "2");
}

TEST_F(WhWindowTest, FormulaChangeShowsStoredResultsOnlyWithPaperOnWh) {
    Whiteness& w = window();
    w.WhiteFormSel->setListIndex(1);
    EXPECT_TRUE(w.WhData[3]->text().isEmpty());
    w.inputPresent[1] = true;
    w.results.CIE = {101.25, 88.0, 95.5};
    w.results.tint = {-1.234, 0.5, 2.0};
    w.results.message = {"", "Tint Out-of-Range", ""};
    w.WhiteFormSel->setListIndex(0);
    EXPECT_EQ(w.WhData[3]->text(), "101.3");
    EXPECT_EQ(w.WhData[4]->text(), "-1.23");
    w.WhiteFormSel->setListIndex(1);
    EXPECT_EQ(w.WhData[3]->text(), "88.0");
    EXPECT_EQ(w.WhMsgText[0]->text(), "Tint Out-of-Range");
}

TEST_F(WhWindowTest, FilterChoiceAsksBeforeErasingPaperWithFilterAndCancelRestores) {
    instrument("i1Pro2");
    Whiteness& w = Whiteness::instance();
    w.inputPresent[2] = true;
    w.WhStatus[2]->setFill(QColor(0, 255, 0));
    w.WhData[2]->setText("95.0 / 1.0 / -4.0");

    messages.queue(Messages::Answer{1});  // Cancel
    w.WhFilterButton[1]->setValue(true);
    EXPECT_TRUE(w.WhFilterButton[0]->Value());
    EXPECT_FALSE(w.FilterChangeDisabled);
    EXPECT_EQ(GlobalVariables::PrefWhUVfilter, "External");
    EXPECT_EQ(w.WhData[2]->text(), "95.0 / 1.0 / -4.0");
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text,
              "If you change this setting, the 'Paper w/filter' measurement will be erased!\nDo you want to continue?");
    EXPECT_EQ(messages.requests()[0].buttons, (std::vector<std::string>{"Continue", "Cancel"}));
    EXPECT_EQ(messages.requests()[0].icon, Messages::Icon::Caution);

    w.updateFlags(0, true);
    w.updateFlags(1, false);
    messages.queue(Messages::Answer{0});  // Continue
    w.WhFilterButton[1]->setValue(true);
    EXPECT_TRUE(w.WhFilterButton[1]->Value());
    EXPECT_TRUE(w.WhData[2]->text().isEmpty());
    EXPECT_EQ(w.WhStatus[2]->fill(), QColor(255, 0, 0));
    EXPECT_EQ(GlobalVariables::PrefWhUVfilter, "M2");
    EXPECT_EQ(w.lastWh_button(), 2) << "the hidden input is skipped";
    EXPECT_EQ(w.WhNextFlag[0]->toolTip(),
              "Click to assign the next i1 key input to 'Paper on Wh', do a right-click to lock/unlock");
    EXPECT_FALSE(w.Wh_loadFilter->isEnabled());
    EXPECT_FALSE(w.WhShowBox[5]->isEnabled());
    EXPECT_TRUE(w.WhShowColor[5]->isHidden());

    w.WhFilterButton[0]->setValue(true);  // nothing held: no question
    EXPECT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(GlobalVariables::PrefWhUVfilter, "External");
    EXPECT_TRUE(w.Wh_loadFilter->isEnabled());
    EXPECT_FALSE(w.Wh_getData[2]->isHidden());
}

TEST_F(WhWindowTest, ClearingPaperOnWhInM2ModeClearsTheM2ReadingToo) {
    GlobalVariables::PrefWhUVfilter = "M2";
    instrument("i1Pro2");
    Whiteness& w = Whiteness::instance();
    for (int i : {1, 2}) {
        w.inputPresent[i] = true;
        w.WhStatus[i]->setFill(QColor(0, 255, 0));
        w.WhData[i]->setText("x");
    }
    w.Wh_ClearInput(1);
    for (int i : {1, 2}) {
        EXPECT_FALSE(w.inputPresent[i]);
        EXPECT_EQ(w.WhStatus[i]->fill(), QColor(255, 0, 0));
        EXPECT_TRUE(w.WhData[i]->text().isEmpty());
    }
    EXPECT_EQ(w.WhMsgText[0]->text(), "(Req.: Paper on Wh)");
    EXPECT_EQ(w.WhMsgText[1]->text(), "(Req.: Paper on Wh or w/filter)");
}

TEST_F(WhWindowTest, FilterNameIsCleanedWithTheCaretKept) {
    struct Case {
        const char* before;
        int caretBefore;
        const char* typed;  // inserted at the caret
        const char* after;
        int caret;
        int beeps;
        const char* stored = nullptr;  // the name kept, when not the text
    };
    const Case cases[] = {
        {"abcd", 2, ":", "abcd", 2, 1},          // a colon typed mid-name
        {"xyz", 0, "a/b/c", "abcxyz", 4, 1},     // one step back per kind removed
        {"", 0, "x:y*z", "xyz", 3, 2},
        {"", 0, " ", " ", 1, 0, "(no name)"},     // a leading blank stays until the editing ends
        {"ab", 2, "\"q\"", "abq", 3, 1},
    };
    Whiteness& w = window();
    for (const Case& c : cases) {
        w.WhBackField->setText(QString::fromUtf8(c.before));  // empty: "(no name)", selected
        if (*c.before) w.WhBackField->setCursorPosition(c.caretBefore);
        AppTestSupport::beeps() = 0;
        w.WhBackField->insert(QString::fromUtf8(c.typed));  // as typed or pasted at the caret
        EXPECT_EQ(w.WhBackField->text().toStdString(), c.after) << c.typed;
        if (std::string(c.after) != "(no name)") {
            EXPECT_EQ(w.WhBackField->cursorPosition(), c.caret) << c.typed;
        }
        EXPECT_EQ(AppTestSupport::beeps(), c.beeps) << c.typed;
        EXPECT_EQ(w.WhBackField->TextColor(), QColor(255, 0, 0));
        EXPECT_EQ(GlobalVariables::Wh_filterName, c.stored ? c.stored : c.after);
    }
    w.WhBackField->setText(QStringLiteral("abc"));  // a program's empty text: "(no name)", selected
    w.WhBackField->setText(QString());
    EXPECT_EQ(w.WhBackField->text(), "(no name)");
    EXPECT_EQ(w.WhBackField->selectedText(), "(no name)");
    // Mended fault: the person's emptied name took "(no name)" while it was
    // edited. It stays empty (the name kept meanwhile is "(no name)") and
    // takes "(no name)" as the editing ends, in the person's step.
    w.WhBackField->setFocus(Qt::MouseFocusReason);
    w.WhBackField->setText(QStringLiteral("F1"));
    w.WhBackField->selectAll();
    w.WhBackField->del();
    EXPECT_EQ(w.WhBackField->text(), "") << "an emptied name stays empty while it is edited";
    EXPECT_EQ(GlobalVariables::Wh_filterName, "(no name)");
    QTest::keyClick(w.WhBackField, Qt::Key_End);
    QTest::keyClicks(w.WhBackField, "Lamp A");
    EXPECT_EQ(w.WhBackField->text(), "Lamp A");
    TestSupport::ctrlKey(w.WhBackField, Qt::Key_A);
    QTest::keyClick(w.WhBackField, Qt::Key_Backspace);
    QTest::keyClick(w.WhBackField, Qt::Key_Return);
    EXPECT_EQ(w.WhBackField->text(), "(no name)") << "as the editing ends";
    TestSupport::ctrlKey(w.WhBackField, Qt::Key_Z);
    EXPECT_EQ(w.WhBackField->text(), "F1") << "one undo: the whole edit, the emptying and its default with it";
    EXPECT_EQ(GlobalVariables::Wh_filterName, "F1");
    // Typed keys: a refused "/" leaves the person's leading blank as typed.
    w.WhBackField->setFocus(Qt::MouseFocusReason);
    w.WhBackField->selectAll();
    AppTestSupport::beeps() = 0;
    QTest::keyClicks(w.WhBackField, " q/");
    EXPECT_EQ(w.WhBackField->text(), " q");
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    EXPECT_EQ(GlobalVariables::Wh_filterName, "q");
}

TEST_F(WhWindowTest, CloseHidesAndKeepsTheWindow) {
    Whiteness& w = window();
    w.WhData[1]->setText("kept");
    w.OK->click();
    AppTestSupport::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(&window(), &w);
    EXPECT_EQ(w.WhData[1]->text(), "kept");
}

}  // namespace

namespace {

TEST_F(WhWindowTest, CurvePointsFollowTheCanvasAndClipToThePlot) {
    Whiteness& w = window();
    ASSERT_EQ(w.WhCanvas->size(), QSize(448, 174));
    // Opening filled the UV-filter row only; the others hold zeros.
    EXPECT_EQ(w.WhSpectrumCanvas[5][0][1], 76);
    for (int k = 0; k < 5; ++k)
        for (int c = 0; c < 2; ++c)
            for (int j = 0; j < 36; ++j) ASSERT_EQ(w.WhSpectrumCanvas[k][c][j], 0) << k;

    const std::pair<double, GlobalVariables::Integer> cases[] = {
        {1.0, 54}, {0.85, 72}, {0.0, 174}, {1.2, 30}, {-0.01, 174}, {1.25, 30},
        {std::nan(""), 174}, {HUGE_VAL, 30}, {-HUGE_VAL, 174}};
    const auto filter = w.WhSpectrumCanvas[5];
    for (std::size_t i = 0; i < std::size(cases); ++i) w.WhSpectrum[3][i] = cases[i].first;
    w.Wh_CanvasGen(3);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(w.WhSpectrumCanvas[3][1][i], cases[i].second) << cases[i].first;
    EXPECT_EQ(w.WhSpectrum[3][4], -0.01);  // the stored value is kept
    EXPECT_EQ(w.WhSpectrum[3][5], 1.25);
    EXPECT_EQ(w.WhSpectrumCanvas[3][0][1], 76);   // 390 nm
    EXPECT_EQ(w.WhSpectrumCanvas[3][0][35], 399);  // 730 nm
    EXPECT_EQ(w.WhSpectrumCanvas[5], filter);
    for (int k : {0, 1, 2, 4}) EXPECT_EQ(w.WhSpectrumCanvas[k][0][1], 0) << k;

    // A stored paper reading gets its points at once.
    GlobalVariables::spectrumVector.fill(0.85);
    w.Wh_input(1);
    EXPECT_EQ(w.WhSpectrumCanvas[1][1][20], 72);
    EXPECT_EQ(w.WhSpectrumCanvas[1][0][35], 399);
}

// A measured set as the user sees it: lamps, swatches and curves at their places.
TEST_F(WhWindowTest, GrabOfAMeasuredSetShowsLampsSwatchesAndCurvesInPlace) {
    instrument("i1Pro2");
    Whiteness& w = Whiteness::instance();
    auto take = [](double value) { GlobalVariables::spectrumVector.fill(value); };
    take(0.85);
    w.Wh_input(1);
    take(0.80);
    w.Wh_input(0);
    take(0.80);
    w.Wh_input(2);
    take(0.02);
    w.Wh_inputBacking(0);
    take(0.90);
    w.Wh_inputBacking(1);
    w.show();
    AppTestSupport::processEvents();
    const QImage img = w.centralWidget()->grab().toImage();
    ASSERT_EQ(img.size(), QSize(580, 540));

    const QColor green(0, 255, 0);
    const std::pair<const char*, QPoint> lamps[] = {{"WhStatus 0", {521, 479}},        {"WhStatus 1", {171, 479}},
                                                    {"WhStatus 2", {346, 479}},        {"WhBackingStatus 0", {146, 66}},
                                                    {"WhBackingStatus 1", {146, 39}}};
    for (const auto& [name, at] : lamps) EXPECT_EQ(img.pixelColor(at + QPoint(4, 4)), green) << name;
    EXPECT_EQ(img.pixelColor(529 + 4, 39 + 4), QColor(255, 0, 0)) << "a stored filter is not measured";

    const std::pair<int, QColor> swatches[] = {{149, QColor(255, 0, 0)},   {174, QColor(0, 0, 255)},
                                               {199, QColor(0, 0, 0)},     {234, QColor(224, 112, 0)},
                                               {284, QColor(72, 172, 72)}};
    for (const auto& [top, colour] : swatches) EXPECT_EQ(img.pixelColor(544, top + 1), colour) << top;

    // On the canvas (3, 127), 580 nm lies at x 257; 0.85 at picture row 72 and
    // 0.80 at 78, shown 25 rows higher.
    auto strongest = [&](int x, int row, auto channelOf) {
        int best = 255;
        for (int y = row - 1; y <= row + 1; ++y) best = std::min(best, channelOf(img.pixelColor(3 + x, 127 + y)));
        return best;
    };
    EXPECT_LT(strongest(257, 72 - 25, [](QColor c) { return c.green(); }), 100) << "red curve of paper on Wh";
    EXPECT_LT(strongest(257, 78 - 25, [](QColor c) { return c.red(); }), 100) << "black curve of paper on Bk";
    EXPECT_EQ(img.pixelColor(3 + 257, 127 + 60 - 25), w.centralWidget()->palette().color(QPalette::Window))
        << "nothing between the curves: the window shows through";
    EXPECT_FALSE(w.WhData[3]->text().isEmpty());
}

// The texts as a user reads them: the range message with one ampersand, and
// every caption whole inside its control with the fonts the set-up installs,
// the "w/filter:" caption clear of its field. An i1Pro 2 offers both
// UV-filter choices.
class WhTexts : public WhWindowTest {
protected:
    void SetUp() override {
        WhWindowTest::SetUp();
        GlobalVariables::InstrumentNameInternal = "i1Pro2";
        GlobalVariables::Instrument_UVfilter = "0";
    }
    void TearDown() override {
        GlobalVariables::InstrumentNameInternal.clear();
        GlobalVariables::Instrument_UVfilter.clear();
        WhWindowTest::TearDown();
    }
    Whiteness& shown() {
        Whiteness& w = window();
        w.show();
        AppTestSupport::processEvents();
        return w;
    }
};

TEST_F(WhTexts, RangeMessageShowsOneAmpersand) {
    Whiteness& w = shown();
    w.inputPresent[1] = true;
    w.results.CIE = {30.0, 88.0, 95.5};
    w.results.tint = {-5.0, 0.5, 2.0};
    w.results.message = {"Whit. && Tint Out-of-Range", "", ""};
    w.WhiteFormSel->setListIndex(1);
    w.WhiteFormSel->setListIndex(0);
    EXPECT_EQ(w.WhMsgText[0]->text().toStdString(), "Whit. & Tint Out-of-Range");
}

TEST_F(WhTexts, EveryCaptionFitsWithEitherFilterChoice) {
    Whiteness& w = shown();
    w.WhMsgText[0]->setText(QStringLiteral("Whit. & Tint Out-of-Range"));
    CaptionFit::Checker checker;
    checker.check(w);
    w.WhFilterButton[1]->setValue(true);
    AppTestSupport::processEvents();
    checker.check(w);
    EXPECT_TRUE(checker.misfits().empty()) << checker.report();

    // The right-aligned "w/filter:" starts right of the brightness field before it.
    QLabel& caption = *w.WhText[3];
    const int textLeft = caption.x() + caption.contentsRect().right() + 1 -
                         QFontMetrics(caption.font()).horizontalAdvance(caption.text());
    EXPECT_GT(textLeft, w.WhData[5]->geometry().right()) << "the caption overlaps its field";
}

}  // namespace
