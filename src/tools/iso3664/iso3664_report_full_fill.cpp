#include "tools/iso3664/iso3664_report_full_fill.h"

#include <array>

#include "platform/number_format.h"
#include "tools/iso3664/iso3664_evaluation.h"

namespace ISOFullReport {

using namespace ISOCells;
using ISO3664Model::BoothPosition;
using ISOLayout::LaidOutReport;

namespace {

// Cell-name suffixes by position index (the centre first).
constexpr std::array<const char*, 9> kSuffix = {"Center", "UL", "UM", "UR", "ML", "MR", "LL", "LM", "LR"};
const std::string kNotD50 = " (NOT D50 as per ISO 3664)";

std::string name(const char* family, int i) { return std::string(family) + kSuffix[static_cast<std::size_t>(i)]; }

// Numbers take the system's decimal mark, as on the monitor pages and in the text report.
std::string mask(double v, const char* m) { return Text::formatMask(v, m); }

const BoothPosition& at(const Input& in, int i) {
    return in.store->booth.at(static_cast<std::size_t>(in.test)).at(static_cast<std::size_t>(i));
}

}  // namespace

int measuredCount(const Input& in) {
    int n = 0;
    for (int i = 0; i < 9; ++i) n += at(in, i).testStatus ? 1 : 0;
    return n;
}

void titlesGoalsReferences(LaidOutReport& r, const Input& in, Fill& f) {
    struct Texts {
        const char *title, *bright, *goal, *tol, *unif1, *unif2;
    };
    static const Texts kTests[3] = {
        {"ISO 3664 Test Report:  Prints - Critical Comparison (P1)", "Illuminance (lux)", "Goal: 2000 lux",
         "Tolerance: +/- 500 OK; +/- 250 pref.", "Goal: Up to 1m x 1m: 75% +, relative to center",
         "For larger areas: 60% +, relative to center"},
        {"ISO 3664 Test Report:  Prints - Practical Appraisal (P2)", "Illuminance (lux)", "Goal: 500 lux",
         "Tolerance: +/- 125 lux", "Goal: Up to 1m x 1m: 75% +, relative to center",
         "For larger areas: 60% +, relative to center"},
        {"ISO 3664 Test Report:  Transparencies - Direct Viewing (T1)", "Luminance (cd/m2)", "Goal: 1270 cd/m2",
         "Tolerance: +/- 320 OK; +/- 160 pref.", "Goal: 75% +, relative to center",
         "Measured across the entire viewing plane"},
    };
    if (in.test >= 0 && in.test <= 2) {
        const Texts& t = kTests[in.test];
        r.label("ReportTitle").Text = t.title;
        r.label("BrightTitle").Text = t.bright;
        r.label("BrightGoal").Text = t.goal;
        r.label("BrightTol").Text = t.tol;
        r.label("BrightUnifGoal1").Text = t.unif1;
        r.label("BrightUnifGoal2").Text = t.unif2;

        // "Goal" is the test's own goal, D50 for the booth tests.
        const std::string& ref = in.targetText;
        if (ref == "Goal" || ref == "D50") {
            r.label("ChromaRefCCT").Text = "CCT ref.: D50";
            r.label("ChromaRef_uv").Text = "u'v' ref.: D50";
        } else {
            f.chromaRefNotD50 = true;
            r.label("ChromaRefCCT").Text = "CCT ref.: " + ref + kNotD50;
            r.label("ChromaRefCCT").BackColor = kWarningColour;
            r.label("ChromaRef_uv").Text = "u'v' ref.: " + ref + kNotD50;
            r.label("ChromaRef_uv").BackColor = kWarningColour;
        }
        r.label("ChromaTol").Text = "u'v' tolerance: 0.0050 radius";
    }

    const std::string& cri = in.criText;
    if (cri == "Auto") {
        r.label("CRIrefWP").Text = "CRI ref.: Auto" + kNotD50;
        r.label("CRIrefWP").BackColor = kWarningColour;
        r.label("CRInote2").Text = "Note: CRI ref. based on CCT";
        f.criRefNotD50 = true;
    } else if (cri == "D50") {
        r.label("CRIrefWP").Text = "Ref.: D50";
        r.label("CRInote2").Text.clear();
    } else {
        r.label("CRIrefWP").Text = "CRI ref.: " + cri + kNotD50;
        r.label("CRIrefWP").BackColor = kWarningColour;
        r.label("CRInote2").Text.clear();
        f.criRefNotD50 = true;
    }

    if (in.miText == "D50") {
        r.label("MIrefWP").Text = "MI ref.: D50";
    } else {
        f.miRefNotD50 = true;
        r.label("MIrefWP").Text = "MI ref.: " + in.miText + kNotD50;
        r.label("MIrefWP").BackColor = kWarningColour;
    }
}

void brightnessCells(LaidOutReport& r, const Input& in, Fill& f) {
    for (int i = 0; i < 9; ++i) {
        const BoothPosition& b = at(in, i);
        auto& cell = r.label(name("Bright", i));
        if (!b.testStatus) {
            notAvailable(cell);
            continue;
        }
        measuredByCode(f.cells, cell, b.PFcode.at(0), mask(b.Bright, "#"));
    }
    verdict(f.cells, r.label("BrightPF"));

    // The centre is the uniformity reference when measured; otherwise the brightest position is.
    const BoothPosition& centre = at(in, 0);
    auto& centreCell = r.label("BrightUnifCenter");
    if (centre.testStatus)
        referenceCell(f.cells, centreCell, mask(static_cast<double>(centre.BrightNorm), "#") + "%");
    else
        notAvailable(centreCell);
    referenceNote(r.label("BrightUnifNote1"), nullptr, centre.testStatus, f.measuredCount > 1,
                  "Note: The reference is the brightest value");
    for (int i = 1; i < 9; ++i) {
        const BoothPosition& b = at(in, i);
        auto& cell = r.label(name("BrightUnif", i));
        if (!b.testStatus) {
            notAvailable(cell);
            continue;
        }
        // The stored uniformity mark, the same verdict the window's lamps show.
        const bool pass = ISO3664Model::boothMark(*in.store, in.test, i) != 2;
        measuredByLimit(f.cells, cell, pass, mask(static_cast<double>(b.BrightNorm), "#") + "%");
    }
    verdict(f.cells, r.label("BrightUnifPF"), f.measuredCount != 1);
}

void chromaticityCells(LaidOutReport& r, const Input& in, Fill& f) {
    for (int i = 0; i < 9; ++i) {
        const BoothPosition& b = at(in, i);
        auto& kelvin = r.label(name("Kelvin", i));
        if (!b.testStatus) {
            notAvailable(kelvin);
            continue;
        }
        measuredByCode(f.cells, r.label(name("Chroma", i)), b.PFcode.at(1), "");
        kelvin.Text = mask(static_cast<double>(b.CCT), "#") + " K";
        r.label(name("uvRadius", i)).Text = mask(b.uv1976.at(4), "-#.0000");
    }
    verdict(f.cells, r.label("ChromaPF"), true, f.chromaRefNotD50);
}

void renderingAndMetamerismCells(LaidOutReport& r, const Input& in, Fill& f) {
    for (int i = 0; i < 9; ++i) {
        const BoothPosition& b = at(in, i);
        if (!b.testStatus) {
            notAvailable(r.label(name("CRI_", i)));
            continue;
        }
        auto& square = r.label(name("CRISI_", i));
        measuredByCode(f.cells, square, b.PFcode.at(2), "");
        r.label(name("CRI_", i)).Text = ISO3664Model::indexText(b.CRI.at(0));
        r.label(name("SI_", i)).Text = "SI min: " + ISO3664Model::indexText(ISO3664Model::minSI(*in.store, in.test, i));
    }
    verdict(f.cells, r.label("CRI_PF"), true, f.criRefNotD50);

    // A position without a grade (no pairs file: "n/a") prints like an unmeasured one.
    bool graded = false;
    for (int i = 0; i < 9; ++i) {
        const BoothPosition& b = at(in, i);
        if (!b.testStatus || b.MI == "n/a") {
            notAvailable(r.label(name("QG_", i)));
            continue;
        }
        graded = true;
        measuredByCode(f.cells, r.label(name("MI_", i)), b.PFcode.at(3), "");
        r.label(name("QG_", i)).Text = "' " + b.MI + " '";
        r.label(name("MIvalue", i)).Text = mask(b.MIdata.at(0), "#.00");
    }
    verdict(f.cells, r.label("MI_PF"), graded, f.miRefNotD50);
}

void fillAll(LaidOutReport& r, const Input& in, Fill& f) {
    f.measuredCount = measuredCount(in);
    titlesGoalsReferences(r, in, f);
    brightnessCells(r, in, f);
    chromaticityCells(r, in, f);
    renderingAndMetamerismCells(r, in, f);
}

}  // namespace ISOFullReport
