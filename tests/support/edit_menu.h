// The Edit menu as the person uses it: a click on the window's menu bar
// opens the menu, which takes the focus from the box, and a click on an
// item closes the menu, gives the focus back and runs the command.
#pragma once
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/menu_bar.h"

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
    QTest::mouseClick(edit->menu, Qt::LeftButton, {}, edit->menu->actionGeometry(action).center());
    ASSERT_FALSE(edit->menu->isVisible()) << "the Edit menu closed";
}

}  // namespace TestSupport
