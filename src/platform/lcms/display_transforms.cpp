#include "platform/lcms/display_transforms.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace Lcms {

namespace {

// Building the gamut-check transform samples the whole display gamut and
// takes most of a tool window's opening; every window on the same display
// asks for the same pair, so the last few pairs are kept by profile content.
constexpr std::size_t kKeptPairs = 4;

// The profile's bytes without the fields that differ between two
// serialisations of one profile (creation date, profile ID).
std::vector<std::uint8_t> contentKey(const LCMS2ProfileMBS& display) {
    std::vector<std::uint8_t> bytes = display.SaveProfileToMemory();
    if (bytes.size() >= 128) {
        std::fill(bytes.begin() + 24, bytes.begin() + 36, std::uint8_t{0});
        std::fill(bytes.begin() + 84, bytes.begin() + 100, std::uint8_t{0});
    }
    return bytes;
}

DisplayTransforms build(const LCMS2ProfileMBS& display) {
    DisplayTransforms t;
    const LCMS2ProfileMBS lab = LCMS2ProfileMBS::CreateLabD50Profile();
    t.colour = LCMS2TransformMBS::CreateTransform(lab, TYPE_Lab_DBL, display, TYPE_RGB_DBL,
                                                  INTENT_RELATIVE_COLORIMETRIC, 0);
    t.alarm = LCMS2TransformMBS::CreateProofingTransform(lab, TYPE_Lab_DBL, display, TYPE_RGB_16, display,
                                                         INTENT_RELATIVE_COLORIMETRIC, INTENT_ABSOLUTE_COLORIMETRIC,
                                                         cmsFLAGS_GAMUTCHECK | cmsFLAGS_SOFTPROOFING);
    return t;
}

}  // namespace

DisplayTransforms makeDisplayTransforms(const LCMS2ProfileMBS& display) {
    if (!display.isValid()) return {};
    std::vector<std::uint8_t> key = contentKey(display);
    if (key.empty()) return build(display);

    static std::mutex mutex;
    static std::vector<std::pair<std::vector<std::uint8_t>, DisplayTransforms>> kept;  // newest last
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->first == key) {
            auto entry = std::move(*it);
            kept.erase(it);
            kept.push_back(std::move(entry));
            return kept.back().second;
        }
    }
    DisplayTransforms t = build(display);
    // Only a usable pair is kept, so a failure is tried again next time.
    if (t.colour.isValid() && t.alarm.isValid()) {
        if (kept.size() == kKeptPairs) kept.erase(kept.begin());
        kept.emplace_back(std::move(key), t);
    }
    return t;
}

}  // namespace Lcms
