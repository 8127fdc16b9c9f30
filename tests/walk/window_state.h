// The whole state of a window as a step of its history leaves it: every
// control a person sees (window_values.h: boxes, pop-ups, check boxes and
// radio buttons, with whether each takes input), every box's colours, every
// slider's value (the kit's, not a list's own scroll bars), and what the
// window computed from them (computed_state.h).
#pragma once
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "walk/computed_state.h"
#include "walk/window_values.h"

namespace WalkSupport {

struct WindowState {
    WindowValues controls;
    ComputedState computed;
    bool operator==(const WindowState&) const = default;
};

inline WindowState windowState(const QWidget& window) {
    WindowState s{valuesOf(window), computedState(window)};
    const auto add = [&s](std::string key, ShownValue value) {
        while (s.controls.count(key)) key += "'";  // members of one name apart
        s.controls[key] = std::move(value);
    };
    // A box's colours are shown too (a fitted slope's green, a value out of range).
    for (const QLineEdit* e : window.findChildren<QLineEdit*>())
        if (e->isVisibleTo(&window) && !qobject_cast<QComboBox*>(e->parentWidget()))
            add(controlKey(*e) + " colours", {e->palette().color(QPalette::Text).name().toStdString() + " on " +
                                                  e->palette().color(QPalette::Base).name().toStdString(),
                                              false});
    // The sliders a person sets; a list's or a pane's own scroll bars only show where it is scrolled to.
    for (const QAbstractSlider* slider : window.findChildren<QAbstractSlider*>())
        if (slider->isVisibleTo(&window) && slider->metaObject() != &QScrollBar::staticMetaObject)
            add(controlKey(*slider), {std::to_string(slider->value()), slider->isEnabled()});
    return s;
}

// The state without what the window reads from the screen it is on: what
// a move to another screen leaves as it was.
inline WindowState content(WindowState s) {
    std::erase_if(s.computed, [](const auto& entry) { return onScreen(entry.first); });
    return s;
}

}  // namespace WalkSupport
