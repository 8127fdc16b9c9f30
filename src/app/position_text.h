// The window lists of the preferences: comma lists whose entries each begin
// with a comma ("", "Munsell", "Window1", ...), and their position fields,
// read as the leading decimal number of the text (0 when there is none),
// truncated toward zero and clamped to a range that window geometry can hold.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace PositionText {

// Largest distance from the origin that a saved position keeps.
inline constexpr long long kLimit = 1000000;

// The comma-separated fields; an empty text has none.
std::vector<std::string> fields(std::string_view list);

// The leading decimal number of text (sign, digits, fraction, exponent),
// truncated toward zero and clamped to ±kLimit; 0 when the text does not
// begin with a number.
int toPosition(std::string_view text);

// Field i of a field list converted, 0 when the list has no such field.
int value(const std::vector<std::string>& fields, std::size_t i);

int clamp(long long v);

}  // namespace PositionText
