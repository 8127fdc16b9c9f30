// The launcher within its screen's work area (app/launcher_room.h), on the
// offscreen platform's screens: at 200 % on 1280x720 and on 1024x768, and
// beside a task bar, its whole frame lies on the work area, every toolbar
// button is reachable (shown within it, or among those the toolbar's "»"
// shows) and every lamp of the instrument panel can be scrolled into view;
// at 100 % where it fits, its size and every control's place are those of
// its design; as its screen shrinks and grows again, it follows, and comes
// back to its whole size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app_fixture.h"
#include "support/fresh_process.h"
#include "support/screen_set_to.h"

using namespace AppTestSupport;
using TestSupport::ScreenSetTo;

namespace {

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

QRect globalRect(const QWidget& w) { return QRect(w.mapToGlobal(QPoint()), w.size()); }

QToolButton* moreTools(const TopWindow& w) {
    return w.ToolbarMain->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
}

// The caption of each toolbar button shown off the launcher's visible part
// (the window on its screen's work area), and in `hidden` those the
// toolbar has no room for.
std::string buttonsOff(const TopWindow& w, std::vector<QToolButton*>* hidden = nullptr) {
    const QRect seen = globalRect(w).intersected(w.screen()->availableGeometry());
    std::string off;
    for (ToolbarItem* item : w.ToolbarMain->items()) {
        QToolButton* b = item->button();
        if (!b) continue;
        if (!b->isVisible()) {
            if (hidden) hidden->push_back(b);
        } else if (!seen.contains(globalRect(*b))) {
            off += " \"" + item->Caption().toStdString() + "\" at " + text(globalRect(*b)) + ";";
        }
    }
    return off;
}

// The buttons hidden that "»"'s menu, shown, does not list on the work area.
std::string listedOff(QMenu& menu, const std::vector<QToolButton*>& hidden, const QRect& area) {
    QToolButton* more = qobject_cast<QToolButton*>(menu.parentWidget());
    menu.popup(more ? globalRect(*more).bottomLeft() : area.topLeft());
    std::string off;
    const bool listed = QTest::qWaitFor([&] {
        off.clear();
        if (!menu.isVisible()) return false;
        for (QToolButton* b : hidden) {
            QAction* a = b->defaultAction();
            const QRect r = menu.actionGeometry(a);
            if (!menu.actions().contains(a)) off += " \"" + a->text().toStdString() + "\" not listed;";
            else if (!area.contains(QRect(menu.mapToGlobal(r.topLeft()), r.size())))
                off += " \"" + a->text().toStdString() + "\" off the work area;";
        }
        return off.empty();
    }, 10000);
    menu.close();
    if (!QTest::qWaitFor([&] { return !menu.isVisible(); }, 10000)) off += " the menu stays open;";
    return listed ? off : " in \"More tools\"' menu:" + (off.empty() ? std::string(" not shown") : off);
}

// What keeps the launcher from being reached on its screen: its frame off
// the work area, a toolbar button off its visible part, a button the
// toolbar has no room for without a shown "»" (or not shown once that is
// pressed, or not listed in its menu), a lamp that cannot be scrolled into
// view. Empty: all reached.
std::string unreached(TopWindow& w) {
    const QRect area = w.screen()->availableGeometry();
    if (!area.contains(w.frameGeometry()))
        return "the launcher's frame at " + text(w.frameGeometry()) + " off the work area " + text(area);
    std::vector<QToolButton*> hidden;
    std::string faults = buttonsOff(w, &hidden);
    if (!hidden.empty()) {
        QToolButton* more = moreTools(w);
        if (!more || !more->isVisible() || !globalRect(w).contains(globalRect(*more)))
            return faults + " buttons without room and no \"More tools\" shown";
        if (QMenu* menu = more->menu()) {
            // A launcher too low for the toolbar unfolded: "»" lists them in a menu.
            faults += listedOff(*menu, hidden, area);
        } else {
            const int height = w.ToolbarMain->height();
            more->click();
            std::string shownOff;
            const bool shown = QTest::qWaitFor([&] {
                for (QToolButton* b : hidden)
                    if (!b->isVisible()) return false;
                shownOff = buttonsOff(w);
                return shownOff.empty();
            }, 10000);
            if (!shown) faults += " once \"More tools\" is pressed:" + (shownOff.empty() ? " a button unshown" : shownOff);
            // Closed again, folded back to its height.
            more->click();
            if (!QTest::qWaitFor([&] { return !hidden.front()->isVisible() && w.ToolbarMain->height() == height; }, 10000))
                faults += " the toolbar stays open;";
        }
    }
    auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("contentScroll"));
    std::vector<QWidget*> lamps(w.MeasModeLabel.begin(), w.MeasModeLabel.end());
    lamps.push_back(w.WP_LumCCT);
    for (QWidget* lamp : lamps) {
        if (scroll) scroll->ensureWidgetVisible(lamp, 0, 0);
        const QRect view = scroll ? globalRect(*scroll->viewport()) : globalRect(*w.centralWidget());
        if (!view.intersected(area).contains(globalRect(*lamp)))
            faults += " " + lamp->objectName().toStdString() + " out of view at " + text(globalRect(*lamp)) + ";";
    }
    if (scroll) scroll->horizontalScrollBar()->setValue(0);
    return faults;
}

