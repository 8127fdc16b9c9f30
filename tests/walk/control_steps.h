// A person's steps on the controls beside the boxes, by the mouse and the
// wheel: a pop-up clicked open and a row chosen in its list, a check box or
// radio button clicked, a slider clicked in its groove; a notch of the wheel
// and up-down arrows clicked on one half are the tests' own (control_clicks.h).
#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include "app/app_fixture.h"
#include "support/control_clicks.h"

namespace WalkSupport {

using TestSupport::clickArrow;
using TestSupport::wheelNotch;

// True when row of the pop-up is a choice a person can click (no separator,
// no disabled row).
inline bool choosable(const QComboBox& popup, int row) {
    const QModelIndex i = popup.model()->index(row, popup.modelColumn(), popup.rootModelIndex());
    const Qt::ItemFlags f = popup.model()->flags(i);
    return (f & Qt::ItemIsEnabled) && (f & Qt::ItemIsSelectable) && !popup.itemText(row).isEmpty() &&
           popup.itemText(row) != QLatin1String("-");
}

// Clicks the pop-up open and the row in its list; false when the list did not open.
inline bool choosePopupRow(QComboBox& popup, int row) {
    QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.rect().center());
    AppTestSupport::processEvents();
    QAbstractItemView* list = popup.view();
    if (!list || !list->isVisible()) return false;
    const QModelIndex i = popup.model()->index(row, popup.modelColumn(), popup.rootModelIndex());
    list->scrollTo(i);
    // The pointer over the row makes it the list's current one, as the list
    // follows the pointer; Return chooses it.
    QTest::mouseMove(list->viewport(), list->visualRect(i).center());
    if (list->currentIndex() != i) list->setCurrentIndex(i);
    QTest::keyClick(list, Qt::Key_Return);
    AppTestSupport::processEvents();
    if (list->isVisible()) popup.hidePopup();  // nothing chosen
    AppTestSupport::processEvents();
    return true;
}

inline void clickButton(QAbstractButton& b) {
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(std::min(8, b.width() / 2), b.height() / 2));
    AppTestSupport::processEvents();
}

// A click in a slider's groove at fraction f of its length (a page step towards it).
inline void clickSlider(QScrollBar& s, double f) {
    const bool across = s.orientation() == Qt::Horizontal;
    const int length = across ? s.width() : s.height();
    const int at = std::clamp(int(length * f), 1, length - 2);
    QTest::mouseClick(&s, Qt::LeftButton, {}, across ? QPoint(at, s.height() / 2) : QPoint(s.width() / 2, at));
    AppTestSupport::processEvents();
}

}  // namespace WalkSupport
