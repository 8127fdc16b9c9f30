// The pure rules of a reading into a side of the RGB vs RGB window: the
// instrument's set-up texts for the side's mode and condition, the
// illumination under which a reflectance reading is made, whether a
// colorimeter's display white-point calibration is due, the colorimeters'
// timings, and the rows of the measurement-mode menu. Free of widgets, so
// the measure and calibrate roads and the menus share them.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace RgbMeasure {

// Mode and condition texts for the instrument (a launcher row name, as
// PrefInstrument), the connected device's own name, its UV-filter flag ("1"
// or not), the side's mode text and its condition (0 M0, 1 M1, 2 M2, -1 none).
struct SetupTexts {
    std::string mode;
    std::string condition = "N.A.";
};
SetupTexts setupTexts(const std::string& instrument, const std::string& deviceName, const std::string& uvFilter,
                      const std::string& modeText, int condition);

// Whether a mode text is a reflectance mode ("ReflectanceSpot", "DualReflectanceSpot").
bool isReflectance(const std::string& mode);

// Whites of the illuminant table that a reflectance reading cannot be made
// under (ACES, DCI P3 Th., custom) unless the side shows D50 values.
bool reflectanceRefused(const std::string& mode, long long whiteRow, bool d50);

// The illumination text: "D50" with the side's D50 box, else by the white
// row for reflectance (E measured under D65), "Emission" for light.
std::string illumination(const std::string& mode, long long whiteRow, bool d50);

// i1_measureMode of a set-up mode text; -1 for a text not in the table.
int measureModeOf(const std::string& mode);

// Due when required, never calibrated, or strictly more than 1800 s ago.
using Clock = std::chrono::system_clock;
// The wall clock of the calibration dates; tests replace it (empty: system clock).
Clock::time_point now();
void setClock(std::function<Clock::time_point()> clock);
bool colorimeterCalibrationDue(bool required, const std::optional<Clock::time_point>& last, Clock::time_point now);

// i1Display Pro time in seconds and Spyder5 precision argument.
double i1d3Time(const std::string& measurements, const std::string& displayType);
int spyder5Precision(const std::string& measurements);

// Rows of the measurement-mode menu for a device name, and its default row.
struct ModeRows {
    std::vector<std::string> rows;
    std::string defaultRow;
};
ModeRows modeRows(const std::string& deviceName);

}  // namespace RgbMeasure