// Each control of the launcher by its kind, name and place in the window,
// or as hidden.
std::multiset<std::string> places(const TopWindow& w) {
    std::multiset<std::string> out;
    for (const QWidget* c : w.findChildren<QWidget*>())
        if (!c->isWindow())
            out.insert(std::string(c->metaObject()->className()) + " " + c->objectName().toStdString() + " " +
                       (c->isVisible() ? text(QRect(c->mapTo(&w, QPoint()), c->size())) : "hidden"));
    return out;
}

std::string differences(const std::multiset<std::string>& now, const std::multiset<std::string>& designed) {
    std::string out;
    for (const std::string& p : now)
        if (!designed.count(p)) out += "\n  now " + p;
    for (const std::string& p : designed)
        if (!now.count(p)) out += "\n  designed " + p;
    return out;
}

// The launcher's size as it is made: its whole size.
QSize wholeSize(const TopWindow& w) {
    return QSize(936, w.menuBar()->sizeHint().height() + w.ToolbarMain->sizeHint().height() + 64);
}

class LauncherRoomTest : public AppTest {};

#define SKIP_UNLESS_OFFSCREEN()                                          \
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) \
    GTEST_SKIP() << "the test gives the platform its screens, which a display and its window manager hold"

// Mended fault: at 200 % the launcher was 936 x its height on a screen of
// 640 (1280 pixels) or 512 across, past its right edge: MI, RAL Design,
// Whiteness and Help and the panel's right part (its mode lamps) could not
// be reached. Each case in a process of its own, whose platform has the
// screen and the scale; a task bar as its window manager sets one, the
// work area less its strut.
TEST_F(LauncherRoomTest, AtTwiceTheScaleItLiesOnTheWorkAreaEveryButtonAndLampReached) {
    SKIP_UNLESS_OFFSCREEN();
    const struct Case {
        const char* what;
        QSize screen;     // in device pixels
        QMargins strut;   // the task bar's, in device pixels
    } cases[] = {
        {"1280x720", {1280, 720}, {}},
        {"1024x768", {1024, 768}, {}},
        {"1024x768 with a task bar along its left edge and one along its foot", {1024, 768}, {96, 0, 0, 48}},
    };
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), scale = qgetenv("QT_SCALE_FACTOR");
    const bool scaled = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const TestSupport::TempDir folder(TestSupport::plainTempBase());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path configuration = folder.path() / "screens.json";
        std::ofstream(configuration) << R"({"windowFrameMargins":true,"screens":[{"name":"only","x":0,"y":0,"width":)"
                                     << c.screen.width() << R"(,"height":)" << c.screen.height() << "}]}";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray(configuration.c_str()));
        qputenv("QT_SCALE_FACTOR", "2");
        const std::function<std::string()> body = [&]() -> std::string {
            Screens::setOverride(std::nullopt);  // the platform's screen
            std::optional<ScreenSetTo> strut;
            if (!c.strut.isNull()) {
                strut.emplace();
                const QRect whole(QPoint(), c.screen);
                strut->set(whole, whole - c.strut);
            }
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            const QSize expected = (QRect(QPoint(), c.screen) - c.strut).size() / 2;
            if (area.size() != expected)
                return "the work area is " + text(area) + ", not " + std::to_string(expected.width()) + "x" +
                       std::to_string(expected.height());
            TopWindow& w = top();
            w.Show();
            if (!QTest::qWaitForWindowExposed(&w)) return "the launcher never showed";
            std::string faults;
            QTest::qWaitFor([&] { return (faults = unreached(w)).empty(); }, 10000);
            return faults;
        };
        EXPECT_IN_FRESH_PROCESS(body);
    }
    qputenv("QT_QPA_PLATFORM", platform);
    if (scaled) qputenv("QT_SCALE_FACTOR", scale);
    else qunsetenv("QT_SCALE_FACTOR");
}

