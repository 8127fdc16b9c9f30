// A pop-up's row chosen as a person chooses it: a click opens its list, the
// pointer moves onto the row and a click there takes it; or, with the keys
// on the pop-up, Alt+Down opens the list, Down moves in it and Return takes
// the row. Keys go to the window as the window system gives them, so that
// they reach whatever has the keys (the open list, or nothing).
#pragma once
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

#include "app/app_fixture.h"
#include "app/widgets/popup_menu.h"

namespace TestSupport {

inline void chooseRow(PopupMenu* menu, int row) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rect().center());
    QAbstractItemView* list = menu->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 1000)) << "the list opened";
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    AppTestSupport::processEvents();
    ASSERT_EQ(menu->ListIndex(), row) << menu->ListCount() << " rows";
}

// A key pressed in the window that holds w, to what has the keys there.
inline void windowKey(QWidget& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(w.window()->windowHandle(), key, modifiers);
    AppTestSupport::processEvents();
}

// The list opened by the keys, downs rows down, Return.
inline void chooseByKeys(PopupMenu* menu, int downs) {
    ASSERT_TRUE(menu->hasFocus()) << "the pop-up has the keys";
    const int from = menu->ListIndex();
    windowKey(*menu, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = menu->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 1000)) << "the list opened";
    for (int i = 0; i < downs; ++i) windowKey(*menu, Qt::Key_Down);
    windowKey(*menu, Qt::Key_Return);
    ASSERT_FALSE(list->isVisible());
    ASSERT_EQ(menu->ListIndex(), from + downs);
}

}  // namespace TestSupport
