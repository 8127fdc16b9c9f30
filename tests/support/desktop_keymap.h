// A key on the test desktop's keyboard for each character of a text that
// its keymap has none for, as a person's layout has keys for the letters of
// their language, so that xdotool types each character by its own key.
// xdotool's own way for such a character (a spare key given it for the one
// keystroke and taken back at once) loses the character where the program
// reads the key after it was taken back, as a slow build does: a path under
// "/tmp/k:l ü" typed into a box came out without its "ü".
#pragma once
#include <xcb/xcb.h>

#include <QList>
#include <QString>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TestSupport {

// True once every character of the text has a key (those beyond ASCII each
// given a key that had no symbol); the server has taken the change before
// this returns, so a program reads every later keystroke with it.
inline bool keysForText(const std::string& display, const QString& text) {
    std::set<xcb_keysym_t> wanted;
    for (const char32_t c : text.toUcs4())
        if (c > 0x7e) wanted.insert(c < 0x100 ? xcb_keysym_t(c) : xcb_keysym_t(0x01000000 | c));  // Latin-1 keysyms are the code
    if (wanted.empty()) return true;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closing(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection)) return false;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, xcb_keycode_t(first), uint8_t(count)),
                                       nullptr),
        &std::free);
    if (!map) return false;
    const int perKey = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    std::vector<int> spare;
    for (int k = 0; k < count; ++k) {
        bool empty = true;
        for (int s = 0; s < perKey; ++s) {
            empty = empty && syms[k * perKey + s] == 0;
            wanted.erase(syms[k * perKey + s]);  // a key it has already
        }
        if (empty) spare.push_back(first + k);
    }
    if (wanted.size() > spare.size()) return false;
    auto key = spare.rbegin();
    for (const xcb_keysym_t sym : wanted) {
        const std::vector<xcb_keysym_t> row(std::size_t(perKey), sym);  // the same with Shift or without
        const xcb_void_cookie_t done = xcb_change_keyboard_mapping_checked(
            connection, 1, xcb_keycode_t(*key++), uint8_t(perKey), row.data());
        if (xcb_generic_error_t* error = xcb_request_check(connection, done)) {
            std::free(error);
            return false;
        }
    }
    return true;
}

// Types the text on the desktop's keyboard (xdotool), a key for each of its
// characters (keysForText), `delayMs` apart. The text is UTF-8 whatever the
// test's locale, and xdotool is told so: in a locale of another encoding
// (C, or one not installed) it refuses the text's first character beyond
// ASCII and types nothing from there on.
inline bool typeOnDesktop(const std::string& display, const std::string& text, int delayMs) {
    if (!keysForText(display, QString::fromStdString(text))) return false;
    std::string quoted;  // one word for the shell, whatever the text holds
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return std::system(("DISPLAY=" + display + " LC_ALL=C.UTF-8 xdotool type --delay " + std::to_string(delayMs) + " '" +
                        quoted + "'")
                           .c_str()) == 0;
}

// Keys pressed on the desktop's keyboard as a keyboard presses them
// (xdotool's key names, 50 ms apart), to whatever has the keys there.
inline bool pressOnDesktop(const std::string& display, const std::string& names) {
    return std::system(("DISPLAY=" + display + " xdotool key --delay 50 " + names).c_str()) == 0;
}

}  // namespace TestSupport
