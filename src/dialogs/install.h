// The reference table dialogs in the shell's dialog registry, opened by the
// RGB vs RGB menu's table commands and the launcher's Tables drop-down.
#pragma once

namespace ReferenceTables {

// Registers "CATdata", "IlluminantData", "RGB2XYZdata", "SpaceData" and
// "InstrumentInfo", and installs the white-point location and white-patch
// windows of the emission calibrations.
void install();

}  // namespace ReferenceTables
