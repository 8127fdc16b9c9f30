// The Fluorescence Analysis Report: the header, the FI section of each side
// that holds data, the FMI section when both do and the spectra section,
// each opened by an empty line and a rule line. Built from the window's data
// in memory; the FI and FMI blocks are those of the copy texts.
#pragma once
#include <string>

#include "tools/rereradod/fc_model.h"

namespace FcReport {

struct Header {
    std::string version;     // the program's version string
    std::string date;        // YYYY-MM-DD
    std::string time;        // the local time of day
    std::string instrument;  // the instrument's display name
    std::string serial;      // Instrument_SN
    bool observer2 = true;   // "2 deg." selected
    std::string formula;     // the formula name as the menu shows it
};

// The whole report; every line ends with eol, the last one included.
std::string build(const FcModel::Data& d, const Header& h, const std::string& eol);

}  // namespace FcReport
