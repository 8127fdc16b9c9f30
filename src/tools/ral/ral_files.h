// The RAL DESIGN tool's texts: the copy menu's items and texts, the
// measurement report and the CGATS.17 file of a batch conversion. Pure
// builders over the window's shown cells and a snapshot of what they need.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace RalFiles {

// ---- Copy menu ----
// The items offered on cell `index` (0-8) for the measured set; "-" is a
// separator. The lamp red (nothing shown) offers "(no data to copy)" alone.
std::vector<std::string> copyItems(int index, bool measurementShown, const std::string& measCond);
// The text an item copies from the nine cells' texts (empty for an unknown caption).
std::string copyText(const std::string& caption, const std::array<std::string, 9>& cells, const std::string& eol);

// ---- Measurement report ----
struct ReportInput {
    std::string version, date, time;     // the clock read once
    std::string instrument, serial;      // recorded with the measurement
    std::string measCond;                // RAL_MeasCond
    std::array<std::string, 9> cells;    // the shown texts of RALdata(0-8)
    std::array<std::array<double, 36>, 3> spectra{};
};
std::string report(const ReportInput& in, const std::string& eol);

// ---- CGATS.17 file of a batch conversion ----
struct Sample {
    std::string notation;              // Lab2RAL's text
    std::array<double, 3> lab{};       // L*, a*, b* (D65, 10°)
    std::array<std::string, 3> hlc;    // hue, lightness, chroma texts
};
struct BatchInput {
    std::string version, date, time;
    std::string fileName;                   // MeasFileNameNE
    int rowLength = 0;                      // SampleSet_RowLength
    std::string measCondTag, devCalStd;     // MeasCondTag, DEVCALSTD
    std::vector<long long> ids;             // Sample_IDarray (empty: 1..n)
    std::vector<std::string> names;         // Sample_NameArray (empty: no SAMPLE_REF)
    std::vector<Sample> samples;
};
std::string cgats(const BatchInput& in, const std::string& eol);

// The filter word of a measurement condition tag: "no", "D50", "UVcut",
// "multiple" or "Unknown".
std::string filterWord(const std::string& measCondTag);

}  // namespace RalFiles
