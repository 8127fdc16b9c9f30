#include "tools/density/density_report_sections.h"

#include <cmath>

#include "platform/number_format.h"
#include "tools/density/density_display.h"
#include "tools/density/density_text.h"

namespace DensityReport {

namespace {

using DensityData::DensityDataSet;
using DensityData::kAverageRow;
using DensityData::kReferenceRow;
using DensityText::density;
using DensityText::percent;

const std::string T = "\t";
const char* const kLabels[] = {"C    ", "M    ", "Y    ", "K    "};
const char* const kNotApplicable = DensityText::kNotApplicable;

// A cell a tab follows: one blank after a value, none after "n.a.".
std::string spaced(double value, const std::string& text) { return std::isfinite(value) ? text + " " : text; }
std::string densityCell(double x) { return spaced(x, density(x)); }
std::string percentCell(double x) { return spaced(x, percent(x)); }

// The paper stored with the test's own reference; "n.a." when grabbed under "Absolute".
std::string paperRefCell(const DensityDataSet& s, int test, int c) {
    const double v = s.paperRef[test][c];
    return v == -1.0 ? kNotApplicable : densityCell(v);
}
std::string paperCell(const DensityDataSet& s, int c) {
    return s.PAPERmeasured ? density(s.paper[c]) : DensityText::kMissing;
}
std::string relativeCell(const DensityDataSet& s, double v) {
    return s.PAPERmeasured ? density(v) : DensityText::kMissing;
}
std::string measurementHeading(int m) { return "#" + Text::formatMask(double(m + 1), "#") + "    "; }
std::string whiteBase(bool absolute) { return "White base: " + T + (absolute ? "Absolute" : "Paper"); }
std::string note(const std::string& text) { return "Note: " + T + "\"" + text + "\""; }

void paperBlock(Lines& out, const DensityDataSet& s) {
    out.blank();
    out.line("PAPER " + T + "D");
    for (int c = 0; c < 4; ++c) out.line(kLabels[c] + T + paperCell(s, c));
}

// The complete measurements of a test, in slot order.
template <class F>
void eachComplete(const DensityDataSet& s, int test, F&& f) {
    for (int m = 0; m < DensityData::kMeasurements; ++m)
        if (DensityData::isComplete(s, test, m)) f(m);
}

// A block: an empty line, its heading, one row per channel, then the
// lines that close it.
template <class Row>
void block(Lines& out, const std::string& heading, Row&& row) {
    out.blank();
    out.line(heading);
    for (int c = 0; c < 4; ++c) out.line(kLabels[c] + T + row(c));
}

}  // namespace

void reflectionDensity(Lines& out, const DensityDataSet& s, const Settings& set, int complete) {
    const bool absolute = set.absolute[0];
    out.line(whiteBase(absolute));
    const std::string cols = absolute ? "D_abs " : "D_abs " + T + "D_rel ";
    auto row = [&](int r) {
        return [&s, absolute, r](int c) {
            return absolute ? density(s.densAbs[r][c]) : densityCell(s.densAbs[r][c]) + T + relativeCell(s, s.densRel[r][c]);
        };
    };
    if (s.RefGrabStatus[0]) {
        if (absolute) {
            block(out, "REF. " + T + cols, row(kReferenceRow));
        } else {
            block(out, "REF. " + T + "Paper " + T + cols, [&](int c) {
                const bool noPaper = s.paperRef[0][c] == -1.0;
                return paperRefCell(s, 0, c) + T + densityCell(s.densAbs[kReferenceRow][c]) + T +
                       (noPaper ? kNotApplicable : density(s.densRel[kReferenceRow][c]));
            });
        }
    }
    if (!absolute) paperBlock(out, s);
    if (complete >= 2) block(out, "AVG. " + T + cols, row(kAverageRow));
    eachComplete(s, 0, [&](int m) { block(out, measurementHeading(m) + T + cols, row(m)); });
}

void dotArea(Lines& out, const DensityDataSet& s, const Settings& set, int complete) {
    out.line("Formula: " + T + formulaName(1, set.formula[1]));
    if (set.formula[1] == 1) out.line("n_Factor: " + T + DensityText::number(set.nFactor, "#.00"));
    out.line(note("D_solid and D_tint in Absolute units"));
    const std::string cols = "D_sol " + T + "D_tint " + T + "Dot_Area ";
    auto values = [&s](int r, int c) {
        return densityCell(s.DAin[r][0][c]) + T + densityCell(s.DAin[r][1][c]) + T + percent(s.DAout[r][c]);
    };
    if (s.RefGrabStatus[1])
        block(out, "REF. " + T + "Paper " + T + cols,
              [&](int c) { return paperRefCell(s, 1, c) + T + values(kReferenceRow, c); });
    paperBlock(out, s);
    if (complete >= 2) block(out, "AVG. " + T + cols, [&](int c) { return values(kAverageRow, c); });
    eachComplete(s, 1, [&](int m) { block(out, measurementHeading(m) + T + cols, [&](int c) { return values(m, c); }); });
}

void spotColourToneValue(Lines& out, const DensityDataSet& s, int complete) {
    out.line("Formula: " + T + formulaName(1, 2) + " (Spot Color Tone Value)");
    out.line(note("D_solid in Absolute units"));
    out.line(note("lambda is the wavelength corresponding to the minimum reflectance of the SOLID patch"));
    out.line(note("TV (Tone Value) determined as per ISO 20654:2018"));
    paperBlock(out, s);

    out.blank();
    std::string heading = "SOLID ";
    eachComplete(s, 1, [&](int m) { heading += T + measurementHeading(m); });
    out.line(heading);
    for (int c = 0; c < 4; ++c) {
        std::string row = kLabels[c];
        eachComplete(s, 1, [&](int m) { row += T + densityCell(s.DAin[m][0][c]); });
        out.line(row);
    }

    // The solid in its own strongest channel with that channel's letter,
    // lambda and the tone value.
    auto spot = [&s](int r) {
        const int ch = DensityDisplay::channelOf(s.DAin[r][0][4]);
        const double d = s.DAin[r][0][ch], w = s.DAoutSCTV[r][0];
        const std::string solid = std::isfinite(d) ? density(d) + DensityText::channelLetter(ch) + " " : kNotApplicable;
        return solid + T + spaced(w, DensityText::wavelength(w)) + T + DensityText::toneValue(s.DAoutSCTV[r][1]);
    };
    out.blank();
    out.line("SPOT " + T + "D_sol " + T + "lambda " + T + "TV ");
    if (s.RefGrabStatus[1]) out.line("REF. " + T + spot(kReferenceRow));
    eachComplete(s, 1, [&](int m) { out.line(measurementHeading(m) + T + spot(m)); });
    if (complete >= 2) {
        out.blank();
        out.line("AVG. " + T + spot(kAverageRow));
    }
}

void apparentTrap(Lines& out, const DensityDataSet& s, const Settings& set, int complete) {
    out.line("Formula: " + T + formulaName(2, set.formula[2]));
    out.line(note("Dop, D2 and D1 in Absolute units"));
    const std::string cols = "Dop " + T + "D2 " + T + "D1 ";
    auto values = [&s](int r, int c) {
        return densityCell(s.TRAPin[r][0][c]) + T + densityCell(s.TRAPin[r][1][c]) + T + density(s.TRAPin[r][2][c]);
    };
    auto trapLine = [&](int r) { out.line("Trap: " + T + percentCell(s.TRAPout[r]) + T + s.TRAPoutStr[r]); };
    if (s.RefGrabStatus[2]) {
        block(out, "REF. " + T + "Paper " + T + cols,
              [&](int c) { return paperRefCell(s, 2, c) + T + values(kReferenceRow, c); });
        trapLine(kReferenceRow);
    }
    paperBlock(out, s);
    if (complete >= 2) {
        block(out, "AVG. " + T + cols, [&](int c) { return values(kAverageRow, c); });
        trapLine(kAverageRow);
    }
    eachComplete(s, 2, [&](int m) {
        block(out, measurementHeading(m) + T + cols, [&](int c) { return values(m, c); });
        trapLine(m);
    });
}

void printContrast(Lines& out, const DensityDataSet& s, const Settings& set, int complete) {
    const bool absolute = set.absolute[3];
    out.line(whiteBase(absolute));
    out.line(note("D_solid and D_tint in Absolute units"));
    const std::string cols = "D_sol " + T + "D_tint " + T + "Print_Contrast ";
    auto values = [&s](int r, int c) {
        return densityCell(s.PCin[r][0][c]) + T + densityCell(s.PCin[r][1][c]) + T + percent(s.PCout[r][c]);
    };
    if (s.RefGrabStatus[3]) {
        if (absolute)
            block(out, "REF. " + T + cols, [&](int c) { return values(kReferenceRow, c); });
        else
            block(out, "REF. " + T + "Paper " + T + cols,
                  [&](int c) { return paperRefCell(s, 3, c) + T + values(kReferenceRow, c); });
    }
    if (!absolute) paperBlock(out, s);
    if (complete >= 2) block(out, "AVG. " + T + cols, [&](int c) { return values(kAverageRow, c); });
    eachComplete(s, 3, [&](int m) { block(out, measurementHeading(m) + T + cols, [&](int c) { return values(m, c); }); });
}

void hueGraynessSaturation(Lines& out, const DensityDataSet& s, const Settings& set, int complete) {
    const bool absolute = set.absolute[4];
    out.line(whiteBase(absolute));
    const std::string cols = "Dabs " + T + "Rank";
    auto values = [&s](int r, int c) { return densityCell(s.HGSin[r][c]) + T + s.HGSrank[r][c]; };
    auto results = [&](int r) {
        out.line("Hue error: " + T + percentCell(s.HGSout[r][0]) + T + s.HGSoutStr[r]);
        out.line("Grayness: " + T + percent(s.HGSout[r][1]));
        out.line("Saturation: " + T + density(s.HGSout[r][2]));
    };
    if (s.RefGrabStatus[4]) {
        if (absolute)
            block(out, "REF. " + T + cols, [&](int c) { return values(kReferenceRow, c); });
        else
            block(out, "REF. " + T + "Paper " + T + cols,
                  [&](int c) { return paperRefCell(s, 4, c) + T + values(kReferenceRow, c); });
        results(kReferenceRow);
    }
    if (!absolute) paperBlock(out, s);
    if (complete >= 2) {
        block(out, "AVG. " + T + cols, [&](int c) { return values(kAverageRow, c); });
        results(kAverageRow);
    }
    eachComplete(s, 4, [&](int m) {
        block(out, measurementHeading(m) + T + cols, [&](int c) { return values(m, c); });
        results(m);
    });
}

}  // namespace DensityReport
