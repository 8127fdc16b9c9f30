// The launcher's toolbar by the keys alone (app/widgets/toolbar_keys.h): one
// Tab stop between the panel's controls, the arrow keys along its buttons
// shown and enabled, Space and Return pressing them, Down opening a
// drop-down's menu on its first row, Escape giving the keys back; the focus
// ring round the button with the keys under the normal, a dark and a
// high-contrast palette; at 200 % on 1280x720, "»" reached by the keys and
// the buttons past the toolbar's end through it.
// Mended fault: the toolbar's buttons took no keys, so Tab went from the
// panel's Info to its instrument list and back, and no button or "»" could
// be reached but by the mouse. And: on the desktop "»"'s menu opened on no
// row, the framework filling it anew right after the keys put its first
// row active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/focus_ring.h"
#include "app/widgets/readable_text.h"
#include "app_fixture.h"
#include "support/fresh_process.h"
#include "tools/cri/cri_window.h"

using namespace AppTestSupport;

namespace {

// What a person is told has the keys: a toolbar button by its caption
// ("»" by its accessible name), another control by its object name.
std::string keysOn() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "(none)";
    if (auto* b = qobject_cast<QToolButton*>(w)) {
        if (!b->accessibleName().isEmpty()) return b->accessibleName().toStdString();
        return b->text().toStdString();
    }
    return w->objectName().toStdString();
}

// A key pressed on the control with the keys, the keys then waited for on
// `expected`.
std::string keyTo(Qt::Key key, Qt::KeyboardModifiers mods, const std::string& expected) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "no control has the keys";
    QTest::keyClick(w, key, mods);
    std::string now;
    (void)QTest::qWaitFor([&] { return (now = keysOn()) == expected; }, 10000);
    return now;
}

// A key pressed on the toolbar button meant, once it has the keys: never on
// whatever else took them meanwhile.
void pressOn(ToolbarItem& item, Qt::Key key) {
    QToolButton* b = item.button();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b->hasFocus(); }, 10000)) << "the keys on " << keysOn();
    QTest::keyClick(b, key);
}

// The focus ring shown round the control, and in a colour that stands out
// from what lies behind it by 3:1.
std::string ringFault(QWidget& control) {
    QFocusFrame* ring = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<QFocusFrame*>(w); f && f->isVisible() && (f->widget() == &control || f->parentWidget() == &control))
                ring = f;
        return ring != nullptr;
    }, 10000);
    if (!ring) return "no focus ring round " + control.objectName().toStdString();
    const QColor colour = FocusRing::colour(control);
    const double contrast = ReadableText::contrast(colour, ReadableText::behind(*control.parentWidget()));
    if (contrast < 3.0) return "the ring stands out by " + std::to_string(contrast) + ":1 only";
    return {};
}

// The key, which opens a menu, pressed on the control with the keys: the
// row active as the menu shows (empty: none showed), the menu then closed
// by Escape.
std::string menuRowByKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    std::optional<std::string> row;
    QTimer::singleShot(0, qApp, [&] {
        QMenu* menu = nullptr;
        (void)QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->activeAction();
        }, 10000);
        row = menu && menu->activeAction() ? menu->activeAction()->text().toStdString() : std::string();
        if (menu) QTest::keyClick(menu, Qt::Key_Escape);
    });
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, key, mods);
    (void)QTest::qWaitFor([&] { return row.has_value() && !QApplication::activePopupWidget(); }, 20000);
    return row.value_or("(the menu stayed open)");
}

// The key, which opens a menu, pressed on the control with the keys: the
// row active as the menu shows, then once `anew` has filled the menu again
// (the framework's "»" menu, as the toolbar is laid out anew while it
// shows), after Down, and after `anew` again; the menu then closed by
// Escape. "(none)" for a menu left on no row.
std::vector<std::string> menuRowsFilledAnew(Qt::Key key, const std::function<void()>& anew) {
    std::vector<std::string> rows;
    bool done = false;
    QTimer::singleShot(0, qApp, [&] {
        QMenu* menu = nullptr;
        const auto row = [&] {
            (void)QTest::qWaitFor([&] { return menu->activeAction() != nullptr; }, 10000);
            rows.push_back(menu->activeAction() ? menu->activeAction()->text().toStdString() : "(none)");
        };
        (void)QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->activeAction();
        }, 10000);
        if (menu) {
            row();
            anew();
            row();
            QTest::keyClick(menu, Qt::Key_Down);
            row();
            anew();
            row();
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        done = true;
    });
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, key);
    (void)QTest::qWaitFor([&] { return done && !QApplication::activePopupWidget(); }, 60000);
    return rows;
}

