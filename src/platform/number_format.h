// Number <-> text conversions of the program: masked formatting ("-#.00")
// and the system decimal separator. File numbers never go through the C
// locale; the separator is always passed or taken from the system locale.
#pragma once
#include <string>
#include <string_view>

namespace Text {

// Formats value with a mask of the form [-|+] int-placeholders [. frac-placeholders],
// placeholders being '#' (a digit only where significant) or '0' (always a digit):
// - "-" shows a sign for negative results only, "+" for every non-zero result,
//   no sign character shows none;
// - the value is rounded to the number of fraction placeholders, halves away
//   from zero, on the exact binary value;
// - '#' drops leading integer zeros (0.5 with "-#.00" gives ".50") and trailing
//   fraction zeros; a result without any digit prints "0"; the separator is
//   left out when no fraction digit follows it;
// - NaN gives "NaN", infinities "Inf" and "-Inf".
// Throws std::invalid_argument for a mask outside that form.
std::string formatMask(double value, std::string_view mask, char decimalSeparator);

// The same with the system decimal separator.
std::string formatMask(double value, std::string_view mask);

// The system's decimal separator, '.' or ','.
char systemDecimalSeparator();

}  // namespace Text
