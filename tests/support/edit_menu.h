// The Edit menu as the person uses it: a click on the window's menu bar
// opens the menu, which takes the focus from the box, and a click on an
// item closes the menu, gives the focus back and runs the command; then the
// window is active again, as on a desktop (activeAgainAfterPopup).
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/menu_bar.h"
#include "support/focus_keys.h"
#include "support/pointer_park.h"

namespace TestSupport {

inline void chooseFromEditMenu(QMainWindow& window, const char* item) {
    MenuBar1& tree = MenuBar1::instance();
    const MenuBar1::Node* edit = tree.node(QStringLiteral("EditMenu"));
    ASSERT_NE(edit, nullptr);
    QMenuBar* bar = window.menuBar();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->action).center());
    ASSERT_TRUE(edit->menu->isVisible()) << "the Edit menu opened";
    QAction* action = tree.item(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    // The pointer moves onto the item first, as a person's does: a menu takes
    // no click where the pointer still stands where it opened the menu.
    const QPoint at = edit->menu->actionGeometry(action).center();
    TestSupport::movePointerOnto(edit->menu, at);
    QTest::mouseClick(edit->menu, Qt::LeftButton, {}, at);
    ASSERT_FALSE(edit->menu->isVisible()) << "the Edit menu closed";
    ASSERT_TRUE(activeAgainAfterPopup(window));
}

// The same by keys: Alt+E in the focused widget opens the menu, Down moves
// to the item, Return chooses it.
inline void chooseFromEditMenuByKeys(QWidget& focused, const char* item) {
    MenuBar1& tree = MenuBar1::instance();
    const MenuBar1::Node* edit = tree.node(QStringLiteral("EditMenu"));
    ASSERT_NE(edit, nullptr);
    QTest::keyPress(&focused, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(&focused, Qt::Key_E, Qt::AltModifier);
    if (QWidget* now = QApplication::focusWidget()) QTest::keyRelease(now, Qt::Key_Alt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->menu->isVisible(); }, 1000)) << "Alt+E opened the Edit menu";
    QAction* action = tree.item(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    for (int i = 0; i < 12 && edit->menu->activeAction() != action; ++i) QTest::keyClick(edit->menu, Qt::Key_Down);
    ASSERT_EQ(edit->menu->activeAction(), action) << item << " reached by Down";
    QTest::keyClick(edit->menu, Qt::Key_Return);
    ASSERT_FALSE(edit->menu->isVisible()) << "the Edit menu closed";
    ASSERT_TRUE(activeAgainAfterPopup(focused));
}

}  // namespace TestSupport