QPalette palette(QColor window, QColor text, QColor highlight) {
    QPalette p(window);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
    p.setColor(QPalette::Highlight, highlight);
    return p;
}

class ToolbarKeysTest : public AppTest {
protected:
    TopWindow& shown() {
        TopWindow& w = top();
        w.Show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
};

// At 100 %, where every button fits: Tab goes from the panel's Info to the
// toolbar's first button, on to the instrument list, to Info and round;
// the arrows go along every button shown and enabled (not the disabled
// Graphics), round at either end; the toolbar's stop is the button that
// had the keys last.
TEST_F(ToolbarKeysTest, OneTabStopBetweenThePanelsControlsAndTheArrowsAlongItsButtons) {
    TopWindow& w = shown();
    w.InfoButton->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.InfoButton->hasFocus(); }, 10000));
    const struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* then;
    } steps[] = {
        {Qt::Key_Tab, {}, "RGB vs RGB"},        {Qt::Key_Tab, {}, "InstrumentList"},
        {Qt::Key_Tab, {}, "InfoButton"},        {Qt::Key_Tab, {}, "RGB vs RGB"},
        {Qt::Key_Right, {}, "Tables"},          {Qt::Key_Right, {}, "Munsell"},
        {Qt::Key_Right, {}, "CRI"},             {Qt::Key_Right, {}, "Density"},
        {Qt::Key_Right, {}, "RereRadod"},       {Qt::Key_Right, {}, "Graph"},
        {Qt::Key_Right, {}, "ISO 3664+"},       {Qt::Key_Right, {}, "MI"},
        {Qt::Key_Right, {}, "RAL Design"},      {Qt::Key_Right, {}, "Whiteness"},
        {Qt::Key_Right, {}, "Help"},            {Qt::Key_Right, {}, "RGB vs RGB"},
        {Qt::Key_Left, {}, "Help"},             {Qt::Key_Left, {}, "Whiteness"},
        {Qt::Key_Home, {}, "RGB vs RGB"},       {Qt::Key_End, {}, "Help"},
        {Qt::Key_Left, {}, "Whiteness"},        {Qt::Key_Backtab, {}, "InfoButton"},
        {Qt::Key_Backtab, {}, "InstrumentList"}, {Qt::Key_Backtab, {}, "Whiteness"},
        {Qt::Key_Tab, Qt::ShiftModifier, "InfoButton"}, {Qt::Key_Tab, {}, "Whiteness"},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++n) + " to " + s.then);
        ASSERT_EQ(keyTo(s.key, s.mods, s.then), s.then);
    }
    EXPECT_EQ(ringFault(*w.ToolbarMain->ToolButtonWhiteness->button()), "");
    // The ring shows and stands out under a dark and a high-contrast
    // palette too (as qt6ct sets them).
    const QPalette before = QApplication::palette();
    for (const QPalette& p : {palette(QColor(0x23, 0x26, 0x2e), QColor(0xee, 0xee, 0xee), QColor(0x3d, 0xae, 0xe9)),
                              palette(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff))}) {
        QApplication::setPalette(p);
        ASSERT_EQ(keyTo(Qt::Key_Right, {}, "Help"), "Help");
        EXPECT_EQ(ringFault(*w.ToolbarMain->ToolButtonHelp->button()), "") << p.color(QPalette::Window).name().toStdString();
        ASSERT_EQ(keyTo(Qt::Key_Left, {}, "Whiteness"), "Whiteness");
    }
    QApplication::setPalette(before);
}

