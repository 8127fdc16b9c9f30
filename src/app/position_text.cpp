#include "app/position_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace PositionText {

std::vector<std::string> fields(std::string_view list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        out.emplace_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

int clamp(long long v) {
    if (v > kLimit) return static_cast<int>(kLimit);
    if (v < -kLimit) return static_cast<int>(-kLimit);
    return static_cast<int>(v);
}

int toPosition(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t begin = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    // The program runs with the C numeric locale, so strtod reads a dot.
    const std::string number(text.substr(begin, i - begin));
    const double v = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(v)) return v < 0 ? clamp(-kLimit - 1) : clamp(kLimit + 1);
    const double t = std::trunc(v);
    if (t >= static_cast<double>(kLimit)) return static_cast<int>(kLimit);
    if (t <= -static_cast<double>(kLimit)) return static_cast<int>(-kLimit);
    return static_cast<int>(t);
}

int value(const std::vector<std::string>& list, std::size_t i) {
    return i < list.size() ? toPosition(list[i]) : 0;
}

}  // namespace PositionText
