// The display profiles that an X11 session publishes on the root window
// (ICC Profiles in X: "_ICC_PROFILE" for Xinerama screen 0, "_ICC_PROFILE_n"
// for screen n), read through the xcb connection of Qt's X11 platform.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace X11Profiles {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// True when the program runs on Qt's X11 (xcb) platform.
bool available();

// The Xinerama screens of the X server in their numbering; none when the
// server has no active Xinerama (then the one root window is screen 0).
std::vector<Rect> xineramaScreens();

// The profile bytes of the monitor with the given geometry; none off X11 or
// when the property is missing or empty.
std::optional<std::vector<std::uint8_t>> profileOf(const Rect& monitor);

// The Xinerama number of a monitor: the screen with the same top-left corner
// (Qt keeps a screen's native top-left when it scales), preferring one of the
// same size too; else the one that contains the monitor's centre; with no
// Xinerama list, 0. Negative when none matches.
int screenNumber(const std::vector<Rect>& xinerama, const Rect& monitor);

}  // namespace X11Profiles
