// A window's menu bar by the keys alone (app/widgets/keyed_menu_bar.h): a
// menu opened by its Alt key and closed by Escape leaves its title
// highlighted as the style draws an open menu's title, Left and Right move
// the highlight along the bar, Down and Return open the highlighted title's
// menu, a second Escape gives the keys back to the control that had them,
// its focus ring shown; Alt pressed and released alone highlights the first
// title; F10 leaves the keys where they were. Under the standard, a dark and
// a high-contrast palette, in the launcher and in a tool's window.
// Mended fault: after the first Escape the bar held the keys with its title
// only "selected", which the Fusion style draws as nothing, so no control
// showed that it had the keys until a second Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "app/widgets/focus_ring.h"
#include "app/app_fixture.h"
#include "support/desktop_palettes.h"

using namespace AppTestSupport;
using namespace TestSupport;

namespace {

constexpr int kWaitMs = 20000;

// The part of the title's place that the bar, grabbed as the style draws
// it, fills with the palette's highlight colour.
double highlightShare(QMenuBar& bar, QAction* title) {
    const QImage image = bar.grab().toImage();
    const QRect place = bar.actionGeometry(title).intersected(image.rect());
    const QRgb highlight = bar.palette().color(QPalette::Active, QPalette::Highlight).rgb() & 0xffffff;
    if (place.isEmpty()) return 0;
    int lit = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) lit += (image.pixel(x, y) & 0xffffff) == highlight;
    return double(lit) / (place.width() * place.height());
}

// The bar's titles that the style draws highlighted (their captions).
std::vector<std::string> litTitles(QMenuBar& bar) {
    std::vector<std::string> lit;
    for (QAction* a : bar.actions())
        if (highlightShare(bar, a) > 0.3) lit.push_back(a->text().toStdString());
    return lit;
}

// The title that has the keys, drawn so: the bar has the keys, no menu is
// open, and the active title alone is drawn highlighted. "" where the bar
// does not have the keys; a fault said otherwise.
std::string titleWithTheKeys(QMenuBar& bar) {
    std::string title;
    (void)QTest::qWaitFor([&] {
        title.clear();
        if (QApplication::activePopupWidget() || !bar.hasFocus() || !bar.activeAction()) return false;
        title = bar.activeAction()->text().toStdString();
        return litTitles(bar) == std::vector<std::string>{title};
    }, kWaitMs);
    if (title.empty()) return "";
    const std::vector<std::string> lit = litTitles(bar);
    if (lit != std::vector<std::string>{title})
        return title + " has the keys, drawn lit: " + ::testing::PrintToString(lit);
    return title;
}

// The window given the keys back after its menu closed (the test
// platform leaves the closed popup the active or the focus window, as no
// desktop does), the bar's own state kept.
void activeAgain(QWidget& window) {
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, kWaitMs)) << "a menu stayed open";
    QCoreApplication::processEvents();
    const auto active = [&] {
        return QApplication::activeWindow() == &window && QGuiApplication::focusWindow() == window.windowHandle();
    };
    if (!active()) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(active, kWaitMs)) << "the window never had the keys again";
    }
}

// The menu open and showing, and on the test platform its popup's own
// activation delivered (that platform gives a popup the focus window, a
// desktop does not), so that no late one takes the keys from the bar
// after the menu closed.
QMenu* openMenu() {
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return false;
        return QGuiApplication::platformName() != QLatin1String("offscreen") || QGuiApplication::focusWindow() == menu->windowHandle();
    }, kWaitMs);
    return menu;
}

// The key pressed where the keys are: in the open menu, else on the
// control that has them.
void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "no control has the keys";
    QTest::keyClick(to, k, mods);
}

// Alt pressed and released alone, as the desktop sends it.
void altAlone() {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "no control has the keys";
    QTest::sendKeyEvent(QTest::Press, to, Qt::Key_Alt, QString(), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, to, Qt::Key_Alt, QString(), Qt::NoModifier);
}

// The control has the keys again, with its focus ring shown round it.
std::string keysBackOn(QWidget& control) {
    if (!QTest::qWaitFor([&] { return control.hasFocus(); }, kWaitMs)) {
        QWidget* w = QApplication::focusWidget();
        return "the keys on " + std::string(w ? w->metaObject()->className() : "nothing");
    }
    QFocusFrame* ring = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<QFocusFrame*>(w); f && f->isVisible() && f->widget() == &control) ring = f;
        return ring != nullptr;
    }, kWaitMs);
    return ring ? "" : "no focus ring round the control";
}

class MenuBarKeysTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        TopWindow& w = top();
        w.Show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // The control given the keys as Tab gives them.
    static void keysTo(QWidget& control) {
        control.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return control.hasFocus(); }, kWaitMs));
    }

    // The menu opened by the keys (an Alt key, or Down or Return on the
    // bar), its title then; the menu closed by Escape, the title left
    // with the keys.
    static std::string openAndEscape(QWidget& window, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        key(k, mods);
        QMenu* menu = openMenu();
        if (!menu) return "no menu opened";
        const std::string opened = menu->menuAction()->text().toStdString();
        key(Qt::Key_Escape);
        activeAgain(window);
        return opened;
    }
};

TEST_F(MenuBarKeysTest, EscapeOutOfAMenuLeavesItsTitleLitAndASecondGivesTheKeysBack) {
    TopWindow& w = top();
    QMenuBar& bar = *w.menuBar();
    for (const DesktopPalette& desktop : desktopPalettes()) {
        SCOPED_TRACE(desktop.name);
        const PaletteScope scope(desktop.palette);
        ASSERT_NO_FATAL_FAILURE(keysTo(*w.InfoButton));
        EXPECT_EQ(litTitles(bar), std::vector<std::string>{}) << "a title lit while the keys are elsewhere";

        ASSERT_EQ(openAndEscape(w, Qt::Key_T, Qt::AltModifier), "&Tools");
        ASSERT_EQ(titleWithTheKeys(bar), "&Tools");
        // Along the bar, round at its ends.
        const struct Step {
            Qt::Key key;
            const char* title;
        } steps[] = {{Qt::Key_Right, "&Help"}, {Qt::Key_Right, "&File"}, {Qt::Key_Left, "&Help"},
                     {Qt::Key_Left, "&Tools"}, {Qt::Key_Left, "&RGB vs RGB"}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.title);
            key(s.key);
            EXPECT_EQ(titleWithTheKeys(bar), s.title);
        }
        // Down and Return open the lit title's menu; Escape leaves it lit.
        EXPECT_EQ(openAndEscape(w, Qt::Key_Down), "&RGB vs RGB");
        EXPECT_EQ(titleWithTheKeys(bar), "&RGB vs RGB");
        EXPECT_EQ(openAndEscape(w, Qt::Key_Return), "&RGB vs RGB");
        EXPECT_EQ(titleWithTheKeys(bar), "&RGB vs RGB");

        key(Qt::Key_Escape);
        EXPECT_EQ(keysBackOn(*w.InfoButton), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return litTitles(bar).empty(); }, kWaitMs))
            << "still lit: " << ::testing::PrintToString(litTitles(bar));
    }
}

TEST_F(MenuBarKeysTest, AltAloneLightsTheFirstTitleAndF10LeavesTheKeysWhereTheyWere) {
    TopWindow& w = top();
    QMenuBar& bar = *w.menuBar();
    ASSERT_NO_FATAL_FAILURE(keysTo(*w.InfoButton));
    ASSERT_NO_FATAL_FAILURE(altAlone());
    EXPECT_EQ(titleWithTheKeys(bar), "&File");
    key(Qt::Key_Right);
    EXPECT_EQ(titleWithTheKeys(bar), "&Edit");
    key(Qt::Key_Escape);
    EXPECT_EQ(keysBackOn(*w.InfoButton), "");
    // Alt again, then Alt once more, gives the keys back too.
    ASSERT_NO_FATAL_FAILURE(altAlone());
    EXPECT_EQ(titleWithTheKeys(bar), "&File");
    ASSERT_NO_FATAL_FAILURE(altAlone());
    EXPECT_EQ(keysBackOn(*w.InfoButton), "");

    key(Qt::Key_F10);
    QCoreApplication::processEvents();
    EXPECT_EQ(keysBackOn(*w.InfoButton), "");
    EXPECT_EQ(litTitles(bar), std::vector<std::string>{});
}

