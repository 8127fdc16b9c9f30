// Colour value of the module's Color properties, written &hRRGGBB.
#pragma once
#include <cstdint>

namespace GlobalVariables {

using Color = std::uint32_t;  // 0xRRGGBB

}  // namespace GlobalVariables
