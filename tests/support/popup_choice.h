// A pop-up's row chosen as a person chooses it: a click opens its list, the
// pointer moves onto the row and a click there takes it.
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

}  // namespace TestSupport
