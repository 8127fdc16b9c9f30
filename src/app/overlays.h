// The overlays of the xy chromaticity diagrams (GlobalVariables::graphicData):
// 0 none, 1-3 the ColorChecker under C, D50, D65, 4-11 CMYK set value - 4,
// 12 the Planckian locus. One list of the eight CMYK captions serves the menu
// bar, the launcher's Graphics drop-down and its choice handler.
#pragma once
#include <array>
#include <string_view>

namespace Overlays {

inline constexpr std::array<const char*, 8> CMYKcaptions = {
    "GRACoL2006_Coated1v2",        "ISO Coated v2 (ECI)", "ISO Coated",         "Japan Color 2001 Coated",
    "Japan Color 2003 Web Coated", "SWOP2006_Coated3v2",  "SWOP2006_Coated5v2", "U.S. Web Coated (SWOP) v2"};

// The value of a Graphics drop-down caption, -1 for any other text.
inline int valueOfCaption(std::string_view caption) {
    if (caption == "No data") return 0;
    if (caption == "ColorChecker (C)") return 1;
    if (caption == "ColorChecker (D50)") return 2;
    if (caption == "ColorChecker (D65)") return 3;
    for (int i = 0; i < 8; ++i)
        if (caption == CMYKcaptions[i]) return 4 + i;
    if (caption == "Planckian locus") return 12;
    return -1;
}

}  // namespace Overlays
