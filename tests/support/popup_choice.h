// A pop-up's row chosen as a person chooses it: a click opens its list, the
// pointer moves onto the row and a click there takes it; or, with the keys
// on the pop-up, Alt+Down opens the list, Down moves in it and Return takes
// the row; then the window is active again, as on a desktop. Keys go to the
// window as the window system gives them, so that they reach whatever has
// the keys (the open list, or nothing).
#pragma once
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QScrollArea>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "app/app_fixture.h"
#include "app/widgets/popup_menu.h"
#include "support/focus_keys.h"

namespace TestSupport {

inline void clickRow(PopupMenu* menu, int row) {
    // Scrolled into view first, as a person scrolls to it.
    for (QWidget* w = menu->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->ensureWidgetVisible(menu);
            AppTestSupport::processEvents();
        }
    // As the window system gives the mouse: the press opens the list, which
    // then holds the mouse, so the release and the click on the row go to
    // the list's window.
    QWindow* window = menu->window()->windowHandle();
    const QPoint centre = menu->mapToGlobal(menu->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(centre));
    QAbstractItemView* list = menu->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 1000)) << "the list opened";
    QWindow* held = list->window()->windowHandle();
    const QPoint over = held->mapFromGlobal(centre);  // where the pointer is, at the list's edge where outside it
    QTest::mouseRelease(held, Qt::LeftButton, {},
                        QPoint(std::clamp(over.x(), 0, held->width() - 1), std::clamp(over.y(), 0, held->height() - 1)));
    const QRect shown = list->visualRect(list->model()->index(row, 0)) & list->viewport()->rect();
    const QPoint at = held->mapFromGlobal(list->viewport()->mapToGlobal(shown.center()));
    QTest::mouseMove(held, at);
    QTest::mouseClick(held, Qt::LeftButton, {}, at);
    AppTestSupport::processEvents();
    ASSERT_TRUE(activeAgainAfterPopup(*menu)) << "the list closed";
}

// The row clicked, which the pop-up then shows.
inline void chooseRow(PopupMenu* menu, int row) {
    ASSERT_NO_FATAL_FAILURE(clickRow(menu, row));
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
    ASSERT_TRUE(activeAgainAfterPopup(*menu));
    ASSERT_EQ(menu->ListIndex(), from + downs);
}

}  // namespace TestSupport
