// Number rules of the RGB vs RGB window's value boxes and copies, over the
// shared mask formatter: which mask a value takes, by its size.
#pragma once
#include <string>

namespace RgbValueText {

// Boxes of L*a*b*, L*u*v* and L*C*h: "-#.00" below 9.995 in size, "-#.0"
// below 99.95, "-#" above; not a number: "-#.0".
std::string display(double v);
// X, Y, Z and the Y of xyY in the result box: "-#.00" below 9.995, else "-#.0"
// (the signed value chooses).
std::string twoStep(double v);
// Copies: "-#.000" below 9.9995, "-#.00" below 99.995, else "-#.0"; t chooses
// the mask (the value or its size), v is written.
std::string threeStep(double t, double v);
// A hue copied: "#.00" below 9.995, else "#.0".
std::string hueCopy(double h);
// Two upper-case hexadecimal digits of an encoded 0-255 channel, rounded.
std::string hexPair(double channel);
// The two lines of the luminance and CCT label of a reading shown on a side:
// mode 10 cd/m2, 11 lux, other lux-sec; a CCT of 0 reads "- K".
std::string luminanceLabel(int mode, double luminance, int cct);

}  // namespace RgbValueText
