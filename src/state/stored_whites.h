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

// Spectra behind those codes and their normalising constants
// (100 / sum of spectrum times ybar over the 36 points), 2° and 10°.
inline double k2_EmiTransfer = 0;   // measured light ("Emi" codes)
inline double k10_EmiTransfer = 0;
inline std::array<double, 36> spectrumVectorAmb{};  // white of "Amb"
inline double k2_AmbTransfer = 0;
inline double k10_AmbTransfer = 0;
// Row 0 "Amb-1", row 1 "Amb-2" of the metamerism tool.
inline std::array<std::array<double, 36>, 2> AmbientSpectrum{};
inline std::array<double, 2> Ambient_k2{};
inline std::array<double, 2> Ambient_k10{};

}  // namespace GlobalVariables
