// A person's steps on the controls beside the boxes, by the mouse and the
// wheel: a pop-up clicked open and a row of its list clicked, a check box or
// radio button clicked, a slider clicked in its groove; a notch of the wheel
// and up-down arrows clicked on one half are the tests' own (control_clicks.h).
#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QWindow>
#include <algorithm>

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

// Clicks the pop-up open and the row in its list, as the window system
// gives the mouse: the press opens the list, which then holds the mouse, so
// the release and the click on the row go to the list's window. False when
// the list did not open.
inline bool choosePopupRow(QComboBox& popup, int row) {
    // A pop-up in a scroll area (a window grown past the screen) is scrolled
    // into view first, as a person scrolls to it.
    for (QWidget* w = popup.parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->ensureWidgetVisible(&popup);
            AppTestSupport::processEvents();
            break;
        }
    QWindow* window = popup.window()->windowHandle();
    const QPoint centre = popup.mapToGlobal(popup.rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(centre));
    AppTestSupport::processEvents();
    QAbstractItemView* list = popup.view();
    if (!list || !list->isVisible()) {
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(centre));
        return false;
    }
    QWindow* held = list->window()->windowHandle();
    const QPoint over = held->mapFromGlobal(centre);
    QTest::mouseRelease(held, Qt::LeftButton, {},
                        QPoint(std::clamp(over.x(), 0, held->width() - 1), std::clamp(over.y(), 0, held->height() - 1)));
    const QModelIndex i = popup.model()->index(row, popup.modelColumn(), popup.rootModelIndex());
    list->scrollTo(i);
    const QRect shown = list->visualRect(i) & list->viewport()->rect();
    const QPoint at = held->mapFromGlobal(list->viewport()->mapToGlobal(shown.center()));
    QTest::mouseMove(held, at);
    QTest::mouseClick(held, Qt::LeftButton, {}, at);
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
