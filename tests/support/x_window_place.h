// Where the X server has a window, told as text for a test's failure: the
// window's corner on the root, each window it lies in up to the root (the
// window manager's frame) with its geometry, the frame extents the window
// manager set on it (_NET_FRAME_EXTENTS), the root's work area
// (_NET_WORKAREA) and the window manager's active window.
#pragma once
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/x_client.h"

namespace TestSupport {

namespace XWindowPlace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

inline std::vector<uint32_t> cardinals(XClient& x, xcb_window_t w, const char* name, xcb_atom_t type) {
    xcb_connection_t* c = x.connection();
    const Owned<xcb_get_property_reply_t> p(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, x.atom(name), type, 0, 64), nullptr), &std::free);
    if (!p || p->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(p.get()) / 4);
}

inline std::string joined(const std::vector<uint32_t>& v) {
    if (v.empty()) return "none";
    std::string out;
    for (uint32_t n : v) out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
}

}  // namespace XWindowPlace

inline std::string serverPlaceOf(XClient& x, xcb_window_t window) {
    using namespace XWindowPlace;
    xcb_connection_t* c = x.connection();
    std::string out = "the server: window " + std::to_string(window);
    const Owned<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, x.root(), 0, 0), nullptr), &std::free);
    out += at ? " at " + std::to_string(at->dst_x) + "," + std::to_string(at->dst_y) : std::string(" not found");
    for (xcb_window_t w = window; w != XCB_NONE && w != x.root();) {
        const Owned<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
        const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
        if (!g || !tree) break;
        out += (w == window ? "; its geometry " : "; in ") + std::to_string(g->x) + "," + std::to_string(g->y) + " " +
               std::to_string(g->width) + "x" + std::to_string(g->height) + " border " + std::to_string(g->border_width);
        w = tree->parent;
    }
    out += "; _NET_FRAME_EXTENTS " + joined(cardinals(x, window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL));
    out += "; _NET_WORKAREA " + joined(cardinals(x, x.root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL));
    out += "; _NET_ACTIVE_WINDOW " + joined(cardinals(x, x.root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW));
    return out;
}

}  // namespace TestSupport
