// The tab-separated texts that the copy menus of the result areas put on
// the clipboard, built from the results and a context of the window's
// settings at the moment an item is chosen. Values that depend on an
// ambient illuminant without a spectrum, or on a side that holds no
// spectrum under their condition, read "N.A.".
#pragma once
#include <array>
#include <string>
#include <vector>

#include "tools/mi/mi_model.h"

namespace MiCopy {

struct Context {
    std::string observer = "10";                         // "2" or "10"
    std::array<std::string, 2> illuminant{"A", "D50"};  // the two compared illuminants' codes
    std::array<bool, 2> unloaded{};                      // the illuminant is an "Amb-n" without a spectrum
    std::string ciiReference = "D65";                    // MI_illuminCII's text
    bool ciiReferenceUnloaded = false;
    std::string formula = "CIE94";                       // MI_DeltaSel's text
    int condition = 0;                                   // the highest selected, 0 when none
    std::string eol = "\n";
};

// "Illuminant-" before "A", "B", "C" and "E"; every other code unchanged.
std::string illuminantLabel(const std::string& code);
// The label with its first "Illuminant" shortened to "Ill".
std::string shortLabel(const std::string& label);
// The captions' form: "Ill-" before "A", "B", "C" and "E".
inline std::string captionLabel(const std::string& code) { return shortLabel(illuminantLabel(code)); }
// Two decimals without a digit before the mark below 1 (".61", "-.50").
std::string twoDecimals(double v, bool signedValue);

// "Copy MI (HunterLab) value": the bare number of the selected condition.
std::string hunterLabValue(const MiModel::Data& d, const Context& c);
// "Copy MI (HunterLab) values for M0, M1, and M2": five lines.
std::string hunterLabValues(const MiModel::Data& d, const Context& c);
// "Copy All Metamerism Index data" (the selected condition) and its
// M0, M1 and M2 form (three blocks separated by an empty line).
std::string allData(const MiModel::Data& d, const Context& c, bool allConditions);

// The DeltaE*/SMI areas: area 0 and 1 the difference under illuminant 1
// and 2, area 2 the MI (CIE15).
std::string smiValue(const MiModel::Data& d, const Context& c, int area);
std::string smiValues(const MiModel::Data& d, const Context& c, int area);
// "Copy DeltaE*/SMI data": L*a*b* of reference and sample (area 0 and 1)
// or of the reference and the corrected sample (area 2) with the difference.
std::string smiData(const MiModel::Data& d, const Context& c, int area, bool allConditions);
// The menu captions of area.
std::vector<std::string> smiCaptions(const Context& c, int area, bool allConditions);

// The L*a*b* areas (MI_data): 0 and 1 the reference under illuminant 1
// and 2, 2 and 3 the sample, 4 the corrected sample. Their DeltaE*/SMI
// texts are those of the matching DeltaE*/SMI area.
std::vector<std::string> dataCaptions(const Context& c, int area, bool allConditions, bool oppositeSideHasData);
// "Copy Reference data" and "Copy Sample data": one line of L*, a*, b*, or
// the M0, M1 and M2 table.
std::string sideData(const MiModel::Data& d, const Context& c, int area, bool allConditions);
inline int smiAreaOf(int dataArea) { return dataArea == 4 ? 2 : dataArea % 2; }

// The CII labels: label 2 x side + illuminant.
std::string ciiValue(const MiModel::Data& d, const Context& c, int label);
std::string ciiValues(const MiModel::Data& d, const Context& c, int label);
std::vector<std::string> ciiCaptions(const Context& c, int label, bool allConditions);

}  // namespace MiCopy
