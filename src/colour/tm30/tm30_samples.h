// Loaders of the two tables of the 99 IES TM-30 colour evaluation samples,
// CES (TM-30-15) and CES3018 (TM-30-18): 71 wavelengths (380-730 nm at
// 5 nm) by 99 samples, element (i, j) the reflectance factor of sample j + 1.
#pragma once

namespace GlobalVariables {

// Overwrite every element of CES with the built-in TM-30-15 reflectances.
// Touches nothing else; a second call leaves the same table.
void load_TM3015_CES();

// The same for CES3018 with the TM-30-18 reflectances.
void load_TM3018_CES();

}  // namespace GlobalVariables
