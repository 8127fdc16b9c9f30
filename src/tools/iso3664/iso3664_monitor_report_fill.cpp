#include "tools/iso3664/iso3664_monitor_report_fill.h"

#include "platform/number_format.h"
#include "tools/iso3664/iso3664_positions.h"
#include "tools/iso3664/iso3664_report_cells.h"

namespace MonitorReportFill {

using ISO3664Model::Integer;
using ISO3664Model::Store;

namespace {

constexpr const char* kBrightestNote = "Note: The ref. is the brightest value";

std::string fmt(double v, const char* mask) { return Text::formatMask(v, mask); }

template <std::size_t N>
Presence presence(const std::array<std::array<bool, N>, 3>& status) {
    Presence p;
    for (std::size_t k = 0; k < 3; ++k) {
        int n = 0;
        for (const bool measured : status[k]) n += measured;
        p.any[k] = n > 0;
        p.multi[k] = n > 1;
    }
    return p;
}

// The lines that both pages write first, through ChromaTol.
void header(ISOLayout::LaidOutReport& r, const std::string& reference, bool notD65) {
    r.label("BrightTitle").Text = "Luminance (cd/m2)";
    r.label("BrightGoal").Text = "Goal: 80 cd/m2 +";
    r.label("BrightTol").Text = "Preferred goal: 160 cd/m2 +";
    if (notD65) {
        const std::string tail = reference + " (NOT D65 as per ISO 3664)";
        r.label("ChromaRefCCT").Text = "CCT ref.: " + tail;
        r.label("ChromaRefCCT").BackColor = ISOCells::kWarningColour;
        r.label("ChromaRef_uv").Text = "u'v' ref.: " + tail;
        r.label("ChromaRef_uv").BackColor = ISOCells::kWarningColour;
    } else {
        r.label("ChromaRefCCT").Text = "CCT ref.: D65";
        r.label("ChromaRef_uv").Text = "u'v' ref.: D65";
    }
    r.label("ChromaTol").Text = "u'v' tolerance: 0.0250 radius";
}

// A luminance cell of the White target, coloured by its stored code.
void luminance(ISOCells::FillState& f, Reports::ReportLabel& cell, bool measured, double value, Integer code) {
    if (measured)
        ISOCells::measuredByCode(f, cell, code, fmt(value, "#"));
    else
        ISOCells::notAvailable(cell);
}

// A chromaticity square with its CCT and u'v' lines; without a White
// reading only the CCT line says "N.A.".
void chromaticity(ISOCells::FillState& f, Reports::ReportLabel& square, Reports::ReportLabel& cct,
                  Reports::ReportLabel& uv, bool measured, Integer code, Integer kelvin, double distance) {
    if (!measured) {
        ISOCells::notAvailable(cct);
        return;
    }
    // The square's own text stays empty.
    ISOCells::measuredByCode(f, square, code, square.Text);
    cct.Text = fmt(static_cast<double>(kelvin), "#") + " K";
    uv.Text = fmt(distance, "-#.0000");
}

const std::string kLevelSuffix3x3[3] = {"", "_Gy", "_DkGy"};
const std::string kLevelPrefix5x5[3] = {"ColorW", "ColorGy", "ColorDkGy"};
const std::string kLevelVerdict5x5[3] = {"BrightUnifPF_W", "BrightUnifPF_Gy", "BrightUnifPF_DkGy"};

}  // namespace

Presence presence3x3(const Store& s) { return presence(s.status3x3_Bright); }

Presence presence5x5(const Store& s) {
    Presence p = presence(s.status5x5_Bright);
    int tones = 0;
    for (const bool t : s.status5x5_Tone) tones += t;
    p.toneMulti = tones > 1;
    return p;
}

bool refNotD65(const std::string& reference) { return reference != "Goal" && reference != "D65"; }

void fill3x3(ISOLayout::LaidOutReport& r, const Store& s, const std::string& reference) {
    const Presence p = presence3x3(s);
    const bool notD65 = refNotD65(reference);
    ISOCells::FillState f;
    header(r, reference, notD65);
    for (int k = 0; k < 3; ++k) {
        r.label("BrightUnifGoal1" + kLevelSuffix3x3[k]).Text = "Goal: 100% (+/- 10%) rel. to center";
        r.label("BrightUnifGoal2" + kLevelSuffix3x3[k]).Text = "Preferred goal: 100% (+/- 5%)";
    }
    const auto& codes = ISO3664reportMon3x3::positionCodes();

    for (std::size_t i = 0; i < 9; ++i)
        luminance(f, r.label("Bright" + codes[i]), s.status3x3_Bright[0][i], s.ISO3x3_Bright[0][i],
                  s.ISO3x3_PFcode[i][0]);
    ISOCells::verdict(f, r.label("BrightPF"), p.any[0]);

    // Brightness uniformity: per cent of the level's reference, 90 to 110 pass.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string& S = kLevelSuffix3x3[k];
        const auto percent = [&](std::size_t i) { return fmt(static_cast<double>(s.ISO3x3_BrightNorm[k][i]), "#") + "%"; };
        Reports::ReportLabel& centre = r.label("BrightUnifCenter" + S);
        const bool centreMeasured = s.status3x3_Bright[k][0];
        ISOCells::referenceNote(r.label("BrightUnifNote1" + S), &r.label("BrightUnifNote2" + S), centreMeasured,
                                p.multi[k], kBrightestNote);
        if (centreMeasured)
            ISOCells::referenceCell(f, centre, percent(0));
        else
            ISOCells::notAvailable(centre);
        for (std::size_t i = 1; i < 9; ++i) {
            Reports::ReportLabel& cell = r.label("BrightUnif" + codes[i] + S);
            if (!s.status3x3_Bright[k][i]) {
                ISOCells::notAvailable(cell);
                continue;
            }
            const Integer n = s.ISO3x3_BrightNorm[k][i];
            ISOCells::measuredByLimit(f, cell, n >= 90 && n <= 110, percent(i));
        }
        ISOCells::verdict(f, r.label("BrightUnifPF" + S), p.multi[k]);
    }

