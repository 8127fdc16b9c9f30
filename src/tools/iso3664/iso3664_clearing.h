// Clearing of the ISO 3664 measurement store: one position (for the
// monitors one patch tone of it) or every position of the current test.
// Spectra and u'v' values stay; the status flags say they are not measured.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "tools/iso3664/iso3664_processing.h"

namespace ISO3664Model {

// Resets position q of the context's test (and tone). `all` marks the
// clearing of every position, which also resets the 5x5 colour differences
// and tone ratios of the position.
void clearPosition(Store& s, const ReadingContext& c, Integer q, bool all);

// The value boxes a clearing empties: all six for the booth tests, boxes 0-2
// for the white monitor patch, none for grey and dark grey.
std::array<std::optional<std::string>, 6> clearedBoxes(const ReadingContext& c);

// The number of measured entries that "Clear all" would clear.
int measuredCount(const Store& s, const ReadingContext& c);

// The explanation of the "Clear all" question for the pressed button's
// index: none for index 0, else "This action will clear ONLY the " + tone text.
std::string clearAllExplanation(const ReadingContext& c, Integer index);

// Clears every position of the context's test (and tone).
void clearAllPositions(Store& s, const ReadingContext& c);

}  // namespace ISO3664Model
