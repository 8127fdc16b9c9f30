#include "dialogs/options/instrument_rows.h"

namespace InstrumentRows {

std::vector<Row> displayTypes() { return {{"CRT", "CRT"}, {"LCD", "LCD"}, {"PLASMA/CRT (Burst mode)", "BURST"}}; }
std::vector<Row> speeds() { return {{"SLOW (more precise)", "PRECISION"}, {"FAST", "SPEED"}}; }
std::vector<Row> adaptive() { return {{"YES (more precise)", "YES"}, {"NO (faster)", "NO"}}; }

int displayTypeRow(const std::string& stored) {
    const auto rows = displayTypes();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].stored == stored) return int(i);
    return 1;
}

int speedRow(const std::string& stored) { return stored == "SPEED" ? 1 : 0; }
int adaptiveRow(const std::string& stored) { return stored == "YES" ? 0 : 1; }

std::string fastWarning(const std::string& displayTypeRow, const std::string& speedRow) {
    if (speedRow != "FAST") return {};
    if (displayTypeRow == "CRT")
        return "It is not recommended to measure a CRT display with the i1Display Pro and a FAST 'Measurement speed'!";
    if (displayTypeRow == "PLASMA/CRT (Burst mode)")
        return "It is not recommended to measure a PLASMA/CRT display with the i1Display Pro and a FAST 'Measurement "
               "speed'!";
    return {};
}

}  // namespace InstrumentRows
