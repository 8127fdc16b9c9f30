// Comparison of codes and names (illuminant codes, formula and method names):
// whole texts, without regard to ASCII letter case.
#pragma once
#include <string_view>

namespace Colour {

// An ASCII capital as its small letter; every other byte as it is. Not the
// C library's tolower, which follows LC_CTYPE (a Turkish "I" is no "i").
inline constexpr char foldCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

inline bool sameCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    return true;
}

}  // namespace Colour
