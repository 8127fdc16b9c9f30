// Two screens side by side for tests of a window moved between displays:
// the left without a profile (sRGB assumed), the right with the sRGB
// primaries under a plain 1.8 gamma, so that one colour has other display
// values on each.
#pragma once
#include <lcms2.h>

#include <cstdint>
#include <vector>

#include "instruments/display/display_profile.h"
#include "instruments/display/profiles.h"

namespace TestSupport {

inline constexpr const char* kRightScreenProfile = "Gamma 1.8 Display";
// A point inside the right screen, for a window's top left corner.
inline constexpr int kRightScreenLeft = 1600, kRightScreenTop = 100;

// An sRGB display profile under a description of its own, on the given tone curve (0: sRGB's own).
inline std::vector<std::uint8_t> displayProfile(const char* description, double gamma) {
    cmsHPROFILE h = cmsCreate_sRGBProfile();
    if (gamma > 0) {
        cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
        for (cmsTagSignature t : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) cmsWriteTag(h, t, curve);
        cmsFreeToneCurve(curve);
    }
    testprofiles::describe(h, description);
    return testprofiles::savedAndClosed(h);
}

inline std::vector<DisplayProfile::Screen> screensOfTwoProfiles() {
    return {{0, 0, 1440, 875, std::nullopt}, {1440, 0, 1440, 875, displayProfile(kRightScreenProfile, 1.8)}};
}

}  // namespace TestSupport
