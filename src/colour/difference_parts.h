// Colour differences of one pair of colours with their components, for the
// formula rows of the RGB vs RGB window (ΔE*ab/uv, CIE94, CMC, CIEDE2000).
// Every signed component reads as colour 2 minus colour 1, times the sign
// factor s (+1, or −1 when colour 2 is the reference).
#pragma once
#include <array>

namespace Colour {

using Triple = std::array<double, 3>;  // L*, a* (or u*), b* (or v*)

struct DifferenceParts {
    double DE = 0;  // total, never negative
    double DL = 0;  // lightness component
    double DC = 0;  // chroma component
    double DH = 0;  // hue component
    double Dh = 0;  // hue-angle difference in degrees, not wrapped
};

// Which colour is the reference of CIE94 and CMC.
enum class ReferenceColour { First, Second, Mean };

// The reference by the window mode (0 Compare, 1 Convert left to right,
// 2 right to left) and the reference preference (1 left colour, else mean).
ReferenceColour referenceColour(long guiMode, long refSampleMode);

// CIE 1976 difference; with L*u*v* triples this is ΔE*uv.
DifferenceParts cie76Parts(const Triple& c1, const Triple& c2, double s);

// CIE94 total with the unweighted CIE 1976 L*a*b* components.
DifferenceParts cie94Parts(const Triple& c1, const Triple& c2, double kL, double kC, ReferenceColour ref, double s);

// CMC(l:c) total with the unweighted CIE 1976 L*a*b* components.
DifferenceParts cmcParts(const Triple& c1, const Triple& c2, double l, double c, ReferenceColour ref, double s);

// The intermediate terms of CIEDE2000 (kL = kC = kH = 1). The mean hue may lie
// below 0 when the two hues lie more than 180 degrees apart.
struct Ciede2000Terms {
    double dLp = 0, dCp = 0, dHp = 0, Dh = 0;  // s·ΔL′, s·ΔC′, ΔH′ of s·Dh, s·(h2′ − h1′)
    double SL = 1, SC = 1, SH = 1, RT = 0;
};
Ciede2000Terms ciede2000Terms(const Triple& c1, const Triple& c2, double s);

// The total with the primed differences themselves as components.
DifferenceParts ciede2000Primed(const Ciede2000Terms& t);

// The total with the rotation term distributed over the chroma and hue
// components by a rotation of the ΔC′-ΔH′ plane: DE² = DL² + DC² + DH².
DifferenceParts ciede2000Rotated(const Ciede2000Terms& t);

// How a formula row splits the CIEDE2000 total into components.
enum class Ciede2000Split { Primed, Rotated };

// One formula row of the window (0-13; a D50 row computes as its partner,
// what the colours are relative to is the caller's). Rows 1 and 3 expect
// L*u*v* triples, every other row L*a*b*. Returns false and leaves `out`
// alone for any other row.
bool formulaRowParts(long row, const Triple& c1, const Triple& c2, ReferenceColour ref, double s,
                     Ciede2000Split split, DifferenceParts& out);

}  // namespace Colour
