// The rows of the "Instrument" tab's menus as the preferences window uses
// them: each row's text and the value it stores, the row shown for a stored
// value, and the CRT or PLASMA/CRT with FAST warning.
#pragma once
#include <string>
#include <vector>

namespace InstrumentRows {

struct Row {
    std::string text;
    std::string stored;
};

std::vector<Row> displayTypes();  // i1Display Pro: "CRT", "LCD", "PLASMA/CRT (Burst mode)"
std::vector<Row> speeds();        // "SLOW (more precise)", "FAST"
std::vector<Row> adaptive();      // "YES (more precise)", "NO (faster)"

// The row shown for a stored value; any other value: LCD, SLOW, NO.
int displayTypeRow(const std::string& stored);
int speedRow(const std::string& stored);
int adaptiveRow(const std::string& stored);

// The warning for the rows the two menus show, or the empty text.
std::string fastWarning(const std::string& displayTypeRow, const std::string& speedRow);

}  // namespace InstrumentRows
