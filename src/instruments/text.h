// Text helpers of the instrument functions: letter-case-blind comparison and
// search, the platform's line end and the parts of the vendor error texts.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Instruments {

inline constexpr const char* EOL = "\n";  // the platform's line end

bool sameText(std::string_view a, std::string_view b);       // letter case ignored
bool containsText(std::string_view text, std::string_view part);  // letter case ignored

// Upper-case hexadecimal without prefix or leading zeros ("Error Code: ...").
std::string hexText(std::uint64_t value);
// The "Error Origin" of a Datacolor error: "API" for origin 0, else "SYSTEM".
std::string errorOrigin(std::int64_t origin);

}  // namespace Instruments
