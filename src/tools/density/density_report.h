// The Density Report: a text file with the header (version, date, time,
// instrument, filter, density standard, measurement condition) and, for the
// current test or for every test with data, the reference, paper, average
// and every complete measurement of the test. One builder serves the
// M0/M1/M2 set and the M3 set; the window supplies the header values.
// Built whole in memory, "\n" line ends, no trailing text after the last line.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "tools/density/density_data.h"

namespace DensityReport {

using GlobalVariables::Integer;

enum class Scope { All, Current };

struct Header {
    std::string version;
    std::string date;  // YYYY-MM-DD
    std::string time;  // the long time of the system locale
    std::string instrument;
    std::string serial;
    std::optional<std::string> filter;  // the "Instrument filter: " line when present
    std::string status;                 // the density status popup's text
    std::string condition;              // "M0", "M1", "M2", "M3" or ""
};

// The window's settings the sections read.
struct Settings {
    Integer test = 0;                // the current test
    // Each test's own white base "Absolute" (else "Paper"), whatever test is current.
    std::array<bool, 5> absolute{true, true, true, true, true};
    std::array<Integer, 5> formula{};  // each test's own formula choice
    double nFactor = 1.7;
};

// The condition tag of the M0/M1/M2 set: "M" and the selected button 0-2, or "".
std::string conditionTag(const std::array<bool, 3>& selected);
// The filter line of the M0/M1/M2 report: present for the i1Pro and
// i1Pro 2 only, "UVcut" for "1", "no" for "0", else empty.
std::optional<std::string> filterWord(const std::string& deviceName, const std::string& uvFilter);
// The formula names of the dot / tone and trap tests; "" for another index.
std::string formulaName(Integer test, Integer formula);

// The scope question and its explanation.
std::string scopeQuestion(const std::string& condition, const std::string& testName);
std::string scopeExplanation();
inline constexpr const char* kNoData = "There is no data to export!\nPlease acquire at least one data set.";
// The proposed file name: "Density_Report-" and the condition tag.
std::string fileName(const std::string& condition);

// Whether the scope holds a complete measurement.
bool hasData(const DensityData::DensityDataSet& set, Scope scope, Integer test);

// The whole report.
std::string build(const DensityData::DensityDataSet& set, const Header& header, Scope scope, const Settings& settings);

}  // namespace DensityReport
