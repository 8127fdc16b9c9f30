// Numbers of the preferences file: written with a point whatever the locale,
// read back by a reader that takes the leading decimal number of a text.
#pragma once
#include <string>
#include <string_view>
#include "state/types.h"

namespace Prefs {

// Shortest text that reads back as exactly the same Double ("0.2", "22", "1e-07").
std::string formatDouble(double value);
// Decimal digits with a leading minus sign when negative.
std::string formatInteger(GlobalVariables::Integer value);

// The leading number of text: optional sign, digits, optional point and
// fraction digits, optional exponent. A text that does not begin with a
// number gives 0; "1,7" gives 1; too large a number gives an infinity.
double readNumber(std::string_view text);

// True when the whole text is one number of that form ("12", "-0.5", "1e-07"):
// no blank, no other character before or after it.
bool isNumber(std::string_view text);

// Cut toward zero (2.9 gives 2, -2.9 gives -2); NaN gives 0 and values
// beyond the Integer range give its nearest end.
GlobalVariables::Integer truncateToInteger(double value);

// An Integer value: read as a number and cut toward zero; a plain run of
// digits is taken exactly, also beyond the 53 bits that a Double carries.
GlobalVariables::Integer readInteger(std::string_view text);

}  // namespace Prefs