// Space and Return press the button with the keys (a tool opens, its button
// pushed; Help opens the manual); Down, Alt+Down, Space, the Menu key and
// Shift+F10 open the Tables drop-down on its first row, Escape closing it
// with the keys back on the button; Escape on a button gives the keys back
// to the panel's control they came from; a button without a menu opens
// none and keeps the keys.
TEST_F(ToolbarKeysTest, SpaceAndReturnPressMenusOpenOnTheirFirstRowAndEscapeGivesTheKeysBack) {
    writeFile(dir.path() / "Velquor_Help.pdf", "%PDF-1.4\n");
    TopWindow& w = shown();
    w.InstrumentList->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.InstrumentList->hasFocus(); }, 10000));
    ASSERT_EQ(keyTo(Qt::Key_Backtab, {}, "RGB vs RGB"), "RGB vs RGB");
    ASSERT_EQ(keyTo(Qt::Key_Right, {}, "Tables"), "Tables");
    const std::pair<Qt::Key, Qt::KeyboardModifiers> opening[] = {{Qt::Key_Down, {}},    {Qt::Key_Down, Qt::AltModifier},
                                                                 {Qt::Key_Space, {}},   {Qt::Key_Return, {}},
                                                                 {Qt::Key_Menu, {}},    {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, mods] : opening) {
        SCOPED_TRACE(QKeySequence(int(key) | int(mods)).toString().toStdString());
        EXPECT_EQ(menuRowByKey(key, mods), "CAT matrices...");
        EXPECT_TRUE(QTest::qWaitFor([&] { return keysOn() == "Tables"; }, 10000)) << keysOn();
    }
    EXPECT_TRUE(messages.requests().empty()) << "no table opened";

    ASSERT_EQ(keyTo(Qt::Key_Right, {}, "Munsell"), "Munsell");
    ASSERT_EQ(keyTo(Qt::Key_Right, {}, "CRI"), "CRI");
    pressOn(*w.ToolbarMain->ToolButtonCRI, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CRI::existing() && CRI::existing()->isVisible(); }, 10000));
    EXPECT_EQ(pushed(), std::vector<std::string>{"CRI"});
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(keyTo(Qt::Key_Left, {}, "Munsell"), "Munsell");
    pressOn(*w.ToolbarMain->ToolButtonMunsell, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pushed() == std::vector<std::string>{"Munsell"}; }, 10000));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(keyTo(Qt::Key_End, {}, "Help"), "Help");
    EXPECT_EQ(keyTo(Qt::Key_Menu, {}, "Help"), "Help") << "no menu, the keys stay";
    pressOn(*w.ToolbarMain->ToolButtonHelp, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openedUrls().size() == 1u; }, 10000));
    EXPECT_EQ(keyTo(Qt::Key_Escape, {}, "InstrumentList"), "InstrumentList");
}

#define SKIP_UNLESS_OFFSCREEN()                                          \
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) \
    GTEST_SKIP() << "the test gives the platform its screen, which a display holds"

