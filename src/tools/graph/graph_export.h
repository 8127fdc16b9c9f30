// The Graph data file: S1, S2 and the spectrum-math result or reference
// illuminant as one CGATS.17 text, built from a snapshot of the window on the
// shared writer frame. Pure: the window takes the snapshot, the shared report
// save writes the text.
#pragma once
#include <array>
#include <string>

#include "state/types.h"
#include "tools/graph/graph_model.h"

namespace GraphExport {

using GlobalVariables::Integer;

// What the export reads of the window and the instrument globals.
struct Snapshot {
    std::array<std::string, 2> titles;  // GraphText(0), GraphText(1)
    std::array<std::string, 2> names;   // GraphSampleName(0), (1)
    int mathChoice = 0;                 // the selected graphMath row
    std::string referenceName;          // GraphData(5)
    int spaceRow = 0;                   // GraphList row
    bool twoDegrees = true;             // GraphObserver(0)
    std::string illuminant = "D50";     // Graph_illSel text
    std::string instrumentInternal, prefInstrument, serialNumber, uvFilter;
    double emissionLumCal = 0;
    Integer emissionCCT = 0;
    std::string version;
    std::string date, time;  // "YYYY-MM-DD" and the long local time
    std::array<double, 3> phot{};
    std::array<Integer, 3> cct{};
    std::array<Integer, 2> cri{};
    std::array<std::string, 2> criRef;
    std::array<std::array<double, 3>, 9> space{};
    std::array<std::array<double, GraphModel::kPoints>, GraphModel::kRows> spectra{};
};

// Whether either title holds a sample (the export's empty test).
bool hasData(const Snapshot& s);

// The file text; lineEnd joins every line, the last one included.
std::string build(const Snapshot& s, const std::string& lineEnd = "\n");

// Number texts of the file.
std::string photometricText(double v);  // "0.00", "0.0", "0" by size
std::string colourText(double v);       // four significant digits up to 1000
std::string filterWord(const std::string& internal, const std::string& uvFilter, const std::string& title);

}  // namespace GraphExport
