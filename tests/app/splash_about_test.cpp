#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <functional>

#include "app/about_box.h"
#include "app/pictures.h"
#include "support/desktop_palettes.h"
#include "app/splash_screen.h"
#include "app_fixture.h"
#include "state/version.h"
#include "support/window_close.h"

using namespace AppTestSupport;

namespace {

class Splash : public AppTest {};

TEST_F(Splash, TimerRunsTheStartLayoutShowsTheLauncherAndCloses) {
    GlobalVariables::PrefOpenedWindows = ",Munsell,TopWindow";
    GlobalVariables::PrefOpenWinLeft = ",240,10";
    GlobalVariables::PrefOpenWinTop = ",250,106";  // Munsell's whole frame on the 1440 x 875 screen
    top().hide();
    SplashScreen& splash = SplashScreen::instance();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.size(), QSize(560, 427));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash.geometry().center(), QRect(screen.x() + (screen.width() - 560) / 2,
                                                  screen.y() + (screen.height() - 427) / 2, 560, 427).center());
    EXPECT_EQ(splash.Timer1->interval(), 4000);
    EXPECT_TRUE(splash.Timer1->isSingleShot());

    splash.Timer1_Action();
    processEvents();
    EXPECT_TRUE(top().isVisible());
    EXPECT_FALSE(SplashScreen::exists());
    ASSERT_NE(ToolTable::existing(ToolTable::Munsell), nullptr);
    EXPECT_TRUE(ToolTable::existing(ToolTable::Munsell)->isVisible());
    EXPECT_EQ(ToolTable::existing(ToolTable::Munsell)->geometry().topLeft(), QPoint(240, 250));
    // The reopened tool shows first, then the launcher: the launcher is in front.
    EXPECT_EQ(WindowRegistry::instance().at(0), &top());
}

// An error in the start layout used to stop the timer's action before the
// launcher was shown, leaving only the splash; now every step runs.
TEST_F(Splash, StartLayoutFailureStillShowsTheLauncherAndClosesTheSplash) {
    ToolTable::setAccessor(ToolTable::CRI, {[]() -> ToolWindow& { throw std::runtime_error("CRI failed"); },
                                            []() -> ToolWindow* { return nullptr; }});
    GlobalVariables::PrefOpenedWindows = ",CRI";
    GlobalVariables::PrefOpenWinLeft = ",100";
    GlobalVariables::PrefOpenWinTop = ",200";
    top().hide();
    SplashScreen::instance().Timer1_Action();
    processEvents();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("(Exception error) ", 0), 0u);
    EXPECT_NE(messages.texts()[0].find("CRI failed"), std::string::npos);
    EXPECT_TRUE(top().isVisible());
    EXPECT_FALSE(SplashScreen::exists());
}

// Mended fault: closing the splash through the window manager before its
// timer deleted the timer with the window, and no window ever appeared.
// The close now finishes the start-up at once; the timer does not run again.
TEST_F(Splash, ClosedEarlyByTheWindowManagerStillShowsTheLauncher) {
    GlobalVariables::PrefOpenedWindows = ",Munsell";
    GlobalVariables::PrefOpenWinLeft = ",240";
    GlobalVariables::PrefOpenWinTop = ",300";
    top().hide();
    QPointer<SplashScreen> splash = &SplashScreen::instance();
    processEvents();
    ASSERT_TRUE(splash->Timer1->isActive());
    ASSERT_NE(splash->windowHandle(), nullptr);
    // What the window manager's close button or Alt+F4 delivers: a close
    // event to the splash's native window.
    QCloseEvent close;
    QCoreApplication::sendEvent(splash->windowHandle(), &close);
    processEvents();
    EXPECT_TRUE(top().isVisible());
    EXPECT_FALSE(SplashScreen::exists());
    EXPECT_TRUE(splash.isNull()) << "the splash is gone";
    ASSERT_NE(ToolTable::existing(ToolTable::Munsell), nullptr) << "the start layout ran";
    EXPECT_TRUE(ToolTable::existing(ToolTable::Munsell)->isVisible());
}

// The quit road closes the splash too; then no launcher is shown.
TEST_F(Splash, ClosedWhileQuittingShowsNoLauncher) {
    top().hide();
    QPointer<SplashScreen> splash = &SplashScreen::instance();
    GlobalVariables::RealQuit = true;
    splash->close();
    GlobalVariables::RealQuit = false;
    processEvents();
    EXPECT_FALSE(top().isVisible());
    EXPECT_FALSE(SplashScreen::exists());
}

class AboutBox : public AppTest {};

TEST_F(AboutBox, LayoutTextsAndLinks) {
    About& box = About::instance();
    EXPECT_EQ(box.windowTitle(), "About Velquor");
    EXPECT_EQ(box.size(), QSize(350, 260));
    EXPECT_TRUE(box.isModal());
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint) << "a close box only";
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.StaticText1[0]->text().toStdString(), "Velquor - Version " + std::string(Build::versionString));
    EXPECT_TRUE(box.StaticText1[1]->text().startsWith(QChar(0x00A9)));
    EXPECT_TRUE(box.StaticText1[1]->text().contains("Orvanel"));
    EXPECT_EQ(box.Canvas1->geometry(), QRect(85, 18, 180, 32));
    EXPECT_EQ(box.BlueText[0]->geometry(), QRect(10, 140, 160, 20));
    EXPECT_EQ(box.BlueText[1]->geometry(), QRect(180, 140, 160, 20));
    EXPECT_EQ(box.OK->geometry(), QRect(141, 224, 69, 22));
    EXPECT_TRUE(box.OK->isDefault());

    box.show();
    processEvents();
    QTest::mousePress(box.BlueText[0], Qt::LeftButton);
    QTest::mousePress(box.BlueText[1], Qt::LeftButton);
    QTest::mousePress(box.StaticText1[0], Qt::LeftButton);
    ASSERT_EQ(openedUrls().size(), 2u);
    EXPECT_EQ(openedUrls()[0].scheme(), "https");
    EXPECT_EQ(openedUrls()[1].scheme(), "mailto");
    EXPECT_TRUE(box.isVisible()) << "a link leaves the box open";
}

