// The metamerism report: a plain-text report of what the window holds (the
// data sources and settings, one block per reported measurement condition
// with its colour and CII tables, the spectra, and the ambient illuminants
// in use), built from a snapshot with the date, time and version injected.
// Numbers use the system's decimal mark; a value that depends on an
// ambient illuminant without a spectrum reads "N.A.".
#pragma once
#include <array>
#include <string>

#include "tools/mi/mi_model.h"

namespace MiReport {

struct Snapshot {
    std::string version, date, time;
    std::array<bool, 2> present{};            // data lamp not red
    bool conditionsEnabled = true;            // MeasCondButton 0 enabled
    std::array<bool, 3> conditionSelected{};  // MeasCondButton values
    std::array<std::string, 2> illuminant{"A", "D50"};
    std::string ciiReference = "D65";
    std::string formula = "CIE94";
    bool observer2 = false;
    std::string cat;  // PrefRGBvsRGB_CAT
    // Per ambient slot: a spectrum held, its file-name label and whether the
    // label names the file that holds it (drawn green).
    std::array<bool, 2> ambientLoaded{};
    std::array<std::string, 2> ambientLabel{"(Not loaded)", "(Not loaded)"};
    std::array<bool, 2> ambientLabelIsFile{};
    std::array<std::array<double, 3>, 2> ambientXYZ2{}, ambientXYZ10{};
    std::array<std::array<double, 36>, 2> ambientSpectrum{};
    MiModel::Data data;
};

// The conditions reported: with the condition buttons enabled those under
// which a present side holds a spectrum, else the selected one.
std::array<bool, 3> reportedConditions(const Snapshot& s);
std::string build(const Snapshot& s, const std::string& eol);

}  // namespace MiReport
