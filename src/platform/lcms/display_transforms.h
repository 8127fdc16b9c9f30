// The two transforms with which a window shows colours on its display: the
// colour transform from CIELAB D50 to the display's R'G'B', and the
// gamut-alarm transform that soft-proofs on the display profile and returns
// the library's alarm codes for colours outside the display's gamut.
#pragma once
#include "platform/lcms/lcms2_mbs.h"

namespace Lcms {

struct DisplayTransforms {
    // L*, a*, b* doubles (D50) -> R', G', B' doubles on 0-1; relative
    // colorimetric, no black-point compensation.
    LCMS2TransformMBS colour;
    // The same input -> R', G', B' 16-bit; relative colorimetric, proofing
    // absolute colorimetric on the display profile, gamut check.
    LCMS2TransformMBS alarm;
};

// Builds both from a display profile. A transform the library cannot build
// (an invalid or non-RGB profile) stays empty.
DisplayTransforms makeDisplayTransforms(const LCMS2ProfileMBS& display);

}  // namespace Lcms
