#include "tools/iso3664/iso3664_saved_state.h"

#include <cctype>

namespace ISO3664Model {

namespace {

std::string twoDigits(Integer v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// The number formed by the leading characters of a field (an optional sign
// and digits); 0 when it starts with none or lies beyond the text.
Integer fieldNumber(std::string_view packed, std::size_t start, std::size_t length) {
    if (start >= packed.size()) return 0;
    const std::string_view f = packed.substr(start, length);
    std::size_t i = 0;
    bool negative = false;
    if (i < f.size() && (f[i] == '-' || f[i] == '+')) negative = f[i++] == '-';
    Integer v = 0;
    for (; i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])); ++i) v = v * 10 + (f[i] - '0');
    return negative ? -v : v;
}

constexpr std::array<Integer, 3> kMenuSizes{kTargetRows.size(), kCRIRows.size(), kMIRows.size()};

}  // namespace

std::string packGUI(Integer testRow, const Grid<Integer, 4, 3>& viewSetting) {
    std::string s = std::to_string(testRow);
    for (std::size_t t = 0; t < 3; ++t)
        s += twoDigits(viewSetting[t][0]) + twoDigits(viewSetting[t][1]) + std::to_string(viewSetting[t][2]);
    return s + twoDigits(viewSetting[3][0]);
}

Grid<Integer, 4, 3> restoreGUI(std::string_view packed) {
    static constexpr std::array<std::size_t, 3> kOffset{1, 3, 5};  // from 0: 5i+2, 5i+4, 5i+6 counted from 1
    static constexpr std::array<std::size_t, 3> kLength{2, 2, 1};
    Grid<Integer, 4, 3> rows{};
    for (std::size_t t = 0; t < 4; ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t start = 5 * t + kOffset[k];
            if (t == 3 && k > 0) continue;  // the monitors keep only their target row
            Integer v = fieldNumber(packed, start, kLength[k]);
            if (v < 0 || v >= kMenuSizes[k]) v = fieldNumber(kDefaultGUI, start, kLength[k]);
            rows[t][k] = v;
        }
    }
    return rows;
}

}  // namespace ISO3664Model