// The window losing the keys while its bar has them (another window
// activated, as a dialog opened by its shortcut is) gives them back, once
// the window has them again, to the control that had them before the bar,
// no title lit: the bar kept them unseen, Escape no longer giving them back.
TEST_F(MenuBarKeysTest, TheWindowLosingTheKeysWhileTheBarHasThemGivesThemBackToItsControl) {
    TopWindow& w = top();
    QMenuBar& bar = *w.menuBar();
    const struct Road {
        const char* name;
        bool escapeFirst;
    } roads[] = {{"Escape out of a menu", true}, {"Alt alone", false}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_NO_FATAL_FAILURE(keysTo(*w.InfoButton));
        if (road.escapeFirst)
            ASSERT_EQ(openAndEscape(w, Qt::Key_T, Qt::AltModifier), "&Tools");
        else
            ASSERT_NO_FATAL_FAILURE(altAlone());
        ASSERT_NE(titleWithTheKeys(bar), "");

        QWidget other;
        other.setWindowTitle(QStringLiteral("Another window"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }, kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return litTitles(bar).empty(); }, kWaitMs))
            << "lit with the keys in another window: " << ::testing::PrintToString(litTitles(bar));
        other.close();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, kWaitMs));
        EXPECT_EQ(keysBackOn(*w.InfoButton), "");
        EXPECT_EQ(litTitles(bar), std::vector<std::string>{});
    }
    // The program giving the keys to a control of the window itself: they
    // stay there.
    ASSERT_NO_FATAL_FAILURE(altAlone());
    ASSERT_EQ(titleWithTheKeys(bar), "&File");
    w.InstrumentList->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.InstrumentList->hasFocus()) << "the keys on " << QApplication::focusWidget()->metaObject()->className();
    EXPECT_EQ(litTitles(bar), std::vector<std::string>{});
}

// A press of the mouse in the window away from the bar, the bar having
// the keys, gives them back as Escape does: the bar kept them, its title
// lit, and typed keys went to it.
TEST_F(MenuBarKeysTest, APressAwayFromTheBarGivesTheKeysBack) {
    TopWindow& w = top();
    QMenuBar& bar = *w.menuBar();
    ASSERT_NO_FATAL_FAILURE(keysTo(*w.InfoButton));
    ASSERT_NO_FATAL_FAILURE(altAlone());
    ASSERT_EQ(titleWithTheKeys(bar), "&File");
    QWidget* away = w.centralWidget();
    ASSERT_NE(away, nullptr);
    const QPoint at(2, away->height() - 2);
    QTest::mousePress(away, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(away, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(keysBackOn(*w.InfoButton), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return litTitles(bar).empty(); }, kWaitMs))
        << "still lit: " << ::testing::PrintToString(litTitles(bar));
}

// A title the pointer rests on, the keys elsewhere, is drawn as the style
// draws it: only the keys' title is lit.
TEST_F(MenuBarKeysTest, ATitleUnderThePointerIsNotLitWhileTheKeysAreElsewhere) {
    TopWindow& w = top();
    QMenuBar& bar = *w.menuBar();
    ASSERT_NO_FATAL_FAILURE(keysTo(*w.InfoButton));
    QAction* tools = bar.actions().at(4);
    ASSERT_EQ(tools->text(), "&Tools");
    const QPointF at = bar.actionGeometry(tools).center();
    QMouseEvent move(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.activeAction() == tools; }, kWaitMs)) << "the pointer's title not active";
    EXPECT_EQ(litTitles(bar), std::vector<std::string>{});
    EXPECT_TRUE(w.InfoButton->hasFocus());
}

// A tool's window builds its bar as the launcher does: its title lit after
// Escape, the keys then given back to the tool's own control.
TEST_F(MenuBarKeysTest, AToolWindowsTitleIsLitAfterEscapeAndItsControlGetsTheKeysBack) {
    ToolWindow& density = ToolTable::window(ToolTable::Density);
    density.Show();
    density.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&density));
    QWidget* control = density.nextInFocusChain();
    while (control != &density && !((control->focusPolicy() & Qt::TabFocus) && control->isVisible() &&
                                     control->isEnabled() && FocusRing::ringed(*control)))
        control = control->nextInFocusChain();
    ASSERT_NE(control, &density) << "no control of the window with a focus ring takes the keys by Tab";
    ASSERT_NO_FATAL_FAILURE(keysTo(*control));
    ASSERT_EQ(openAndEscape(density, Qt::Key_E, Qt::AltModifier), "&Edit");
    EXPECT_EQ(titleWithTheKeys(*density.menuBar()), "&Edit");
    EXPECT_EQ(litTitles(*top().menuBar()), std::vector<std::string>{}) << "the launcher's bar lit too";
    key(Qt::Key_Escape);
    EXPECT_EQ(keysBackOn(*control), "");
}

}  // namespace
