#include "instruments/instrument_settings.h"

#include <array>

#include "instruments/text.h"

namespace InstrumentSettings {
namespace {

constexpr std::array<DisplayType, 3> kDisplayTypes{{
    {"CRT", "CRT", 0, "(CRT MONITOR)",
     "It is not recommended to measure a CRT display with the i1Display Pro and a FAST 'Measurement speed'!"},
    {"LCD", "LCD", 1, "(LCD MONITOR)", nullptr},
    {"PLASMA/CRT (Burst mode)", "BURST", 7, "(PLASMA/CRT MONITOR - Burst mode)",
     "It is not recommended to measure a PLASMA/CRT display with the i1Display Pro and a FAST 'Measurement speed'!"},
}};

constexpr std::array<Choice, 2> kSpeed{{{"SLOW (more precise)", "PRECISION"}, {"FAST", "SPEED"}}};
constexpr std::array<Choice, 2> kAdaptive{{{"YES (more precise)", "YES"}, {"NO (faster)", "NO"}}};

constexpr std::array<Matrix, 4> kSpyder5{{{"Any monitor", 2},
                                          {"Wide gamut LCD w/CCFL backlight", 4},
                                          {"Wide gamut LCD w/RGB LED backlight", 6},
                                          {"Wide gamut LCD w/CCFL2 backlight", 7}}};
constexpr std::array<Matrix, 4> kSpyderX{
    {{"Any monitor", 0}, {"Standard gamut LED", 1}, {"Wide gamut LED", 2}, {"GB LED", 3}}};

}  // namespace

std::span<const DisplayType> displayTypes() { return kDisplayTypes; }

int displayTypeRowOfMode(std::uint32_t mode) {
    for (std::size_t i = 0; i < kDisplayTypes.size(); ++i)
        if (std::uint32_t(kDisplayTypes[i].mode) == mode) return int(i);
    return kLcdRow;
}

int displayTypeRowOfStored(const std::string& stored) {
    for (std::size_t i = 0; i < kDisplayTypes.size(); ++i)
        if (Instruments::sameText(stored, kDisplayTypes[i].stored)) return int(i);
    return -1;
}

std::span<const Choice> speedRows() { return kSpeed; }
std::span<const Choice> adaptiveRows() { return kAdaptive; }
int speedRowOfStored(const std::string& stored) { return Instruments::sameText(stored, "SPEED") ? 1 : 0; }
int adaptiveRowOfStored(const std::string& stored) { return Instruments::sameText(stored, "YES") ? 0 : 1; }

std::span<const Matrix> matrices(Spyder model) {
    if (model == Spyder::Spyder5) return kSpyder5;
    return kSpyderX;
}

int matrixRowOfValue(Spyder model, long long value) {
    const auto rows = matrices(model);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].value == value) return int(i);
    return -1;
}

std::string matrixLine(Spyder model, long long value) {
    const int row = matrixRowOfValue(model, value);
    return row < 0 ? std::string() : std::string("(Cal. matrix : ") + matrices(model)[row].row + ")";
}

std::string fastWarning(const std::string& displayTypeRow, const std::string& speedRow) {
    if (speedRow != kSpeed[1].row) return {};
    for (const DisplayType& t : kDisplayTypes)
        if (t.fastWarning && displayTypeRow == t.row) return t.fastWarning;
    return {};
}

}  // namespace InstrumentSettings
