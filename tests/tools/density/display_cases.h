// The result display's cases: one stored data set (measurement #3, the
// average and the reference of every test) and a table of option and state
// combinations with the list rows and result texts they show. Run by the
// display's own test on a data set and by the window's test on each of its
// two data sets. A list row reads "column 1|column 2|column 3|column 4";
// "~" marks a cell or text the display leaves alone.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "tools/density/density_data.h"
#include "tools/density/density_display.h"

namespace DisplayCases {

using DensityData::DensityDataSet;

inline constexpr int kMeas = 2;  // the shown measurement, "#3"

// The stored values; `scale` 1 gives the table's values, another scale a
// data set whose every text differs (for the set the display must not read).
inline void load(DensityDataSet& s, double scale = 1) {
    auto row = [scale](std::array<double, 5>& a, std::array<double, 4> v, double ch) {
        for (int c = 0; c < 4; ++c) a[c] = v[c] * scale;
        a[4] = ch;
    };
    s.paper = {0.07 * scale, 0.08 * scale, 0.09 * scale, 0.10 * scale};
    // Reflection density.
    row(s.densAbs[kMeas], {1.42, 0.07, -0.02, 1.5}, 3);
    row(s.densRel[kMeas], {1.35, -0.01, -0.11, 1.40}, 2);
    row(s.densAbs[5], {1.30, 0.60, 0.20, 1.10}, 0);
    row(s.densRel[5], {1.23, 0.52, 0.11, 1.00}, 1);
    row(s.densAbs[6], {1.38, 1.05, 0.30, 1.45}, 3);
    row(s.densRel[6], {1.31, 0.97, 0.21, 1.35}, 3);
    // Dot area: solid, tint, dot area; SCTV wavelength and tone value.
    row(s.DAin[kMeas][0], {0.15, 0.25, 1.45, 0.05}, 2);
    row(s.DAin[kMeas][1], {0.10, 0.12, 0.62, 0.04}, 2);
    row(s.DAout[kMeas], {42.5, 99.94, 99.95, -0.8}, 2);
    s.DAoutSCTV[kMeas] = {570, 48.3 * scale};
    row(s.DAin[5][0], {0.14, 0.24, 1.40, 0.06}, 2);
    row(s.DAin[5][1], {0.09, 0.11, 0.60, 0.05}, 2);
    row(s.DAout[5], {41.0, 50.0, 100.0, 0.4}, 1);
    s.DAoutSCTV[5] = {560, 100 * scale};
    row(s.DAin[6][0], {1.38, 0.20, 1.30, 0.05}, 0);
    row(s.DAin[6][1], {0.09, 0.11, 0.58, 0.03}, 0);
    row(s.DAout[6], {40.1, 100, 99.9, 0}, 0);
    s.DAoutSCTV[6] = {560, 47.9 * scale};
    // Trap: over-print, second ink, first ink.
    row(s.TRAPin[kMeas][0], {1.20, 1.30, 0.10, 0.05}, 1);
    row(s.TRAPin[kMeas][1], {0.10, 1.40, 0.05, 0.02}, 1);
    row(s.TRAPin[kMeas][2], {1.35, 0.15, 0.05, 0.02}, 0);
    s.TRAPout[kMeas] = 85.3 * scale;
    s.TRAPoutStr[kMeas] = scale == 1 ? "M/C blue" : "C/M blue";
    s.TRAPin[5] = s.TRAPin[kMeas];
    s.TRAPout[5] = 99.95 * scale;
    s.TRAPoutStr[5] = s.TRAPoutStr[kMeas];
    row(s.TRAPin[6][0], {1.18, 1.28, 0.11, 0.06}, 1);
    row(s.TRAPin[6][1], {0.11, 1.38, 0.06, 0.03}, 1);
    row(s.TRAPin[6][2], {1.33, 0.16, 0.06, 0.03}, 0);
    s.TRAPout[6] = 82.1 * scale;
    s.TRAPoutStr[6] = s.TRAPoutStr[kMeas];
    // Print contrast: solid, tint, contrast.
    row(s.PCin[kMeas][0], {1.40, 0.30, 0.10, 0.05}, 0);
    row(s.PCin[kMeas][1], {0.90, 0.20, 0.08, 0.04}, 0);
    row(s.PCout[kMeas], {35.7, 33.3, 150.2, -120}, 0);
    row(s.PCin[5][0], {1.30, 0.28, 0.12, 0.07}, 0);
    row(s.PCin[5][1], {0.85, 0.19, 0.07, 0.05}, 0);
    row(s.PCout[5], {34.6, 32.1, 41.7, 28.6}, 3);
    row(s.PCin[6][0], {1.41, 0.31, 0.11, 0.06}, 0);
    row(s.PCin[6][1], {0.88, 0.21, 0.09, 0.05}, 0);
    row(s.PCout[6], {38.1, 99.94, 100, -3}, 0);
    // Hue error, greyness, saturation.
    row(s.HGSin[kMeas], {0.10, 1.20, 0.30, 0.05}, 1);
    s.HGSout[kMeas] = {45.67 * scale, 12.34 * scale, 1.2 * scale};
    s.HGSrank[kMeas] = {"Low", "High", "Mid", "n.a."};
    s.HGSoutStr[kMeas] = "M -> Y";
    s.HGSin[5] = s.HGSin[kMeas];
    s.HGSout[5] = s.HGSout[kMeas];
    s.HGSrank[5] = s.HGSrank[kMeas];
    s.HGSoutStr[5] = s.HGSoutStr[kMeas];
    row(s.HGSin[6], {0.11, 1.23, 0.31, 0.06}, 1);
    s.HGSout[6] = {100 * scale, 12.0 * scale, 1.1 * scale};
    s.HGSrank[6] = s.HGSrank[kMeas];
    s.HGSoutStr[6] = "M -> Y";
}

// The references: the case's test holds one grabbed under "Paper", under
// "Absolute", or none; every other test holds one grabbed under "Absolute",
// so a suffix that read another test's paper reference would show.
enum class Ref { Off, None, Paper, Absolute };

struct Case {
    const char* name;
    int test;
    const char* view;  // "all", "one" (automatic) or "man-" and C, M, Y, K or "none"
    const char* base;  // "Abs", "Paper" or "none"
    bool paper;        // paper measured
    bool avg;
    Ref ref;                 // Off: "Show (Ref.)" unticked
    const char* flags;       // flags set for measurement #3 of the test
    int formula;             // list index of the formula popup
    std::array<const char*, 4> rows;
    std::array<const char*, 4> texts;
    int channel;
    bool green;
};

// Applies the case's state to a data set loaded by load().
inline void prepare(DensityDataSet& s, const Case& c) {
    s.PAPERmeasured = c.paper;
    for (int t = 0; t < 5; ++t) {
        s.testStatus[t] = {};
        s.RefGrabStatus[t] = t != c.test || c.ref == Ref::Paper || c.ref == Ref::Absolute;
        const bool absolute = t != c.test || c.ref != Ref::Paper;
        for (int i = 0; i < 4; ++i) s.paperRef[t][i] = absolute ? -1.0 : (t == 1 ? 0.08 : 0.06) + 0.01 * i;
    }
    if (c.ref == Ref::Absolute && c.test == 0) s.densRel[6].fill(-1.0);
    for (const char* f = c.flags; *f; ++f) s.testStatus[c.test][kMeas][*f - '0'] = true;
}

inline DensityDisplay::Options options(const Case& c) {
    DensityDisplay::Options o;
    o.test = c.test;
    o.meas = kMeas;
    o.showAvg = c.avg;
    o.showRef = c.ref != Ref::Off;
    const std::string view = c.view;
    o.autoChannel = view.rfind("man-", 0) != 0;
    o.showAll = view == "all";
    const std::string letters = "CMYK";
    if (!o.autoChannel && view != "man-none") o.manual[letters.find(view[4])] = true;
    o.absolute = std::string(c.base) == "Abs";
    o.paperBase = std::string(c.base) == "Paper";
    o.formula = c.formula;
    o.densityValid = std::string(c.flags).find('3') != std::string::npos;
    return o;
}

using R = Ref;
inline const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
    // ---- Reflection density ----
    {"absolute white base, complete", 0, "all", "Abs", true, false, R::Off, "03", 0,
     {"n.a.|1.42|n.a.|~", "n.a.|.07|n.a.|~", "n.a.|-.02|n.a.|~", "n.a.|1.50|n.a.|~"}, {"~", "~", "~", "~"}, 3, true},
    {"paper base, incomplete, reference", 0, "all", "Paper", true, false, R::Paper, "", 0,
     {".07 (.06)|... (1.38)|... (1.31)|~", ".08 (.07)|... (1.05)|... (.97)|~", ".09 (.08)|... (.30)|... (.21)|~",
      ".10 (.09)|... (1.45)|... (1.35)|~"}, {"~", "~", "~", "~"}, 2, false},
    {"reference grabbed under Absolute", 0, "all", "Abs", true, false, R::Absolute, "03", 0,
     {"n.a. (n.a.)|1.42 (1.38)|n.a. (n.a.)|~", "n.a. (n.a.)|.07 (1.05)|n.a. (n.a.)|~",
      "n.a. (n.a.)|-.02 (.30)|n.a. (n.a.)|~", "n.a. (n.a.)|1.50 (1.45)|n.a. (n.a.)|~"}, {"~", "~", "~", "~"}, 3, true},
    {"paper reference shown under Absolute", 0, "all", "Abs", true, false, R::Paper, "03", 0,
     {"n.a. (.06)|1.42 (1.38)|n.a. (1.31)|~", "n.a. (.07)|.07 (1.05)|n.a. (.97)|~", "n.a. (.08)|-.02 (.30)|n.a. (.21)|~",
      "n.a. (.09)|1.50 (1.45)|n.a. (1.35)|~"}, {"~", "~", "~", "~"}, 3, true},
    {"average, one channel, paper not measured", 0, "one", "Paper", false, true, R::Off, "", 0,
     {"|||~", "...|.60|...|~", "|||~", "|||~"}, {"~", "~", "~", "~"}, 1, true},
    {"average under the paper base", 0, "all", "Paper", true, true, R::Off, "", 0,
     {".07|1.30|1.23|~", ".08|.60|.52|~", ".09|.20|.11|~", ".10|1.10|1.00|~"}, {"~", "~", "~", "~"}, 1, true},
    {"manual, no channel chosen, no reference held", 0, "man-none", "Abs", true, false, R::None, "03", 0,
     {"n.a.|1.42|n.a.|~", "|||~", "|||~", "|||~"}, {"~", "~", "~", "~"}, 0, true},
    // ---- Dot area ----
    {"Murray-Davies, complete, reference", 1, "all", "Paper", true, false, R::Paper, "013", 0,
     {".07 (.08)|.15 (1.38)|.10 (.09)|42.5% (40.1%)", ".08 (.09)|.25 (.20)|.12 (.11)|99.9% (100%)",
      ".09 (.10)|1.45 (1.30)|.62 (.58)|100% (99.9%)", ".10 (.11)|.05 (.05)|.04 (.03)|-.8% (.0%)"},
     {"~", "~", "~", "~"}, 2, true},
    {"SCTV with the reference's own channel", 1, "all", "Paper", true, false, R::Paper, "013", 2,
     {".09 (.08C)|1.45 (1.38C)|570nm (560nm)|48.3% (47.9%)", "|||", "|||", "|||"}, {"~", "~", "~", "~"}, 2, true},
    {"SCTV average", 1, "all", "Paper", true, true, R::Off, "", 2,
     {".08|.24|560nm|100.0%", "|||", "|||", "|||"}, {"~", "~", "~", "~"}, 1, true},
    {"only the solid measured", 1, "all", "Paper", true, false, R::Off, "0", 1,
     {".07|.15|...|...", ".08|.25|...|...", ".09|1.45|...|...", ".10|.05|...|..."}, {"~", "~", "~", "~"}, 2, true},
    {"only the tint measured, one channel", 1, "one", "Paper", true, false, R::Off, "1", 0,
     {"|||", "|||", ".09|...|.62|...", "|||"}, {"~", "~", "~", "~"}, 2, false},
    {"manual K under Absolute, reference under Absolute", 1, "man-K", "Abs", true, false, R::Absolute, "013", 0,
     {"|||", "|||", "|||", "n.a. (n.a.)|.05 (.05)|.04 (.03)|-.8% (.0%)"}, {"~", "~", "~", "~"}, 3, true},
    {"automatic one channel under Absolute", 1, "one", "Abs", true, false, R::Off, "013", 0,
     {"|||", "|||", "...|1.45|.62|100%", "|||"}, {"~", "~", "~", "~"}, 2, true},
    {"no formula chosen", 1, "all", "Paper", true, false, R::Off, "013", -1,
     {"|||", "|||", "|||", "|||"}, {"~", "~", "~", "~"}, 2, true},
    // ---- Trap ----
    {"trap complete, reference", 2, "all", "Paper", true, false, R::Paper, "0123", 0,
     {".07 (.06)|1.20 (1.18)|.10 (.11)|1.35 (1.33)", ".08 (.07)|1.30 (1.28)|1.40 (1.38)|.15 (.16)",
      ".09 (.08)|.10 (.11)|.05 (.06)|.05 (.06)", ".10 (.09)|.05 (.06)|.02 (.03)|.02 (.03)"},
     {"85.3%  (82.1%)", "M/C blue  (M/C blue)", "~", "~"}, 1, true},
    {"over-print and first ink only", 2, "all", "Paper", false, false, R::Off, "02", 0,
     {"...|1.20|...|1.35", "...|1.30|...|.15", "...|.10|...|.05", "...|.05|...|.02"}, {"...", "...", "~", "~"}, 1, false},
    {"second ink only, Absolute and its reference", 2, "all", "Abs", true, false, R::Absolute, "1", 0,
     {"n.a. (n.a.)|... (1.18)|.10 (.11)|... (1.33)", "n.a. (n.a.)|... (1.28)|1.40 (1.38)|... (.16)",
      "n.a. (n.a.)|... (.11)|.05 (.06)|... (.06)", "n.a. (n.a.)|... (.06)|.02 (.03)|... (.03)"},
     {"...  (82.1%)", "...  (M/C blue)", "~", "~"}, 1, true},
    {"trap average", 2, "all", "Paper", true, true, R::Off, "", 0,
     {".07|1.20|.10|1.35", ".08|1.30|1.40|.15", ".09|.10|.05|.05", ".10|.05|.02|.02"}, {"100%", "M/C blue", "~", "~"}, 1,
     true},
    // ---- Print contrast ----
    {"print contrast complete, own reference", 3, "all", "Paper", true, false, R::Paper, "013", 0,
     {".07 (.06)|1.40 (1.41)|.90 (.88)|35.7% (38.1%)", ".08 (.07)|.30 (.31)|.20 (.21)|33.3% (99.9%)",
      ".09 (.08)|.10 (.11)|.08 (.09)|150% (100%)", ".10 (.09)|.05 (.06)|.04 (.05)|-120% (-3.0%)"},
     {"~", "~", "~", "~"}, 0, true},
    {"manual Y, only the solid, no reference held", 3, "man-Y", "Paper", false, false, R::None, "0", 0,
     {"|||", "|||", "...|.10|...|...", "|||"}, {"~", "~", "~", "~"}, 2, true},
    {"automatic one channel, average", 3, "one", "Abs", true, true, R::Off, "", 0,
     {"|||", "|||", "|||", "n.a.|.07|.05|28.6%"}, {"~", "~", "~", "~"}, 3, true},
    // ---- Hue error, greyness, saturation ----
    {"hue error complete, reference", 4, "all", "Paper", true, false, R::Paper, "03", 0,
     {".07 (.06)|.10 (.11)|Low (Low)|~", ".08 (.07)|1.20 (1.23)|High (High)|~", ".09 (.08)|.30 (.31)|Mid (Mid)|~",
      ".10 (.09)|.05 (.06)|n.a. (n.a.)|~"},
     {"45.7%  (100%)", "M -> Y  (M -> Y)", "12.3%  (12.0%)", "1.20  (1.10)"}, 1, true},
    {"hue error incomplete, reference under Absolute", 4, "all", "Paper", false, false, R::Absolute, "", 0,
     {"... (n.a.)|... (.11)|... (Low)|~", "... (n.a.)|... (1.23)|... (High)|~", "... (n.a.)|... (.31)|... (Mid)|~",
      "... (n.a.)|... (.06)|... (n.a.)|~"},
     {"...  (100%)", "...  (M -> Y)", "...  (12.0%)", "...  (1.10)"}, 1, false},
    };
    return table;
}

// A list row as the table writes it.
inline std::string rowText(const std::array<std::string, 5>& cells) {
    return cells[1] + "|" + cells[2] + "|" + cells[3] + "|" + cells[4];
}

}  // namespace DisplayCases
