#include "instruments/text.h"

#include <algorithm>

#include "colour/codes.h"

namespace Instruments {
namespace {

// ASCII letter case, whatever the locale: the vendor utilities' names are ASCII.
bool sameChar(char a, char b) { return Colour::foldCase(a) == Colour::foldCase(b); }

}  // namespace

bool sameText(std::string_view a, std::string_view b) { return Colour::sameCode(a, b); }

bool containsText(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), sameChar) != text.end();
}

std::string hexText(std::uint64_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return out;
}

std::string errorOrigin(std::int64_t origin) { return origin == 0 ? "API" : "SYSTEM"; }

}  // namespace Instruments
