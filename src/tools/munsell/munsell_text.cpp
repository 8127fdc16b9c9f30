#include "tools/munsell/munsell_text.h"

#include <algorithm>

#include "platform/number_text.h"
#include "tools/rgb/value_text.h"

namespace MunsellText {

namespace {

std::string trimLeft(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Hue-family names in the order a hue text is searched, with their index.
constexpr std::pair<const char*, int> kFind[] = {{"YR", 1}, {"GY", 3}, {"BG", 5}, {"PB", 7}, {"RP", 9}, {"R", 0},
                                                 {"Y", 2},  {"G", 4},  {"B", 6},  {"P", 8},  {"N", 10}};

}  // namespace

std::string customFormat(double x, int digits) { return digits == 3 ? RgbValueText::display(x) : std::string(); }

std::string tabbed(const std::array<std::string, 3>& t) { return trimLeft(t[0] + "\t" + t[1] + "\t" + t[2]); }

std::string parenthesised(const std::array<std::string, 3>& t) {
    return trimLeft("(" + t[0] + ", " + t[1] + ", " + t[2] + ")");
}

std::string labCopyValue(const std::string& text, char separator) {
    if (text.empty() || text.back() != separator) return text;
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), separator), out.end());
    return out;
}

std::string resultTabbed(const std::array<std::string, 3>& hvc) {
    std::string chroma = hvc[2];
    const auto at = chroma.find("/ ");
    if (at != std::string::npos) chroma.erase(at, 2);
    return trimLeft(hvc[0] + "\t" + hvc[1] + "\t" + chroma);
}

std::string resultString(const std::array<std::string, 3>& hvc) {
    std::string chroma = hvc[2];
    chroma.erase(std::remove(chroma.begin(), chroma.end(), ' '), chroma.end());
    return trimLeft(hvc[0] + " " + hvc[1] + chroma);
}

std::string inputTabbed(const std::array<std::string, 3>& hvc, const std::string& family) {
    return hvc[0] + family + "\t" + hvc[1] + "\t" + hvc[2];
}

std::string inputString(const std::array<std::string, 3>& hvc, const std::string& family) {
    return hvc[0] + family + " " + hvc[1] + "/" + hvc[2];
}

HueReading readHue(const std::string& hueText, char separator) {
    HueReading r;
    for (const auto& [name, index] : kFind) {
        const auto at = hueText.find(name);
        if (at == std::string::npos) continue;
        r.family = index;
        if (index != 10) {
            std::string rest = hueText;
            rest.erase(at, std::char_traits<char>::length(name));
            r.number = Text::toNumber(rest, separator);
        }
        return r;
    }
    return r;
}

}  // namespace MunsellText
