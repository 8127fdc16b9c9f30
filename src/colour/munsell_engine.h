// L*a*b* (illuminant C, 2° observer) to Munsell notation: the renotation
// neighbour search, the hue/value/chroma interpolation and the hue texts.
// The renotation table, the hue names and the Lab -> Y step of the caller's
// white are passed in. Apart from labToY, only the last step of convert (the
// agreement with the notation -> L*a*b* conversion, munsell_refine) touches
// the module's work vectors, and it puts them back.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include "state/types.h"

namespace Colour::Munsell {

// Mark of a neighbour row without an entry.
inline constexpr double kNoEntry = 1000000;

// One row per entry: 0 nearest, 1 higher chroma, 2 higher value, 3 hue +,
// 4 lower chroma, 5 lower value, 6 hue -, 7 hue anchor. Columns: 0 table
// index (kNoEntry when empty), 1 dL*, 2 dC*ab, 3 dh (degrees, -180..180),
// 4 H1, 5 H2 (family, -1 neutral), 6 V, 7 C.
using RawTable = std::array<std::array<double, 8>, 8>;
using HueNames = std::array<std::string, 10>;

// The decomposition of an entry against the sample: dL, dC, dH (unsigned)
// and the unwrapped hue-angle difference dh, from the distance dE.
struct LChDelta {
    double dL, dC, dH, dh;
};
LChDelta deltaLCh(const std::array<double, 3>& sample, const std::array<double, 3>& entry, double dE);

// Fills raw with the neighbours of lab among the columns of data (rows L*, a*,
// b*, H1, H2, V, C). Rows without an entry get only kNoEntry in column 0.
// Returns false (raw untouched) when no pass collects 20-200 candidates in a
// bounded number of passes and none had any, or when lab is not finite.
bool sortNeighbours(const Array2D<double>& data, const std::array<double, 3>& lab, RawTable& raw);

// Hue text of a family index (-1 neutral) and a hue number; "N.A." off the table.
std::string hueFormat(double family, double number, const HueNames& names, char decSep);

// Hue text estimated from the CIELAB hue angle of (a, b) and the value text.
std::string h2H(double a, double b, const std::string& valueText, const HueNames& names, char decSep);

// Hue on the 0-100 circle (10 x family index + hue number) estimated from
// the CIELAB hue angle of (a, b) at Munsell value V: the estimate behind h2H.
double hueFromAngle(double a, double b, double V);

// Largest accepted chroma of a family name (case ignored); 0 for any other text.
double chromaMax(std::string_view family);

// Munsell value from luminance Y (white 100).
double valueFromY(double Y);

// The locale reader of the engine: a text that holds no number reads as 0.
double readNumber(const std::string& text, char decSep);

// Y (white = 100, negatives clipped) of an L*a*b* colour under illuminant C.
using LabToY = std::function<double(const std::array<double, 3>& lab)>;

// Hue, value and chroma texts of lab. raw receives the search's table. The
// notation found among the neighbours is then moved, where it does not
// already, onto the one whose notation -> L*a*b* conversion gives lab back.
std::array<std::string, 3> convert(const Array2D<double>& data, const HueNames& names, const std::array<double, 3>& lab,
                                   const LabToY& labToY, RawTable& raw, char decSep);

}  // namespace Colour::Munsell
