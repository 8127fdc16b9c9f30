// The window's own events: its size on opening, the remembered size, the
// toolbar on activation and close, the clip preference, the display profile
// read at opening and again after moves and resizes, the display
// transforms, and the one tick of the refresh timer.
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <array>

#include "platform/lcms/lcms2_mbs.h"
#include "rgb_window_fixture.h"
#include "support/desktop_palettes.h"
#include "support/fresh_process.h"

namespace {

using RgbWindowTest::Fixture;
namespace GV = GlobalVariables;

class RgbWindowEvents : public Fixture {};

TEST_F(RgbWindowEvents, OpeningSizeFollowsTheStoredSizeAndTheMainScreen) {
    struct Case {
        int availableWidth, availableHeight;
        GV::Integer storedWidth, storedHeight;
        int width, height;
    };
    const Case cases[] = {
        {1440, 875, 0, 0, 1008, 719},      // first run
        {1440, 875, 900, 600, 900, 600},   // a stored size is kept
        {1200, 875, 1200, 600, 1200, 600}, // as wide as the screen: kept
        {1199, 875, 1200, 600, 1008, 600}, // too wide: replaced
        {1023, 875, 0, 600, 792, 600},     // a small screen gets the minimum
        {1024, 875, 0, 600, 1008, 600},
        {1440, 767, 900, 0, 900, 554},
        {1440, 768, 900, 0, 900, 719},
        {1440, 875, 700, 500, 1008, 719},  // below the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.availableWidth) + "x" + std::to_string(c.availableHeight) + " stored " +
                     std::to_string(c.storedWidth) + "x" + std::to_string(c.storedHeight));
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, c.availableWidth, c.availableHeight}});
        GV::SM_WinHsize = c.storedWidth;
        GV::SM_WinVsize = c.storedHeight;
        Window1& w = window();
        EXPECT_EQ(w.contentWidth(), c.width);
        EXPECT_EQ(w.contentHeight(), c.height);
        EXPECT_EQ(GV::SM_WinHsize, c.width);
        EXPECT_EQ(GV::SM_WinVsize, c.height);
        EXPECT_FALSE(w.setWithoutProcessing());
        AppTestSupport::closeAllWindows();
    }
}

TEST_F(RgbWindowEvents, ACompletedResizeIsRememberedAndLiveResizingShowsPlaceholders) {
    Window1& w = window();
    w.Show();
    const std::string profile = w.ICCprofile_Name();
    w.setContentWidth(1100);
    w.setContentHeight(760);
    // Read before the event loop runs again: the settle timer cannot have
    // fired yet, however long the machine held the test.
    EXPECT_TRUE(w.resizingInProgress()) << "Resizing until the size settles";
    EXPECT_EQ(GV::SM_WinHsize, 1008) << "not stored while still resizing";
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.resizingInProgress(); }, 10000)) << "the size settled";
    EXPECT_EQ(GV::SM_WinHsize, 1100);
    EXPECT_EQ(GV::SM_WinVsize, 760);
    EXPECT_EQ(w.windowRect(w.Canvas1), QRect(15, 559, 762, 760 - 554 - 15)) << "the bottom row fills the new area";
    EXPECT_EQ(w.ICCprofile_Name(), profile);
}

// At 200 % a 1920 x 1080 screen holds 960 x 540 of the window's pixels,
// less than its minimum: a 192 dpi font alone, and a 3840 x 2160 screen at
// a scale of 2 with that font. The window's whole frame lies on the screen
// as it opens and once its resize has settled, and its content scrolls at
// its whole size, every row within the scroll bars' reach. Each screen in
// a fresh program, as the platform hands it its screens at its start.
TEST_F(RgbWindowEvents, AtTwoHundredPercentTheWholeFrameStaysOnTheScreenAndTheContentScrolls) {
    struct Case {
        const char* name;
        int width, height;
        std::optional<std::string> scale;
    };
    const Case cases[] = {{"1920 x 1080, 192 dpi font", 1920, 1080, std::nullopt},
                          {"3840 x 2160, 192 dpi font, scale 2", 3840, 2160, "2"}};
    const TestSupport::TempDir plain(TestSupport::plainTempBase());  // the platform reads the path as Latin-1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path config = plain.path() / "screens.json";
        AppTestSupport::writeFile(config, "{\"screens\": [{\"name\": \"main\", \"x\": 0, \"y\": 0, \"width\": " +
                                              std::to_string(c.width) + ", \"height\": " + std::to_string(c.height) +
                                              ", \"logicalDpi\": 192, \"logicalBaseDpi\": 96}]}");
        const AppTestSupport::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen:configfile=" + config.string());
        const AppTestSupport::ScopedEnv scale("QT_SCALE_FACTOR", c.scale);
        EXPECT_IN_FRESH_PROCESS([this]() -> std::string {
            Screens::setOverride(std::nullopt);  // the platform's own screen
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            if (area.height() >= 554) return "the screen holds the window whole: " + std::to_string(area.height());
            Window1& w = window();
            w.Show();
            const auto within = [&] { return area.contains(w.frameGeometry()); };
            if (!within()) return "opens outside the screen";
            QTest::qWaitFor([&w] { return !w.resizingInProgress(); }, 10000);
            if (!within())
                return "grows past the screen: " + std::to_string(w.frameGeometry().width()) + " x " +
                       std::to_string(w.frameGeometry().height()) + " on " + std::to_string(area.width()) + " x " +
                       std::to_string(area.height());
            QScrollArea* scroll = w.scrollArea();
            if (!scroll) return "no scroll area";
            const int reach = scroll->verticalScrollBar()->maximum() + scroll->viewport()->height();
            if (reach < int(GV::SM_MinVsize)) return "the scroll bar reaches " + std::to_string(reach) + " of 554";
            return "";
        });
    }
}