// Mended fault: under a 20 pt bold desktop font the title ran out of its
// box at both ends ("/elquor - Version 0.1.("). The box keeps its size and
// the title is drawn as much smaller as its line needs; under the standard
// font it keeps the font it has.
TEST_F(AboutBox, TheTitleShowsWholeUnderALargeDesktopFont) {
    const QFont before = QApplication::font();
    const QFont standardTitle = [] {
        const QFont f = About::instance().StaticText1[0]->font();
        closeAllWindows();
        return f;
    }();
    QFont large = before;
    large.setPointSize(20);
    large.setBold(true);
    QApplication::setFont(large);
    About& box = About::instance();
    QLabel* title = box.StaticText1[0];
    const QFontMetrics shown(title->font());
    const QString text = title->text();
    QApplication::setFont(before);
    EXPECT_EQ(box.size(), QSize(350, 260));
    EXPECT_TRUE(text.startsWith("Velquor - Version "));
    EXPECT_LE(shown.horizontalAdvance(text), title->contentsRect().width()) << "the title's whole width";
    EXPECT_LE(shown.height(), title->contentsRect().height()) << "the title's whole height";
    EXPECT_GT(title->font().pointSizeF(), standardTitle.pointSizeF()) << "still larger than under the standard font";
    closeAllWindows();
    EXPECT_EQ(About::instance().StaticText1[0]->font(), standardTitle);
}

// Mended fault: only OK closed the box; Escape, the close box and Alt+F4
// left it open. Each way closes it as OK does, and each opening is fresh.
TEST_F(AboutBox, EveryWayOutClosesItAsOkAndEachOpeningIsFresh) {
    const std::pair<const char*, std::function<void(About&)>> ways[] = {
        {"Escape", [](About& b) { QTest::keyClick(&b, Qt::Key_Escape); }},
        {"the close box or Alt+F4", [](About& b) { TestSupport::closeByWindowManager(b); }},
        {"Return", [](About& b) { QTest::keyClick(&b, Qt::Key_Return); }},
        {"OK", [](About& b) { b.OK->click(); }},
    };
    for (const auto& [way, close] : ways) {
        ASSERT_FALSE(About::exists());
        About& box = About::instance();
        EXPECT_EQ(box.StaticText1[0]->text().toStdString(), "Velquor - Version " + std::string(Build::versionString));
        box.show();
        processEvents();
        close(box);
        processEvents();
        EXPECT_FALSE(About::exists()) << way;
    }
}

TEST_F(AboutBox, LogoIsDrawnUnscaledAtTheCanvasCorner) {
    About& box = About::instance();
    QImage drawn(180, 32, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter g(&drawn);
        box.Canvas1_Paint(g);
    }
    const Pictures::Picture logo = Pictures::Orvanel_logo_RTM_NoBack();
    ASSERT_TRUE(logo);
    for (int y = 0; y < 32; y += 5)
        for (int x = 0; x < 180; x += 7)
            EXPECT_EQ(drawn.pixelColor(x, y).alpha(), logo->pixelColor(x, y).alpha()) << x << "," << y;
}

// Mended fault: on a dark palette the logo's dark lettering, drawn on a
// see-through picture, stood on the dark window; there it goes on the
// standard light window background, and under the standard palette the
// window shows through as before.
TEST_F(AboutBox, TheLogoStandsOnTheStandardLightBackgroundUnderADarkPalette) {
    const Pictures::Picture logo = Pictures::Orvanel_logo_RTM_NoBack();
    ASSERT_TRUE(logo);
    QPoint clear(-1, -1);  // a spot the logo leaves see-through
    for (int y = 0; y < 32 && clear.x() < 0; ++y)
        for (int x = 0; x < std::min(180, logo->width()) && clear.x() < 0; ++x)
            if (logo->pixelColor(x, y).alpha() == 0) clear = QPoint(x, y);
    ASSERT_GE(clear.x(), 0);
    const QColor standard = QApplication::style()->standardPalette().color(QPalette::Window);
    TestSupport::underStandardAndDarker([&](const TestSupport::DesktopPalette&) {
        About& box = About::instance();
        box.show();
        processEvents();
        EXPECT_EQ(box.Canvas1->grab().toImage().pixelColor(clear).rgb(), standard.rgb());
        closeAllWindows();
    });
}

TEST_F(AboutBox, HelpMenuShowsItModally) {
    EXPECT_FALSE(app()._HelpAbout_Action());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].kind, Messages::Kind::Modal);
    EXPECT_EQ(messages.requests()[0].text, "About");
}

}  // namespace
