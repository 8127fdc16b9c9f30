// The custom RGB space of a first run, "Adobe D50 g18" (Adobe RGB
// primaries, D50, a simple 1.8 gamma), installed in the module with the
// illuminant and space tables loaded over it.
#pragma once
#include <string>

#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

namespace TestSupport {

inline void installFirstRunCustomSpace(const std::string& code = "99020101") {
    using namespace GlobalVariables;
    Custom_SpaceCode = code;
    Custom_SpaceName = "Adobe D50 g18";
    Custom_IlluminantStr = {"D50", "Daylight, used for Color Rendering, 5000 K *"};
    Custom_Illuminant = {0.345666841, 0.35848671, 1 - 0.345666841 - 0.35848671};
    Custom_primaries = {{{0.64, 0.33, 0.03}, {0.21, 0.71, 0.08}, {0.15, 0.06, 0.79}}};
    Custom_gamma = {0, 0, 0, 0, 0.555555555555556};
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
}

}  // namespace TestSupport