// Where it fits (on 1280x720 at 100 %, as on 1920x1080), the launcher has
// its whole size and every control its place, its panel unscrolled and no
// "»" shown.
TEST_F(LauncherRoomTest, WhereItFitsItsSizeAndEveryPlaceAreItsDesigns) {
    std::optional<std::multiset<std::string>> large;
    for (const Screens::Screen screen : {Screens::Screen{0, 0, 1920, 1040, 1920}, Screens::Screen{0, 0, 1280, 680, 1280}}) {
        SCOPED_TRACE(screen.availableWidth);
        Screens::setOverride(std::vector<Screens::Screen>{screen});
        TopWindow& w = top();
        const QSize whole = wholeSize(w);
        w.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        processEvents();
        EXPECT_EQ(w.size(), whole);
        EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "cannot be resized";
        EXPECT_EQ(w.centralWidget()->objectName(), "content");
        EXPECT_EQ(w.findChild<QScrollArea*>(), nullptr);
        EXPECT_FALSE(moreTools(w)->isVisible());
        if (large) EXPECT_EQ(places(w), *large);
        else large = places(w);
        closeAllWindows();
    }
}

// Mended fault: the launcher only moved as its screen changed. On a screen
// set to 640x360 it is bounded to it, every button and lamp reached; back on
// 1920x1080 it has its whole size and every control its place again, the
// panel out of the scroll area.
TEST_F(LauncherRoomTest, ItFollowsItsScreenAndComesBackWholeWithRoom) {
    SKIP_UNLESS_OFFSCREEN();
    Screens::setOverride(std::nullopt);
    ScreenSetTo screen;
    screen.set(QSize(1920, 1080));
    TopWindow& w = top();
    const QSize whole = wholeSize(w);
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == whole; }, 10000));
    const std::multiset<std::string> designed = places(w);
    for (const QSize small : {QSize(640, 360), QSize(512, 384)}) {
        SCOPED_TRACE(small.width());
        screen.set(small);
        std::string faults;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (faults = unreached(w)).empty(); }, 10000)) << faults;
        EXPECT_EQ(w.frameGeometry().width(), small.width()) << "bounded to the work area";
        screen.set(QSize(1920, 1080));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            processEvents();
            return w.size() == whole && !w.findChild<QScrollArea*>() && places(w) == designed;
        }, 10000)) << "back on 1920x1080 at " << text(w.geometry()) << differences(places(w), designed);
        EXPECT_EQ(w.centralWidget()->objectName(), "content");
    }
}

}  // namespace
