// The last step of L*a*b* -> Munsell notation: the neighbour engine's
// notation is moved in hue, value and chroma until the program's own
// notation -> L*a*b* conversion (munsell_notation) of it lands on the
// colour, so that the two directions agree. A notation that already lands
// within kStandsDeltaE keeps its texts; one that cannot be brought there
// (outside the renotation data's values or a family's chroma limit) is left
// as it is.
#pragma once
#include <array>
#include <optional>

#include "colour/munsell_notation.h"
#include "state/types.h"

namespace Colour::Munsell {

// A notation as numbers: hue on the 0-100 circle (10 x family index + hue
// number, so 2.5YR is 12.5 and 10RP is 100), value and chroma.
struct HVC {
    double hue, value, chroma;
};

// Largest ΔE*ab between a colour and the L*a*b* of its notation that counts
// as agreement.
inline constexpr double kStandsDeltaE = 0.05;

// The notation table of the renotation rows data (rows L*, a*, b*, H1, H2,
// V, C), built once per content of data and per thread.
const MunsellNotation::Table& notationTable(const Array2D<double>& data);

// Munsell value whose ASTM D1535 luminance is Y (white 100): the inverse
// that the notation conversion uses; -1 for a Y outside 0-100.
double valueOfY(double Y);

// ΔE*ab between lab (under C) and the L*a*b* of notation n over the table.
double notationDeltaE(const MunsellNotation::Table& table, const std::array<double, 3>& lab, const HVC& n);

// The notation that lands on lab, starting from the engine's start and,
// where that search does not land and has not stopped at a chroma limit on
// lab's hue angle, from the hue of that angle and one family to either side
// (the engine's start last where it lies two families or more from that
// hue); Y is the colour's luminance and chromaMax the largest chroma of
// each family index (the tool's limits). nullopt when start already lands
// within kStandsDeltaE, when the colour's value lies outside 0.2-10, and
// when no notation within those limits lands within kStandsDeltaE. The
// module's work vectors (LabVector, XYZvector) are left as they were.
std::optional<HVC> refine(const MunsellNotation::Table& table, const std::array<double, 3>& lab, double Y,
                          const HVC& start, const std::array<double, 10>& chromaMax);

}  // namespace Colour::Munsell
