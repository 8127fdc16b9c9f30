// The colour steps of the Munsell tool's conversions, without widgets:
// typed R'G'B' of a working space and typed L*a*b* of an illuminant to a
// Munsell notation (through L*a*b* under C and the renotation engine), the
// patch colour of a colour through a display step the caller passes in, and
// the R'G'B' of a colour under C in a working space. They pass colours
// through the module's work vectors, as the colour library does.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "state/types.h"

namespace Colour::MunsellDrivers {

using GlobalVariables::Integer;
using GlobalVariables::Vec3;

// Linear XYZ (white Y = 100) of encoded R'G'B' 0-255 in working space s,
// decoded by the space's detailed curve (when it has one and gammaMode is
// not 0) or its simple gamma; X and Z become 0 with Y, and negatives become
// 0 unless PrefRGBvsRGB_clipXYZ is "0".
Vec3 decodeRGB(const std::array<Integer, 3>& rgb, Integer s);

// Loads the custom white (illuminant-table row 7) as the white of "Amb".
void loadCustomWhite();
// The white code of a working space ("Amb", after loading it, for the custom
// space) and of an illuminant menu row ("Amb" for a row naming "Custom").
std::string spaceWhite(Integer s, bool custom);
std::string illuminantWhite(const std::string& rowText);

// Hue, value and chroma texts of L*a*b* under C by the renotation engine
// (white step: Lab2XYZ under "C" with negatives clipped).
std::array<std::string, 3> convertLabC(const Vec3& labC);

struct ToMunsell {
    std::array<std::string, 3> hvc;  // hue, value, chroma texts
    bool real = true;                // inside the real-colour limits
    Vec3 patchXYZ{};                 // the colour under its own white
    std::string white;               // its white code
};
ToMunsell fromRGB(const std::array<Integer, 3>& rgb, Integer s, bool custom);
ToMunsell fromLab(const Vec3& lab, const std::string& illuminantRow);

// A patch: display R'G'B' 0-255 as the display step leaves them, and the
// out-of-gamut mark with its colour (white below D50 Y 18.4).
struct Patch {
    std::array<double, 3> rgb{};
    bool clipped = false;
    bool whiteMark = false;
};
// The display step: XYZvector (D50) to RGBprime and CLIPstatus[3].
using DisplayStep = std::function<void()>;
// xyz under white is adapted to D50 (unless white is "D50") and displayed.
Patch patchOf(const Vec3& xyz, const std::string& white, const DisplayStep& display);

// R'G'B' 0-255 of XYZ under C in working space s (adapted to the space's
// white; linear channels clamped to 0-255).
std::array<double, 3> workingSpaceRGB(const Vec3& xyzC, Integer s, bool custom);

}  // namespace Colour::MunsellDrivers
