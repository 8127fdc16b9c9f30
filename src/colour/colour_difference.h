// Colour differences between the two CIELAB colours in DLxx (row 0 the
// reference or first colour, row 1 the sample).
#pragma once
#include "state/types.h"

namespace GlobalVariables {

// CIE 1976 ΔE*ab; symmetric.
double CIELAB();

// CIE 1994 ΔE*94 with kH = 1. The reference chroma follows GUImode and
// RefSampleMode: GUImode 1 row 0, GUImode 2 row 1, otherwise row 0 when
// RefSampleMode is 1, else the geometric mean of both chromas.
double CIE94(Integer kL, Integer kC);

// CMC(l:1). Reference lightness, chroma and hue chosen as for CIE94; the mean
// reference uses the mean lightness, √(C0·C1) and the mean hue.
double CMC(Integer l);

// CIEDE2000 with kL = kC = kH = 1; symmetric.
double CIEDE2000();

}  // namespace GlobalVariables
