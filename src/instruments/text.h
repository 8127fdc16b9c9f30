// Text helpers of the instrument functions: letter-case-blind comparison and
// search, and the platform's line end.
#pragma once
#include <string>
#include <string_view>

namespace Instruments {

inline constexpr const char* EOL = "\n";  // the platform's line end

bool sameText(std::string_view a, std::string_view b);       // letter case ignored
bool containsText(std::string_view text, std::string_view part);  // letter case ignored

}  // namespace Instruments
