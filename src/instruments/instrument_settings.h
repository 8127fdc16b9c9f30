// The instrument settings that the instrument information window, the
// preferences window and the white-point calibration screens share: the
// i1Display Pro display types (menu row, stored value, measurement mode,
// monitor line), the measurement speed and adaptive measurement rows, the
// Spyder calibration matrices, and the CRT or PLASMA/CRT with FAST warning.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace InstrumentSettings {

// One i1Display Pro display type, row for row of the display-type menus.
struct DisplayType {
    const char* row;          // menu row text
    const char* stored;       // value of Prefi1D3_DisplayType
    std::int32_t mode;        // the instrument's measurement mode number
    const char* monitorLine;  // the line under the white-point heading
    const char* fastWarning;  // shown with the FAST speed; null: none
};
std::span<const DisplayType> displayTypes();  // "CRT", "LCD", "PLASMA/CRT (Burst mode)"
inline constexpr int kLcdRow = 1;
// The row of a measurement mode read from the instrument: 0, 1, 7 → 0, 1, 2; any other → LCD.
int displayTypeRowOfMode(std::uint32_t mode);
// The row of a stored value ("CRT", "LCD", "BURST", letter case ignored); -1 for any other.
int displayTypeRowOfStored(const std::string& stored);

// A menu row and the text value that it stores.
struct Choice {
    const char* row;
    const char* stored;
};
// Measurement speed of the i1Display Pro and the Spyder5 (PrefMeasurements).
std::span<const Choice> speedRows();     // "SLOW (more precise)" PRECISION, "FAST" SPEED
// Adaptive measurement of the i1Pro families (Prefi1Pro2_Adaptive, Prefi1Pro3_Adaptive).
std::span<const Choice> adaptiveRows();  // "YES (more precise)" YES, "NO (faster)" NO
// The speed row shown for a stored value: FAST for "SPEED", else SLOW.
int speedRowOfStored(const std::string& stored);
// The adaptive row shown for a stored value: YES for "YES", else NO.
int adaptiveRowOfStored(const std::string& stored);

// A Spyder calibration matrix: its menu row and the number its library takes.
struct Matrix {
    const char* row;
    int value;
};
enum class Spyder { Spyder5, SpyderX };
std::span<const Matrix> matrices(Spyder model);
// The row of a stored matrix number; -1 when no row has it.
int matrixRowOfValue(Spyder model, long long value);
// "(Cal. matrix : <row>)" for a stored number, empty when no row has it.
std::string matrixLine(Spyder model, long long value);

// The warning for a display-type row text shown beside a speed row text:
// the CRT or the PLASMA/CRT sentence with "FAST", else empty.
std::string fastWarning(const std::string& displayTypeRow, const std::string& speedRow);

}  // namespace InstrumentSettings