    for (std::size_t i = 0; i < 9; ++i)
        chromaticity(f, r.label("Chroma" + codes[i]), r.label("Kelvin" + codes[i]), r.label("uvRadius" + codes[i]),
                     s.status3x3_Bright[0][i], s.ISO3x3_PFcode[i][1], s.ISO3x3_CCT[i], s.ISO3x3_uv1976[i][4]);
    ISOCells::verdict(f, r.label("ChromaPF"), p.any[0], notD65);
}

void fill5x5(ISOLayout::LaidOutReport& r, const Store& s, const std::string& reference) {
    const Presence p = presence5x5(s);
    const bool notD65 = refNotD65(reference);
    ISOCells::FillState f;
    header(r, reference, notD65);
    r.label("ToneGoal").Text = "Goal: Deviation from center G/W ratio < 10%";
    r.label("ToneTol").Text = "Computed if White & Grey measured";
    for (const std::string& level : kLevelPrefix5x5) {
        r.label(level + "_Goal1").Text = "Goal: Color diff. rel. to center <= 4";
        r.label(level + "_Goal2").Text = "Color difference formula: CIEDE2000";
    }
    // The label of position i of a family, in position-index order.
    const auto cell = [&r](const std::string& prefix, std::size_t i) -> Reports::ReportLabel& {
        Integer row = 0, column = 0;
        ISO3664Model::RCfromIndex(static_cast<Integer>(i), ISO3664Model::kPositions5x5, row, column);
        return r.label(MonitorLayout::cell5x5(prefix, static_cast<int>(row), static_cast<int>(column)));
    };

    for (std::size_t i = 0; i < 25; ++i)
        luminance(f, cell("Bright", i), s.status5x5_Bright[0][i], s.ISO5x5_Bright[0][i], s.ISO5x5_PFcode[i][0]);
    ISOCells::verdict(f, r.label("BrightPF"), p.any[0]);

    // Colour uniformity: CIEDE2000 from the level's reference, below 4.05 passes.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string& level = kLevelPrefix5x5[k];
        const bool centreMeasured = s.status5x5_Bright[k][0];
        ISOCells::referenceNote(r.label(level + "_Note1"), &r.label(level + "_Note2"), centreMeasured, p.multi[k],
                                kBrightestNote);
        if (centreMeasured)
            ISOCells::referenceCell(f, cell(level, 0), fmt(s.ISO5x5_DE00[k][0], "#.0"));
        else
            ISOCells::notAvailable(cell(level, 0));
        for (std::size_t i = 1; i < 25; ++i) {
            if (!s.status5x5_Bright[k][i]) {
                ISOCells::notAvailable(cell(level, i));
                continue;
            }
            const double d = s.ISO5x5_DE00[k][i];
            ISOCells::measuredByLimit(f, cell(level, i), d < kColourDifferenceLimit, fmt(d, "#.0"));
        }
        ISOCells::verdict(f, r.label(kLevelVerdict5x5[k]), p.multi[k]);
    }

    for (std::size_t i = 0; i < 25; ++i)
        chromaticity(f, cell("Chroma", i), cell("CCT", i), cell("uv", i), s.status5x5_Bright[0][i],
                     s.ISO5x5_PFcode[i][1], s.ISO5x5_CCT[i], s.ISO5x5_uv1976[i][4]);
    ISOCells::verdict(f, r.label("ChromaPF"), p.any[0], notD65);

    // Tonality: the deviation of the grey-to-white ratio, below 0.0995 passes.
    const auto percent = [](double t) { return fmt(100 * t, "#.0") + "%"; };
    if (s.status5x5_Tone[0]) {
        ISOCells::referenceCell(f, cell("Tone", 0), percent(s.ISO5x5_Tone[0]));
        r.label("Tone_Note1").Text.clear();
        r.label("Tone_Note2").Text.clear();
    } else {
        ISOCells::notAvailable(cell("Tone", 0));
        r.label("Tone_Note1").Text = p.toneMulti ? "Note: The ref. is the position for the" : "";
        r.label("Tone_Note2").Text = p.toneMulti ? "brightest WHITE with tonality computed" : "";
    }
    for (std::size_t i = 1; i < 25; ++i) {
        if (!s.status5x5_Tone[i]) {
            ISOCells::notAvailable(cell("Tone", i));
            continue;
        }
        const double t = s.ISO5x5_Tone[i];
        ISOCells::measuredByLimit(f, cell("Tone", i), t < kTonalityLimit, percent(t));
    }
    ISOCells::verdict(f, r.label("ToneUnifPF"), p.toneMulti);
}

}  // namespace MonitorReportFill