// Disabled captions on the window's grey are its own grey (#6E6E6E) under
// every palette; a disabled button's caption, on the desktop's button face,
// is that grey where it reads better there than the desktop's own disabled
// text (the standard light face), else the desktop's (a dark face), also
// when the desktop's palette changes while the window is open.
TEST_F(RgbWindowEvents, DisabledCaptionsReadOnTheGreyAndDisabledButtonsOnTheDesktopsFace) {
    const QColor grey(0x6E, 0x6E, 0x6E);
    Window1& w = window();
    w.Show();
    QPushButton* measure = nullptr;
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Measure")) measure = b;
    ASSERT_TRUE(measure);
    const auto disabled = [](const QWidget& c, QPalette::ColorRole role) {
        return c.palette().color(QPalette::Disabled, role);
    };
    EXPECT_EQ(disabled(*w.Sp1LabIn, QPalette::WindowText), grey);
    EXPECT_EQ(disabled(*measure, QPalette::ButtonText), grey) << "on the standard light face";
    {
        const TestSupport::PaletteScope dark(TestSupport::darkerPalette().palette);
        AppTestSupport::processEvents();
        EXPECT_EQ(disabled(*w.Sp1LabIn, QPalette::WindowText), grey);
        EXPECT_EQ(disabled(*measure, QPalette::ButtonText),
                  TestSupport::darkerPalette().palette.color(QPalette::Disabled, QPalette::ButtonText))
            << "on the darker palette's face";
    }
    AppTestSupport::processEvents();
    EXPECT_EQ(disabled(*measure, QPalette::ButtonText), grey) << "the standard palette back";
}

TEST_F(RgbWindowEvents, CloseHidesTheWindowAndTheToolbarFollows) {
    Window1& w = window();
    auto* rgb = top().ToolbarMain->ToolButtonRGB;
    auto* graphics = top().ToolbarMain->ToolButtonGraphics;
    EXPECT_FALSE(rgb->pushed());
    EXPECT_FALSE(graphics->enabled());
    w.Show();
    EXPECT_TRUE(rgb->pushed());
    EXPECT_TRUE(graphics->enabled());
    w.i1_LumCCT[0]->setText("80 cd/m2\n5000 K");
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(Window1::exists()) << "hidden, not destroyed";
    EXPECT_FALSE(rgb->pushed());
    EXPECT_FALSE(graphics->enabled());
    Window1::instance().Show();
    EXPECT_EQ(&Window1::instance(), &w);
    EXPECT_EQ(w.i1_LumCCT[0]->text(), "80 cd/m2\n5000 K") << "the same data, without a new Open";
    EXPECT_TRUE(rgb->pushed());

    GV::GUImode = 2;
    GV::RealQuit = true;
    w.close();
    AppTestSupport::processEvents();
    EXPECT_FALSE(Window1::exists()) << "quitting lets the close through";
    EXPECT_EQ(GV::GUImode, 0) << "with the default modes restored";
    GV::RealQuit = false;
}

TEST_F(RgbWindowEvents, ClipPreferenceDefaultsToOnAndInputModesComeFromThePreferences) {
    GV::PrefLabInputSp1 = 1;
    GV::PrefLabInputSp2 = 0;
    GV::InputMode = {0, 1};
    window();
    EXPECT_EQ(GV::PrefRGBvsRGB_clipXYZ, "1");
    EXPECT_EQ(GV::InputMode, (std::array<GV::Integer, 2>{1, 0}));
    AppTestSupport::closeAllWindows();
    GV::PrefRGBvsRGB_clipXYZ = "0";
    window();
    EXPECT_EQ(GV::PrefRGBvsRGB_clipXYZ, "0");
}

