// The ISO 3664 tool's processing of one reading (a 10 nm spectrum):
// illuminance or luminance, and for the booth tests and the white monitor
// patch CCT and u'v', and for the booth tests CIE 13.3 and ISO 23603, stored
// at the test, position and tone of the context. The texts for the window's
// value boxes and special-index list come back with the outcome. No Qt.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "tools/iso3664/iso3664_store.h"

namespace ISO3664Model {

// 6.83 / 9.3586471387: the equal-energy Y of the 2° observer to lux or cd/m2.
inline constexpr double kEqualEnergyK2 = 9.3586471387;
inline constexpr double kBrightnessFactor = 6.83;

inline constexpr std::array<std::string_view, 8> kCRISampleNames{
    "1- light greyish red",    "2- dark greyish yellow", "3- strong yellow green", "4- mod. yellowish green",
    "5- light bluish green",   "6- light blue",          "7- light violet",        "8- light reddish purple"};

struct ReadingContext {
    Integer test = 0;        // 0 P1, 1 P2, 2 T1, 3 monitors
    bool grid5x5 = false;    // monitors: the 5x5 grid
    Integer tone = 0;        // monitors: 0 white, 1 grey, 2 dark grey
    std::string criRef = "D50";  // text of the CRI reference menu
    std::string miRef = "D50";   // text of the MI reference menu
};

struct Outcome {
    bool accepted = false;
    double brightness = 0;
    std::string refusal;        // the message of a refused reading
    Integer clearButton = 0;    // the "Clear pos." button that takes the focus on refusal
    // New texts of the value boxes 0-5; unset boxes keep their text.
    std::array<std::optional<std::string>, 6> boxes;
    // Sample name and SI of the eight special indices (booth tests only).
    std::optional<std::array<std::array<std::string, 2>, 8>> criRows;
};

// The position a reading of the context goes to.
Integer currentPosition(const Store& s, const ReadingContext& c);
Integer positionCount(const ReadingContext& c);

// Brightness of a spectrum: 6.83 × Σ S ȳ (2° observer, 10 nm).
double brightness(const Spectrum10nm& spectrum);

// Processes spectrum at the context's test, position and tone. A brightness
// below 1 (or not a number) is refused: the position (tone) is cleared and
// the outcome carries the message. Uses and overwrites the shared work
// vectors; needs the illuminants and the CCT table loaded.
Outcome process(Store& s, const ReadingContext& c, const Spectrum10nm& spectrum);

// The Take-all step after an accepted reading: advances ISO_TFposition in
// modes 1 and 2 and answers whether the sequence has passed its last position.
enum class TakeAllStep { None, Next, Last };
TakeAllStep advanceTakeAll(Store& s, const ReadingContext& c);

}  // namespace ISO3664Model
