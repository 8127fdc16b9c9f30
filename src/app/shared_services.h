// Shared functions of the global module that the shell provides: the screen
// metrics of the RGB vs RGB window's layout and opening the help manual.
#pragma once
#include "state/types.h"

namespace GlobalVariables {

// Sets SM_MinHsize 792, SM_MinVsize 554 and SM_CYshift 0; returns the
// vertical layout shift, 0.
Integer SystemMetrics();

// The RGB vs RGB window's layout grid for a vertical shift: SM_CYshift and
// slidPosX 23, slidDX 57, slidPosY 150 - 6 shift, sep 555, dispPosX 68,
// dispPosY 400 - 7 shift, dispDX 57, dispDY 41 - shift.
void setLayoutValues(Integer shift);

// Opens "Velquor_Help.pdf" of the application folder with the default
// viewer, or says that it cannot be found.
void OpenHelpManual();

}  // namespace GlobalVariables
