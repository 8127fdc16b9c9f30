// The window that has the X input focus on a display, by its title: where
// the keys a keyboard (or xdotool) presses go.
#pragma once
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

namespace TestSupport {

// The title (_NET_WM_NAME, else WM_NAME) of the focused window or of the
// nearest window above it that has one; empty where the focus is on none.
inline std::string focusedWindowTitle(const std::string& display) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closing(c, &xcb_disconnect);
    if (xcb_connection_has_error(c)) return {};
    const auto reply = [](auto* r) {
        return std::unique_ptr<std::remove_pointer_t<decltype(r)>, decltype(&std::free)>(r, &std::free);
    };
    const auto atom = [&](const char* name) {
        const xcb_intern_atom_cookie_t asked = xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name);
        const auto r = reply(xcb_intern_atom_reply(c, asked, nullptr));
        return r ? r->atom : xcb_atom_t(XCB_NONE);
    };
    const xcb_atom_t netName = atom("_NET_WM_NAME"), utf8 = atom("UTF8_STRING");
    const auto title = [&](xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
        const auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr));
        if (!r || r->type == XCB_NONE) return std::string();
        return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                           std::size_t(xcb_get_property_value_length(r.get())));
    };
    const auto focus = reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    for (xcb_window_t w = focus ? focus->focus : XCB_NONE; w != XCB_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT;) {
        std::string name = netName != XCB_NONE ? title(w, netName, utf8) : std::string();
        if (name.empty()) name = title(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        if (!name.empty()) return name;
        const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree || tree->parent == tree->root) break;
        w = tree->parent;
    }
    return {};
}

}  // namespace TestSupport
