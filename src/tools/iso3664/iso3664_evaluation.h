// Judging of the ISO 3664 store: the chromaticity target centre, the
// verdict codes of one position per criterion, the lowest special index,
// the uniformity values of the current test and their verdicts. Plain
// functions over the store; the window shows what they store. No Qt.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "tools/iso3664/iso3664_store.h"

namespace ISO3664Model {

// The verdict codes: 0 fail, 1 pass against the ISO 3664 reference, 2 pass
// against another reference, 3 not available (the judged value is no number).
inline constexpr Integer kFail = 0, kPass = 1, kPassOther = 2, kNotAvailable = 3;
inline bool passed(Integer code) { return code == kPass || code == kPassOther; }
// A verdict code as a text writes it: pass, failed, or "N.A.".
inline const char* verdictMark(Integer code, const char* pass, const char* failed) {
    return code == kNotAvailable ? "N.A." : passed(code) ? pass : failed;
}

// Whether a stored colour rendering index was computed: a light whose index
// could not be computed stores Colour::kNoIndex (or a value that is no number).
bool computedIndex(double v);
// A stored index as shown and printed: its whole number, or "N.A.".
std::string indexText(double v);

// The u'v' centre of a chromaticity reference row text; "Goal" (and any
// unknown text) is D65 for the monitors test and D50 for the others.
std::array<double, 2> uvReference(std::string_view text, Integer test);

// The u'v' record of a position: the booth test's, else the monitor grid's.
std::array<double, 5>& uvRecord(Store& s, Integer test, bool grid5x5, Integer position);
const std::array<double, 5>& uvRecord(const Store& s, Integer test, bool grid5x5, Integer position);

// Whether a position holds a reading (monitors: its white patch).
bool measured(const Store& s, Integer test, bool grid5x5, Integer position);

// Judges one measured position and stores its codes (booth: brightness,
// chromaticity, colour rendering with the eight special indices, metamerism;
// monitors: brightness and chromaticity). target and miRef are the texts of
// the chromaticity and MI reference menus. Returns false, storing nothing,
// for a position without a reading.
bool passFail(Store& s, Integer test, bool grid5x5, Integer position, std::string_view target, std::string_view miRef);

// The lowest of R1-R8 stored for a booth position.
double minSI(const Store& s, Integer test, Integer position);

// Relative values of the current test: booth brightness in percent of the
// reference position, monitor 3x3 luminance per tone, monitor 5x5 CIEDE2000
// per tone against the reference patch and the grey/white tonality. Sets the
// colour library's "Emi" 2° white (the 5x5 reference white of each tone).
void unifComp(Store& s, Integer test, bool grid5x5);

// The uniformity verdicts of the test (all tones, colour and tonality),
// stored with the number of measured positions each counted.
void passFailUnif(Store& s, Integer test, bool grid5x5);

// A booth position's uniformity mark: 0 not measured, 1 within 75-125 %,
// 2 outside.
Integer boothMark(const Store& s, Integer test, Integer position);

}  // namespace ISO3664Model
