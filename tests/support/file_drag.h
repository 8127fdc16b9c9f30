// A file dragged from another program of the desktop (a file manager) and
// let go over a place of the screen, as XDND (version 5) carries it: the
// drag enters the topmost window there that takes XDND, moves to the
// place, and on the release is dropped where the window said it would take
// the drop, else leaves; the file's URL is served to the window that asks.
#pragma once
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "support/x_client.h"

namespace TestSupport {

// What became of a drag.
enum class DragEnd {
    Lost,     // the window never answered (no status, or no end to the drop)
    Left,     // the window would not take it: the drag left
    Dropped,  // dropped, and the window said it took the drop
    Refused,  // dropped, and the window said it took nothing
};

inline const char* describe(DragEnd end) {
    switch (end) {
    case DragEnd::Lost: return "lost: the window never answered";
    case DragEnd::Left: return "left: the window would not take it";
    case DragEnd::Dropped: return "dropped and taken";
    case DragEnd::Refused: return "dropped, nothing taken";
    }
    return "";
}

inline void PrintTo(DragEnd end, std::ostream* out) { *out << describe(end); }

class FileDrag {
public:
    explicit FileDrag(XClient& x) : x_(x) {}

    // The topmost window at the place on the screen that takes XDND (the
    // manager's frame looked through); 0: none.
    xcb_window_t windowAt(int x, int y) {
        for (xcb_window_t w = x_.root();;) {
            std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> r(
                xcb_translate_coordinates_reply(x_.connection(),
                                                xcb_translate_coordinates(x_.connection(), x_.root(), w, int16_t(x), int16_t(y)),
                                                nullptr),
                &std::free);
            if (!r || r->child == XCB_NONE) return 0;
            w = r->child;
            if (takesXdnd(w)) return w;
        }
    }

    // Drags the file (its path) to the place and lets it go there.
    DragEnd dropAt(int x, int y, const std::string& file, std::chrono::milliseconds within = std::chrono::seconds(30)) {
        const xcb_window_t target = windowAt(x, y);
        if (!target) return DragEnd::Lost;
        const xcb_window_t source = x_.window();
        x_.own("XdndSelection", {{"text/uri-list", "file://" + file + "\r\n"}});
        x_.tell(target, "XdndEnter", {source, 5u << 24, x_.atom("text/uri-list"), 0, 0});
        x_.tell(target, "XdndPosition",
                {source, 0, (uint32_t(x) << 16) | uint32_t(y), XCB_CURRENT_TIME, x_.atom("XdndActionCopy")});
        bool accepted = false;
        if (!x_.waitFor([&](const xcb_client_message_event_t& m) {
                if (m.type != x_.atom("XdndStatus") || m.data.data32[0] != target) return false;
                accepted = (m.data.data32[1] & 1) != 0;
                return true;
            }, within))
            return DragEnd::Lost;
        if (!accepted) {
            x_.tell(target, "XdndLeave", {source, 0, 0, 0, 0});
            return DragEnd::Left;
        }
        x_.tell(target, "XdndDrop", {source, 0, XCB_CURRENT_TIME, 0, 0});
        bool taken = false;
        if (!x_.waitFor([&](const xcb_client_message_event_t& m) {
                if (m.type != x_.atom("XdndFinished") || m.data.data32[0] != target) return false;
                taken = (m.data.data32[1] & 1) != 0;
                return true;
            }, within))
            return DragEnd::Lost;
        return taken ? DragEnd::Dropped : DragEnd::Refused;
    }

private:
    bool takesXdnd(xcb_window_t w) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(x_.connection(),
                                   xcb_get_property(x_.connection(), 0, w, x_.atom("XdndAware"), XCB_ATOM_ATOM, 0, 1),
                                   nullptr),
            &std::free);
        return r && r->type == XCB_ATOM_ATOM && xcb_get_property_value_length(r.get()) > 0;
    }

    XClient& x_;
};

}  // namespace TestSupport
