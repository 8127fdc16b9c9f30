// The Munsell window's text rules without widgets: the copy texts of its
// input and result fields, the reading of a hue text into its family and
// number, and the three-significant-digit rule.
#pragma once
#include <array>
#include <string>

namespace MunsellText {

// Three significant digits: "-#.00" below 9.995 in size, "-#.0" below 99.95,
// "-#" above (digits other than 3: the empty text).
std::string customFormat(double x, int digits);

// Three texts joined by Tabs, or as "(a, b, c)"; leading white space of the
// result removed.
std::string tabbed(const std::array<std::string, 3>& t);
std::string parenthesised(const std::array<std::string, 3>& t);
// An L*a*b* text for a copy: a text ending in the separator loses every
// separator ("12." copies as "12"); any other text is kept.
std::string labCopyValue(const std::string& text, char separator);

// Copies of a Munsell result (hue, value, "/ " and chroma): Tab-delimited
// with the first "/ " of the chroma removed, or "H V/C" with every blank of
// the chroma field removed.
std::string resultTabbed(const std::array<std::string, 3>& hvc);
std::string resultString(const std::array<std::string, 3>& hvc);
// Copies of the HVC input: the family follows the hue number directly.
std::string inputTabbed(const std::array<std::string, 3>& hvc, const std::string& family);
std::string inputString(const std::array<std::string, 3>& hvc, const std::string& family);

// A hue text read for insertion: the first name of the search order found
// in it (two-letter families first, "N" last) and the number left when it
// is taken out. family -1: no name found; 10: neutral.
struct HueReading {
    int family = -1;
    double number = 0;
};
HueReading readHue(const std::string& hueText, char separator);

}  // namespace MunsellText
