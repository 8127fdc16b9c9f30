// The controls of a window that the keys reach, their names in a failure,
// and Tab or Shift+Tab pressed as a person presses them, in the window meant.
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <QWidget>
#include <string>
#include <vector>

#include "support/focus_keys.h"

namespace WalkSupport {

// The controls of the window that the keys can reach, on its shown pages.
inline std::vector<QWidget*> controls(QWidget& window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window.findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == &window &&
            w->isVisibleTo(&window) && w->isEnabled())
            out.push_back(w);
    return out;
}

inline std::string name(const QWidget* w) {
    if (!w) return "nothing";
    std::string n = w->objectName().toStdString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && n.empty()) n = b->text().toStdString();
    return std::string(w->metaObject()->className()) + (n.empty() ? "" : " " + n);
}

// Tab or Shift+Tab in the window's widget that has the keys, once the window has them.
inline bool press(QWidget& window, bool forward) {
    return forward ? TestSupport::pressInWindow(window, Qt::Key_Tab)
                   : TestSupport::pressInWindow(window, Qt::Key_Backtab, Qt::ShiftModifier);
}

// The window's round: Tab (or Shift+Tab) from its first control until a
// control comes again; the controls from that one on, in the order the keys
// reach them (empty: the window takes no keys).
inline std::vector<QWidget*> tabRound(QWidget& window, bool forward = true) {
    const std::vector<QWidget*> all = controls(window);
    if (all.empty() || !TestSupport::giveKeys(*all.front())) return {};
    const std::size_t limit = all.size() + 2;
    std::vector<QWidget*> path;
    // The keys in the window after each press, once it has them again (a
    // popup's end, on a loaded machine, gives them back late).
    QWidget* f = TestSupport::keysInWindow(window);
    while (path.size() < limit && f && std::find(path.begin(), path.end(), f) == path.end()) {
        path.push_back(f);
        press(window, forward);
        f = TestSupport::keysInWindow(window);
    }
    const auto start = std::find(path.begin(), path.end(), f);
    return {start, path.end()};
}

}  // namespace WalkSupport
