// A reading taken into a side of the RGB vs RGB window, apart from the
// side's boxes: the luminance and CCT staged for the side's GO, the reading
// scaled by its kind (emission by the display white, ambient to the
// brightest colour of the side's space), adapted to the white the side
// shows and converted to its L*a*b* or L*u*v*.
#pragma once
#include <array>

namespace RgbMeasure {

// A reading with nothing to scale by is refused before anything changes.
enum class Refusal { None, WhiteNotMeasured, TooDark };
const char* refusalText(Refusal r);

// Reads XYZvector and i1_measureMode; `write` tells whether the side's
// L*a*b* list (LabMode) asks for the three values.
Refusal takeReading(int side, long long whiteRow, std::array<double, 3>& values, bool& write);

}  // namespace RgbMeasure
