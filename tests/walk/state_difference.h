// How a window's state differs from the one wanted, as a failure names it:
// the first control that reads otherwise (its key, what it reads, what was
// wanted), else the first computed value; empty when the two agree.
#pragma once
#include <string>

#include "walk/window_state.h"

namespace WalkSupport {

inline std::string stateDifference(const WindowState& wanted, const WindowState& now) {
    const auto shown = [](const ShownValue& v) { return "\"" + v.text + "\"" + (v.editable ? "" : " (not editable)"); };
    for (const ValueChange& c : changes(wanted.controls, now.controls)) {
        const auto w = wanted.controls.find(c.key), n = now.controls.find(c.key);
        return c.key + " reads " + (n == now.controls.end() ? "(gone)" : shown(n->second)) + ", wanted " +
               (w == wanted.controls.end() ? "(absent)" : shown(w->second));
    }
    for (const auto& [k, v] : wanted.controls) {
        const auto n = now.controls.find(k);  // the same text, but taking input or not
        if (n != now.controls.end() && n->second.editable != v.editable)
            return k + " reads " + shown(n->second) + ", wanted " + shown(v);
    }
    for (const auto& [k, v] : wanted.computed) {
        const auto n = now.computed.find(k);
        const std::string got = n == now.computed.end() ? "(none)" : n->second;
        if (got != v) return "the window's " + k + " is " + got + ", wanted " + v;
    }
    return {};
}

}  // namespace WalkSupport
