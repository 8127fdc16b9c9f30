// The WCAG 2 contrast of two screen colours: each 8-bit sRGB colour's
// relative luminance (its channels decoded by the sRGB transfer curve and
// weighted by the Y row of the sRGB matrix, both from the working-space
// tables), and the ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the
// darker, from 1 to 21.
#pragma once

namespace TextContrast {

// r, g, b 0-255; 0 for black, 1 for white.
double luminance(int r, int g, int b);

// The ratio of two luminances in either order.
double ratio(double luminanceA, double luminanceB);

}  // namespace TextContrast
