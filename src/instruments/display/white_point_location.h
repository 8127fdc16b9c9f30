// Where the white patch of a display white-point calibration is shown:
// asked before the white-patch window opens. "Left display" and "Right
// display" (one screen: "This display") record the screen in
// WhitePointCalDisplay (0 or 1); "Other display" records 2 and measures the
// white of that display here, through the connected instrument.
#pragma once

namespace WhitePointLocation {

void showModal();

}  // namespace WhitePointLocation
