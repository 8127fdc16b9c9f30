// Start-up loaders of the built-in reference data. The application object
// calls them once, in its Open event, before any window exists.
#pragma once

namespace Loaders {

// Illuminant table rows 0-6 from constants, row 7 from the custom white;
// leaves illuminantID at 7.
void loadIlluminants();

// Planckian table CCTuv: 1848 radiators from 997.5 K in 0.25 % steps,
// u, v from Planck's law and the CIE 1931 2° functions at 5 nm, 380-780 nm.
void load_CCTuv();

}  // namespace Loaders
