// The 135 keys of the preferences file as one table: key text, property,
// kind of value and what a missing or malformed value gives. The writer
// walks it in order; the reader looks each key up in the same order.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "state/types.h"

namespace Prefs {

using GlobalVariables::Integer;

enum class Kind {
    Text,        // the text, quotes escaped on writing
    Integer,     // decimal digits; read as a number, cut toward zero
    Double,      // shortest round-trip number
    Triple,      // 3 Doubles joined by Tab
    IntTriple,   // 3 Integers joined by Tab
    Primaries,   // x, y of the three primaries (6 fields); z = 1 - x - y
    Gamma,       // 5 Doubles joined by Tab
    WhitePoint,  // x, y (2 fields); z = 1 - x - y
    Spectrum,    // 36 Doubles joined by Tab, empty unless the array has 36
};

// What a missing key gives; for the array kinds also a value with the wrong
// number of fields or a field that is not a finite number. Keep leaves the
// property as it was.
enum class Fallback { Keep, Random, Fixed };

// The values that a Double key's property takes in use. The reader stores a
// finite number as read, also outside the range; an infinite one becomes the
// range's nearer end. An Integer key read outside its range takes the low end.
struct Range {
    double low;
    double high;
};

using Property = std::variant<std::string*, Integer*, double*, std::array<double, 3>*, std::array<Integer, 3>*,
                              GlobalVariables::Mat3*, std::array<double, 5>*, std::vector<double>*>;

struct PrefKey {
    std::string_view key;
    Property property;
    Kind kind;
    Fallback fallback = Fallback::Keep;
    std::array<double, 3> fixed{};  // Fixed: the values (an Integer takes element 0)
    std::optional<Range> range{};   // Double and Integer keys
};

// The keys in file order, 135 entries.
const std::vector<PrefKey>& keyRegistry();

// Every setting back to the value it holds as the program starts (taken
// while the program's statics are made, before anything assigns one).
void restoreInitialValues();

}  // namespace Prefs