TEST_F(RgbWindowEvents, OpeningCascadesUnlessTheStartLayoutPlacesTheWindow) {
    GV::PrefOpenedWindows = ",Window1";
    const QRect placed = window().geometry();
    AppTestSupport::closeAllWindows();
    GV::PrefOpenedWindows.clear();
    ToolTable::window(ToolTable::Density).setLeft(placed.left());
    ToolTable::window(ToolTable::Density).setTop(placed.top());
    EXPECT_NE(window().geometry().topLeft(), placed.topLeft()) << "cascaded off the Density window";
}

// Two screens side by side: the left without a profile, the right with sRGB.
std::vector<DisplayProfile::Screen> twoScreens() {
    return {{0, 0, 1440, 875, std::nullopt}, {1440, 0, 1440, 875, LCMS2ProfileMBS::CreateSRGBProfile().SaveProfileToMemory()}};
}

TEST_F(RgbWindowEvents, TheDisplayProfileIsReadAtOpeningAndAgainAfterAMove) {
    DisplayProfile::setSource(twoScreens);
    Window1& w = window();
    EXPECT_EQ(w.ICCprofile_Name(), DisplayProfile::kNotFound) << "sRGB stands in, never empty";
    EXPECT_TRUE(w.displayColour().transforms().colour.isValid());
    EXPECT_EQ(w.w3->toolTip().toStdString(), std::string("Display profile: ") + DisplayProfile::kNotFound +
                                                 "\nRendering Intent: Relative Colorimetric\nBPC: OFF");
    EXPECT_TRUE(w.Canvas1->toolTip().startsWith("Click to cycle through the patch layouts\nDisplay profile: "));
    EXPECT_TRUE(w.Canvas2->toolTip().startsWith("WCAG 2.0 Contrast Ratio\nDisplay profile: "));

    w.Show();
    w.i1_LumCCT[0]->setText("80 cd/m2\n5000 K");
    w.setLeft(1600);
    QCoreApplication::processEvents();
    EXPECT_NE(w.ICCprofile_Name(), DisplayProfile::kNotFound) << "the right screen's own profile";
    EXPECT_FALSE(w.ICCprofile_Name().empty());
    EXPECT_TRUE(w.w3->toolTip().contains(QString::fromStdString(w.ICCprofile_Name())));
    EXPECT_EQ(w.i1_LumCCT[0]->text(), "80 cd/m2\n5000 K") << "the luminance labels keep their texts";
    const std::string right = w.ICCprofile_Name();
    w.setTop(w.Top() + 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ICCprofile_Name(), right);
    EXPECT_FALSE(w.DisplayProfileChanged()) << "same display: nothing renewed";
}

TEST_F(RgbWindowEvents, DisplayTransformsAnswerTheGamutCheck) {
    Window1& w = window();
    const auto& t = w.displayColour().transforms();
    ASSERT_TRUE(t.colour.isValid());
    ASSERT_TRUE(t.alarm.isValid());
    auto alarmed = [&](double L, double a, double b) {
        const double lab[3] = {L, a, b};
        std::uint16_t out[3] = {};
        EXPECT_TRUE(t.alarm.Transform(lab, out, 1));
        return out[0] == GV::AlarmCodesRGB[0] && out[1] == GV::AlarmCodesRGB[1] && out[2] == GV::AlarmCodesRGB[2];
    };
    EXPECT_FALSE(alarmed(50, 0, 0)) << "a grey lies inside sRGB";
    EXPECT_TRUE(alarmed(50, 120, -120)) << "a saturated violet lies outside";
    double rgb[3] = {};
    const double grey[3] = {50, 0, 0};
    ASSERT_TRUE(t.colour.Transform(grey, rgb, 1));
    EXPECT_NEAR(rgb[0], rgb[1], 1e-3);
    EXPECT_NEAR(rgb[1], rgb[2], 1e-3);
    const auto codes = GV::AlarmCodesRGB;
    w.ICCdisplayTransform_create();
    EXPECT_EQ(GV::AlarmCodesRGB, codes) << "building twice gives the same alarm codes";
    EXPECT_TRUE(w.displayColour().transforms().alarm.isValid());
    EXPECT_TRUE(alarmed(50, 120, -120));
}

TEST_F(RgbWindowEvents, RefreshTimerFiresOnceAfterAHundredMilliseconds) {
    Window1& w = window();
    ASSERT_NE(w.RefreshTimer, nullptr);
    EXPECT_TRUE(w.RefreshTimer->isSingleShot());
    EXPECT_EQ(w.RefreshTimer->interval(), 100);
    EXPECT_TRUE(w.RefreshTimer->isActive()) << "running from its creation";
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.RefreshTimer->isActive(); }, 10000)) << "it fired";
    EXPECT_FALSE(w.MeasureThread->isRunning()) << "nothing starts the measuring thread";
}

}  // namespace