// At 200 % on 1280x720 (and 1024x768, and a screen too low for the toolbar
// unfolded) the toolbar has no room for its last buttons: End
// reaches "»", whose Space shows them (unfolding the toolbar, the keys on
// the first of them, or in a menu on its first row); the arrows reach
// each, Return presses Help; Escape folds the toolbar, the keys back on "»",
// and so does the keys' leaving it by Tab. "»"'s menu keeps the row the
// keys have as the framework fills it anew (as the toolbar is laid out,
// which on the desktop comes right after the menu opens).
TEST_F(ToolbarKeysTest, AtTwiceTheScaleTheKeysReachMoreToolsAndTheButtonsPastTheEnd) {
    SKIP_UNLESS_OFFSCREEN();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), scale = qgetenv("QT_SCALE_FACTOR");
    const bool scaled = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const TestSupport::TempDir folder(TestSupport::plainTempBase());
    writeFile(dir.path() / "Velquor_Help.pdf", "%PDF-1.4\n");
    // On 900x500 the launcher is too low for the toolbar unfolded: "»" lists
    // the buttons in a menu.
    for (const QSize screen : {QSize(1280, 720), QSize(1024, 768), QSize(900, 500)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        const std::filesystem::path configuration = folder.path() / "screens.json";
        std::ofstream(configuration) << R"({"windowFrameMargins":true,"screens":[{"name":"only","x":0,"y":0,"width":)" << screen.width() << R"(,"height":)" << screen.height() << "}]}";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray(configuration.c_str()));
        qputenv("QT_SCALE_FACTOR", "2");
        const std::function<std::string()> body = [&]() -> std::string {
            Screens::setOverride(std::nullopt);
            TopWindow& w = top();
            w.Show();
            w.activateWindow();
            if (!QTest::qWaitForWindowActive(&w)) return "the launcher never became active";
            auto* more = w.ToolbarMain->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            if (!QTest::qWaitFor([&] { return more && more->isVisible(); }, 10000)) return "no \"More tools\" shown";
            std::vector<std::string> past;  // the buttons past the toolbar's end
            for (ToolbarItem* item : w.ToolbarMain->items())
                if (QToolButton* b = item->button(); b && !b->isVisible()) past.push_back(item->Caption().toStdString());
            if (past.empty() || past.back() != "Help") return "Help is not past the toolbar's end";
            w.InfoButton->setFocus(Qt::OtherFocusReason);
            std::string at;
            if ((at = keyTo(Qt::Key_Tab, {}, "RGB vs RGB")) != "RGB vs RGB") return "Tab reached " + at;
            if ((at = keyTo(Qt::Key_End, {}, "More tools")) != "More tools") return "End reached " + at;
            if (std::string ring = ringFault(*more); !ring.empty()) return ring;
            if (more->menu()) {
                // The toolbar laid out anew while its menu shows, as on the
                // desktop right after the menu opens: the framework fills
                // the menu again, and the row the keys had stays active.
                QLayout& layout = *w.ToolbarMain->layout();
                const std::vector<std::string> rows =
                    menuRowsFilledAnew(Qt::Key_Space, [&] { layout.setGeometry(layout.geometry()); });
                const std::vector<std::string> meant = {past.front(), past.front(), past.at(1), past.at(1)};
                if (rows != meant) {
                    std::string said;
                    for (const std::string& r : rows) said += " \"" + r + "\"";
                    return "\"More tools\"' menu on the rows" + said + ": opened, filled anew, Down, filled anew";
                }
                return keysOn() == "More tools" ? "" : "the menu closed, the keys on " + keysOn();
            }
            if ((at = keyTo(Qt::Key_Space, {}, past.front())) != past.front()) return "Space on \"More tools\" left the keys on " + at;
            for (std::size_t i = 1; i < past.size(); ++i)
                if ((at = keyTo(Qt::Key_Right, {}, past[i])) != past[i]) return "Right reached " + at + ", not " + past[i];
            if (std::string ring = ringFault(*w.ToolbarMain->ToolButtonHelp->button()); !ring.empty()) return ring;
            QToolButton* help = w.ToolbarMain->ToolButtonHelp->button();
            if (!QTest::qWaitFor([&] { return help->hasFocus(); }, 10000)) return "the keys left Help for " + keysOn();
            QTest::keyClick(help, Qt::Key_Return);
            if (!QTest::qWaitFor([&] { return openedUrls().size() == 1u; }, 10000)) return "Return on Help opened no manual";
            w.activateWindow();
            if (!QTest::qWaitForWindowActive(&w)) return "the launcher is not active again";
            if ((at = keyTo(Qt::Key_Right, {}, "More tools")) != "More tools") return "Right past Help reached " + at;
            if ((at = keyTo(Qt::Key_Left, {}, "Help")) != "Help") return "Left reached " + at;
            if ((at = keyTo(Qt::Key_Escape, {}, "More tools")) != "More tools") return "Escape left the keys on " + at;
            if (!QTest::qWaitFor([&] { return !w.ToolbarMain->ToolButtonHelp->button()->isVisible(); }, 10000))
                return "Escape left the toolbar unfolded";
            // Unfolded again, the keys leaving the toolbar fold it.
            if ((at = keyTo(Qt::Key_Space, {}, past.front())) != past.front()) return "Space again left the keys on " + at;
            if ((at = keyTo(Qt::Key_Tab, {}, "InstrumentList")) != "InstrumentList") return "Tab from the toolbar reached " + at;
            if (!QTest::qWaitFor([&] { return !w.ToolbarMain->ToolButtonHelp->button()->isVisible(); }, 10000))
                return "the keys left the toolbar unfolded";
            return {};
        };
        EXPECT_IN_FRESH_PROCESS(body);
    }
    qputenv("QT_QPA_PLATFORM", platform);
    if (scaled) qputenv("QT_SCALE_FACTOR", scale);
    else qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace
