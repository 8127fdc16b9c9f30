#include "platform/lcms/display_transforms.h"

namespace Lcms {

DisplayTransforms makeDisplayTransforms(const LCMS2ProfileMBS& display) {
    DisplayTransforms t;
    const LCMS2ProfileMBS lab = LCMS2ProfileMBS::CreateLabD50Profile();
    t.colour = LCMS2TransformMBS::CreateTransform(lab, TYPE_Lab_DBL, display, TYPE_RGB_DBL,
                                                  INTENT_RELATIVE_COLORIMETRIC, 0);
    t.alarm = LCMS2TransformMBS::CreateProofingTransform(lab, TYPE_Lab_DBL, display, TYPE_RGB_16, display,
                                                         INTENT_RELATIVE_COLORIMETRIC, INTENT_ABSOLUTE_COLORIMETRIC,
                                                         cmsFLAGS_GAMUTCHECK | cmsFLAGS_SOFTPROOFING);
    return t;
}

}  // namespace Lcms
