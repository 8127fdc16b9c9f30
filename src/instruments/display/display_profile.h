// The ICC profile of the display under a window, for colour-managed drawing,
// and the profile names of all screens for the preferences window. Nothing
// is cached: every call asks the platform again.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lcms/lcms2_mbs.h"
#include "state/types.h"

namespace DisplayProfile {

// Texts of the sRGB fallback and of the screen list's path column.
inline constexpr const char* kNotFound = "(profile not found; sRGB assumed)";
inline constexpr const char* kNotAvailable = "Profile N.A.; sRGB assumed";
inline constexpr const char* kPathOpened = "N.A. on this system";
inline constexpr const char* kPathNone = "N.A.";
// The most displays that a query considers.
inline constexpr int kMaxDisplays = 32;

// A screen as the lookup sees it: its rectangle in global screen
// coordinates and the ICC bytes the platform holds for it (none: no profile).
struct Screen {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::optional<std::vector<std::uint8_t>> icc;
};

// The platform's screens, the main one first: Qt's screens with the X11
// root-window profiles (ICC Profiles in X: "_ICC_PROFILE" for Xinerama screen
// 0, "_ICC_PROFILE_n" for screen n, matched to each screen by its geometry).
// Off X11 no screen has a profile.
std::vector<Screen> screens();
// Tests replace the platform's screens; an empty source restores them.
void setSource(std::function<std::vector<Screen>()> source);

// The index of the screen that holds the window: the first (of at most
// kMaxDisplays) that contains the centre of the rectangle, else the first
// that the rectangle overlaps; none when it lies outside every screen.
std::optional<std::size_t> screenOfWindow(const std::vector<Screen>& screens, int left, int top, int width,
                                          int height);

}  // namespace DisplayProfile

namespace GlobalVariables {

// The profile of the display under the window, its ICC bytes and its
// description. When the screen has no profile, or its bytes do not open:
// the sRGB profile of Little CMS with its bytes and "(profile not found; sRGB
// assumed)". When no screen holds the window or the description cannot be
// read: the same sRGB pair and "Profile N.A.; sRGB assumed". Profile and bytes
// always describe the same profile. windowHandle is not used.
std::string GetWindowProfile(Integer windowHandle, Integer left, Integer top, Integer width, Integer height,
                             LCMS2ProfileMBS& profile, std::vector<std::uint8_t>& iccData);

// Resizes displayProfilesName and displayProfilesPath to the number of
// screens and fills, for each screen, its description and "N.A. on this system", or
// one of the fallback texts and "N.A.".
void GetScreenProfiles();

}  // namespace GlobalVariables
