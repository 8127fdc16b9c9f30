// Two screens side by side for tests of a window moved between displays:
// the left without a profile (sRGB assumed), the right with the sRGB
// primaries under a plain 1.8 gamma, so that one colour has other display
// values on each.
#pragma once
#include <lcms2.h>

#include <vector>

#include "instruments/display/display_profile.h"
#include "platform/lcms/lcms2_mbs.h"

namespace TestSupport {

inline constexpr const char* kRightScreenProfile = "Gamma 1.8 Display";
// A point inside the right screen, for a window's top left corner.
inline constexpr int kRightScreenLeft = 1600, kRightScreenTop = 100;

inline std::vector<DisplayProfile::Screen> screensOfTwoProfiles() {
    cmsHPROFILE h = cmsCreate_sRGBProfile();
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 1.8);
    for (cmsTagSignature t : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) cmsWriteTag(h, t, gamma);
    cmsFreeToneCurve(gamma);
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(mlu, "en", "US", kRightScreenProfile);
    cmsWriteTag(h, cmsSigProfileDescriptionTag, mlu);
    cmsMLUfree(mlu);
    const LCMS2ProfileMBS right(h);
    return {{0, 0, 1440, 875, std::nullopt}, {1440, 0, 1440, 875, right.SaveProfileToMemory()}};
}

}  // namespace TestSupport
