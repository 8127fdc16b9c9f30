// The focus moves that are the person's own: Tab, Backtab, a click and a
// shortcut (a window's first focus, a menu's or a popup's return and a focus
// given by code are not); and those that take the keys away for a while
// only: to a popup, a menu or another window, which gives them back.
#pragma once
#include <Qt>

namespace FocusReasons {

inline bool byPerson(Qt::FocusReason r) {
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
           r == Qt::ShortcutFocusReason;
}

inline bool awayAndBack(Qt::FocusReason r) {
    return r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason || r == Qt::MenuBarFocusReason;
}

}  // namespace FocusReasons
