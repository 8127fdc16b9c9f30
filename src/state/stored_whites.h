// Whites of measured and ambient lights behind the codes "Emi", "Amb",
// "Amb-1" and "Amb-2"; X, Y, Z scaled to Y = 100. Not stored in the preferences.
#pragma once
#include "state/types.h"

namespace GlobalVariables {

inline std::array<double, 3> XYZcustomWP2{};   // "Emi", 2°
inline std::array<double, 3> XYZcustomWP10{};  // "Emi", 10°
inline std::array<double, 3> XYZw2_AmbTransfer{};   // "Amb", 2°
inline std::array<double, 3> XYZw10_AmbTransfer{};  // "Amb", 10°
// Row 0 "Amb-1", row 1 "Amb-2"; columns X, Y, Z.
inline std::array<std::array<double, 3>, 2> Ambient_XYZwhite2{};
inline std::array<std::array<double, 3>, 2> Ambient_XYZwhite10{};

}  // namespace GlobalVariables
