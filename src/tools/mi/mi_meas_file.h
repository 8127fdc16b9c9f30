// The MI measurement file: a CGATS.17 text with the reference and sample
// spectra, one row per present side and saved condition, built from a
// snapshot of the window so that it can be checked without widgets. The
// instrument of each side (or its source file) goes into the header.
#pragma once
#include <array>
#include <string>

#include "tools/mi/mi_model.h"

namespace MiMeasFile {

struct Snapshot {
    std::array<bool, 2> present{};               // data lamp not red
    bool conditionsEnabled = true;               // MeasCondButton 0 enabled
    std::array<bool, 3> conditionSelected{};     // MeasCondButton values
    std::array<std::array<MiModel::Spectrum36, 3>, 2> spectrum{};
    std::array<std::string, 2> instrument, serial, fileName;
    std::string version, date, time;
};

struct Conditions {
    std::array<bool, 3> flags{};
    int count = 0;      // the conditions written
    std::string text;   // "M0", "M1M2", ...
    std::string filter; // "no", "D50", "UVcut", "multiple" or empty
};

// With the condition buttons enabled, every condition under which a present
// side holds a spectrum; else the selected button's condition.
Conditions chooseConditions(const Snapshot& s);
// "XRGA" for "i1Pro / i1Pro 2 (XRGA)", "GMDI" for any other name.
std::string calibrationStandard(const std::string& instrument);
// A value with the pattern "-#.000000" and "." as the mark: .052300, -.001200.
std::string spectralValue(double v);
// The whole file; the caller has checked that a side is present and that a
// condition is saved.
std::string build(const Snapshot& s, const Conditions& c, const std::string& eol);

}  // namespace MiMeasFile
