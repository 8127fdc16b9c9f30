// A panel of another program on a test's display, as a desktop's task bar
// is: a dock window along the screen's bottom that reserves its height
// there (_NET_WM_STRUT and _NET_WM_STRUT_PARTIAL), which the window manager
// takes off its work area (_NET_WORKAREA). Gone with the object.
#pragma once
#include <xcb/xcb.h>

#include <cstdint>
#include <string>

namespace TestSupport {

class StrutDock {
public:
    // Along the bottom of a screen `width` by `height` from the root's
    // corner, `thickness` high.
    StrutDock(const std::string& display, int width, int height, int thickness)
        : connection_(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t values[] = {screen->white_pixel};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, int16_t(height - thickness),
                          uint16_t(width), uint16_t(thickness), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL, values);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                            32, 1, &dock);
        // left, right, top, bottom; then the partial strut's start and end
        // of each side: the bottom one across the whole width.
        const uint32_t strut[12] = {0, 0, 0, uint32_t(thickness), 0, 0, 0, 0, 0, 0, 0, uint32_t(width - 1)};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32,
                            4, strut);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_map_window(connection_, window_);
        xcb_flush(connection_);
        made_ = true;
    }
    ~StrutDock() { xcb_disconnect(connection_); }
    StrutDock(const StrutDock&) = delete;
    StrutDock& operator=(const StrutDock&) = delete;

    bool made() const { return made_; }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(std::string(name).size()), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : XCB_ATOM_NONE;
        free(reply);
        return a;
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    bool made_ = false;
};

}  // namespace TestSupport
