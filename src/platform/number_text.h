// Locale-dependent conversions between text and numbers, as typed into and
// shown in entry boxes. The decimal mark is the system's one unless passed.
#pragma once
#include <string>
#include <string_view>

namespace Text {

// The number at the start of text: an optional sign, digits, and a fraction
// after the decimal separator. The other of '.' and ',' is a digit-group mark
// and is skipped inside the integer digits ("1.234,5" is 1234.5 with ','),
// as the system's own conversion does. Reading stops at the first character
// that does not fit; text with no digits ("", "-", a lone separator) gives 0.
// Too large a value gives an infinity of its sign.
double toNumber(std::string_view text, char decimalSeparator);
double toNumber(std::string_view text);

// The shortest text that reads back as the same single-precision value, in
// plain decimal notation: 9.9f gives "9.9", 100 gives "100", 0.5 gives "0.5".
// NaN gives "NaN", infinities "Inf" and "-Inf".
std::string toText(float value, char decimalSeparator);
std::string toText(float value);

}  // namespace Text
