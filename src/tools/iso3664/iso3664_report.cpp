#include "tools/iso3664/iso3664_report.h"

#include <algorithm>
#include <array>

#include "platform/number_format.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_positions.h"

namespace ISOReport {

using namespace ISO3664Model;

namespace {

constexpr const char* kSeparator = "_ _ _ _ _ _ _ _ _ _ _ _ _ \t_ _ _ _ _ _ _ _ _ _ _ _ _ ";
constexpr const char* kLabels[9] = {"Center     ",  "Upper-Left ",  "Upper-Middle ", "Upper-Right ", "Middle-Left ",
                                    "Middle-Right ", "Lower-Left ", "Lower-Middle ", "Lower-Right "};
constexpr const char* kSamples[8] = {"1- light greyish red     ", "2- dark greyish yellow   ",
                                     "3- strong yellow green   ", "4- mod. yellowish green  ",
                                     "5- light bluish green    ", "6- light blue            ",
                                     "7- light violet          ", "8- light reddish purple  "};
constexpr const char* kPatchNames[3] = {"WHITE", "GREY", "DARK-GREY"};
constexpr int kPatchLevels[3] = {255, 127, 63};
constexpr const char* kNotIso = " (NOT D50 as per ISO 3664)";
constexpr const char* kPassNotIso = "PASS (but NOT as per ISO 3664)";

std::string q(const std::string& t) { return "\"" + t + "\""; }
std::string f(double v, const char* mask) { return Text::formatMask(v, mask); }

// One report being written: the text, the line end and the fail flag of
// the sections the frame writes itself.
struct Writer {
    const Snapshot& s;
    const Store& st;
    std::string eol;
    std::string out;
    bool fail = false;
    bool notAvailable = false;  // a verdict on a value that is no number

    // The text of a verdict code, noting a failure or a missing verdict.
    const char* mark(Integer code, const char* pass, const char* failed) {
        if (code == kNotAvailable) notAvailable = true;
        else if (!passed(code)) fail = true;
        return verdictMark(code, pass, failed);
    }
    // A section with a failure fails; else one with a missing verdict has none.
    bool judgedApart() const { return fail || notAvailable; }

    void line(const std::string& t = {}) { out += t + eol; }
    void quoted(const std::string& label, const std::string& text) { line(label + "\t" + q(text)); }
    void warning(const std::string& text) { quoted("Warning: ", text); }
    void section(const std::string& heading) {
        line(kSeparator);
        line(heading);
        line();
    }
    std::string overall() {
        const bool failed = fail, missing = notAvailable;
        fail = notAvailable = false;
        return failed ? "FAIL" : missing ? "N.A." : "PASS";
    }
    // A results grid: cell(p) returns the text of position p's cell.
    template <class Cell>
    void grid(const std::string& title, int n, Cell cell) {
        line(title);
        const Integer count = n == 5 ? 25 : 9;
        for (int r = 0; r < n; ++r) {
            std::string row;
            for (int c = 0; c < n; ++c) row += "\t" + cell(IndexFromRC(r, c, count));
            line(row);
        }
    }
    const BoothPosition& booth(Integer p) const {
        return st.booth[static_cast<std::size_t>(s.test)][static_cast<std::size_t>(p)];
    }
};

int gridSize(const Snapshot& s) { return s.test == 3 && s.grid5x5 ? 5 : 3; }
Integer positions(const Snapshot& s) { return s.test == 3 && s.grid5x5 ? 25 : 9; }

bool whiteMeasured(const Snapshot& s, Integer p) {
    return measured(*s.store, s.test, s.grid5x5, p);
}

int patchCount(const Snapshot& s, std::size_t c) {
    int n = 0;
    for (Integer p = 0; p < positions(s); ++p) {
        const auto pp = static_cast<std::size_t>(p);
        if (s.test < 3) n += c == 0 && s.store->booth[static_cast<std::size_t>(s.test)][pp].testStatus;
        else if (s.grid5x5) n += s.store->status5x5_Bright[c][pp];
        else n += s.store->status3x3_Bright[c][pp];
    }
    return n;
}

double brightOf(const Snapshot& s, Integer p) {
    const auto pp = static_cast<std::size_t>(p);
    if (s.test < 3) return s.store->booth[static_cast<std::size_t>(s.test)][pp].Bright;
    return s.grid5x5 ? s.store->ISO5x5_Bright[0][pp] : s.store->ISO3x3_Bright[0][pp];
}

Integer codeOf(const Snapshot& s, Integer p, std::size_t criterion) {
    const auto pp = static_cast<std::size_t>(p);
    if (s.test < 3) return s.store->booth[static_cast<std::size_t>(s.test)][pp].PFcode[criterion];
    return s.grid5x5 ? s.store->ISO5x5_PFcode[pp][criterion] : s.store->ISO3x3_PFcode[pp][criterion];
}

void brightnessSection(Writer& w) {
    const Snapshot& s = w.s;
    static const char* const kGoal[4] = {"2000 lux", "500 lux", "1270 cd/m2", "80 cd/m2 +"};
    static const char* const kSecond[4] = {"+/- 500 OK; +/- 250 pref.", "+/- 125 lux", "+/- 320 OK; +/- 160 pref.",
                                           "Should be 160 cd/m2 +"};
    const auto t = static_cast<std::size_t>(s.test);
    w.section(s.test < 2 ? "ILLUMINANCE (lux)" : "LUMINANCE (cd/m2)");
    if (patchCount(s, 0) == 0) {
        w.warning("This report section is skipped since no WHITE patch was measured");
        w.line();
        w.line();
        return;
    }
    w.quoted("Goal: ", kGoal[t]);
    w.quoted(s.test == 3 ? "Preferred goal: " : "Tolerance: ", kSecond[t]);
    w.line();
    w.grid("Results shown at their relative positions:", gridSize(s), [&](Integer p) -> std::string {
        if (!whiteMeasured(s, p)) return "XX/X";
        return f(brightOf(s, p), "#") + "/" + w.mark(codeOf(s, p, 0), "P", "F");
    });
    w.line();
    w.line(std::string("Overall ") + (s.test < 2 ? "Illuminance" : "Luminance") + " P/F: \t" + w.overall());
    w.line();
    w.line();
}

void chromaticitySection(Writer& w) {
    const Snapshot& s = w.s;
    const Store& st = w.st;
    w.section("COLOR TEMPERATURE (CCT, in kelvin) AND CHROMATICITY (u'v')");
    if (patchCount(s, 0) == 0) {
        w.warning("This report section is skipped since no WHITE patch was measured");
        w.line();
        w.line();
        return;
    }
    w.quoted("Note: ", "Chromaticity in CIE1976 UCS units");
    w.quoted("Note: ", "10 degree Observer (CIE1964)");
    const std::string ref = s.test == 3 ? "D65" : "D50";
    bool notIso = false;
    std::string refText = ref;
    if (s.targetText != "Goal" && s.targetText != ref) {
        refText = s.targetText + " (NOT " + ref + " as per ISO 3664)";
        notIso = true;
    }
    w.quoted("CCT and u'v' ref.: ", refText);
    w.quoted("Chromaticity tolerance (u'v'): ", s.test == 3 ? "0.0250 radius" : "0.0050 radius");
    w.line("White Point reference (u'): \t" + f(st.ISO_uvCenter[0], "#.0000"));
    w.line("White Point reference (v'): \t" + f(st.ISO_uvCenter[1], "#.0000"));
    w.line();
    const bool g5 = s.test == 3 && s.grid5x5;
    auto cct = [&](Integer p) {
        const auto pp = static_cast<std::size_t>(p);
        if (s.test < 3) return w.booth(p).CCT;
        return g5 ? st.ISO5x5_CCT[pp] : st.ISO3x3_CCT[pp];
    };
    auto row = [&](Integer p) {
        const auto& uv = uvRecord(st, s.test, g5, p);
        std::string r = "\t" + f(static_cast<double>(cct(p)), "#") + "    ";
        for (double v : uv) r += "\t" + f(v, "-#.0000") + "    ";
        return r + "\t" + w.mark(codeOf(s, p, 1), "P", "FAIL");
    };
    const std::string columns =
        "CCT_(K) \tu'      \tv'      \tu'_off  \tv'_off  \tu'v'_radius \tP/F";
    if (!g5) {
        w.line("Position \t" + columns);
        for (Integer p = 0; p < 9; ++p)
            if (whiteMeasured(s, p)) w.line(kLabels[p] + row(p));
    } else {
        w.line("Row     \tColumn  \t" + columns);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const Integer p = IndexFromRC(r, c, 25);
                if (whiteMeasured(s, p))
                    w.line(std::to_string(r + 1) + "       \t" + std::to_string(c + 1) + "       " + row(p));
            }
    }
    w.line();
    w.grid("Results shown at their relative positions (CCT):", gridSize(s), [&](Integer p) -> std::string {
        if (!whiteMeasured(s, p)) return "XXXX/X";
        return f(static_cast<double>(cct(p)), "#") + "/" + w.mark(codeOf(s, p, 1), "P", "F");
    });
    w.line();
    const std::string result = w.judgedApart() ? w.overall() : notIso ? kPassNotIso : "PASS";
    w.line("Overall CCT/Chromaticity P/F: \t" + result);
    w.line();
    w.line();
}

void renderingSection(Writer& w) {
    const Snapshot& s = w.s;
    w.section("COLOR RENDERING INDEX (CRI) AND SPECIAL INDICES (SI)");
    w.quoted("Note: ", "Determined as per CIE 13");
    const bool autoRef = s.criText == "Auto";
    bool notIso = false;
    if (autoRef) {
        w.quoted("CRI ref.: ", "Auto-selected at each position (NOT D50 as per ISO 3664)");
        w.quoted("Note: ", "CRI ref. based on the CCT at each position");
        notIso = true;
    } else if (s.criText == "D50") {
        w.quoted("CRI ref.: ", "D50");
    } else {
        w.quoted("CRI ref.: ", s.criText + kNotIso);
        notIso = true;
    }
    w.quoted("CRI goal: ", "90+");
    w.quoted("SI goal: ", "80+");
    w.line();
    w.line(autoRef ? "Position \tCRI_Ref \tCRI \tSI_min \tP/F" : "Position \tCRI \tSI_min \tP/F");
    for (Integer p = 0; p < 9; ++p) {
        const BoothPosition& b = w.booth(p);
        if (!b.testStatus) continue;
        std::string r = kLabels[p];
        if (autoRef) r += "\t" + b.CRIref + "     ";
        r += "\t" + indexText(b.CRI[0]) + " \t" + indexText(minSI(w.st, s.test, p)) + " \t" +
             w.mark(b.PFcode[2], "P", "FAIL");
        w.line(r);
    }
    w.line();
    w.grid("Results shown at their relative positions (CRI):", 3, [&](Integer p) -> std::string {
        const BoothPosition& b = w.booth(p);
        if (!b.testStatus) return "XX/X";
        return indexText(b.CRI[0]) + "/" + verdictMark(b.PFcode[2], "P", "F");
    });
    w.line();
    w.line();
    const std::string result = w.judgedApart() ? w.overall() : notIso ? kPassNotIso : "PASS";
    w.line("Overall CRI/SI P/F: \t" + result);
    w.line();
    w.out += "Special Index (SI) for each position: ";
    for (Integer p = 0; p < 9; ++p) {
        const BoothPosition& b = w.booth(p);
        if (!b.testStatus) continue;
        w.line();
        w.line(std::string("Position: \t") + kLabels[p]);
        w.line("Sample description       \tSI \tP/F");
        for (std::size_t j = 0; j < 8; ++j)
            w.line(std::string(kSamples[j]) + "\t" + indexText(b.CRI[j + 1]) + " \t" +
                   verdictMark(b.PFSIcode[j], "P", "FAIL"));
    }
    w.line();
    w.line();
}

void metamerismSection(Writer& w) {
    const Snapshot& s = w.s;
    w.section("METAMERISM INDEX (MI) QUALITY GRADE (QG) AND MI VALUE");
    w.quoted("Note: ", "Determined as per ISO 23603 / CIE S 012");
    w.quoted("Note: ", "The MI is the average of the CIELAB color differences of the 5 metamers");
    w.quoted("Note: ", "QG and MI computed for the VISIBLE range");
    w.quoted("Note: ",
             "The UV range QG and MI cannot be computed because the instrument cannot measure wavelengths below 380 nm");
    const bool notIso = s.miText != "D50";
    w.quoted("MI ref.: ", notIso ? s.miText + kNotIso : "D50");
    w.quoted("QG goal: ", "Grade 'C' or better (MI \u2264 1)");
    w.quoted("Preferred goal: ", "Grade 'B' or better (MI \u2264 0.5)");
    w.line();
    w.line("Position \tQG \tMI \tP/F");
    // Without the ISO 23603 pairs a grade is "n/a": neither pass nor fail.
    auto graded = [](const BoothPosition& b) { return b.MI != "n/a"; };
    bool anyGrade = false;
    for (Integer p = 0; p < 9; ++p) {
        const BoothPosition& b = w.booth(p);
        if (!b.testStatus) continue;
        if (!graded(b)) {
            w.line(std::string(kLabels[p]) + "\tn/a \tn/a \tn/a");
            continue;
        }
        anyGrade = true;
        w.line(std::string(kLabels[p]) + "\t" + b.MI + " \t" + f(b.MIdata[0], "#.00") + " \t" +
               w.mark(b.PFcode[3], "P", "FAIL"));
    }
    w.line();
    w.grid("Results shown at their relative positions (QG):", 3, [&](Integer p) -> std::string {
        const BoothPosition& b = w.booth(p);
        if (!b.testStatus) return "X";
        if (!graded(b)) return "n/a";
        return b.MI + "/" + verdictMark(b.PFcode[3], "P", "F");
    });
    w.line();
    w.line();
    w.grid("Results shown at their relative positions (MI):", 3, [&](Integer p) -> std::string {
        const BoothPosition& b = w.booth(p);
        if (!b.testStatus) return "X.XX";
        return graded(b) ? f(b.MIdata[0], "#.00") : "n/a";
    });
    w.line();
    w.line();
    const std::string result = !anyGrade ? "n/a" : w.judgedApart() ? w.overall() : notIso ? kPassNotIso : "PASS";
    w.line("Overall Metamerism Index P/F: \t" + result);
    w.line();
    w.line("CIELAB and MI data for each position: ");
    bool first = true;
    for (Integer p = 0; p < 9; ++p) {
        const BoothPosition& b = w.booth(p);
        if (!b.testStatus) continue;
        if (!first) w.line();
        first = false;
        w.line(std::string("Position: \t") + kLabels[p]);
        w.line("Metamer # \tCIELAB");
        for (std::size_t n = 1; n <= 5; ++n)
            w.line("metamer-" + std::to_string(n) + "\t" + (graded(b) ? f(b.MIdata[n], "#.00") : "n/a"));
        w.line(std::string("Average (MI): \t") + (graded(b) ? f(b.MIdata[0], "#.00") : "n/a"));
    }
    w.line();
    w.line();
}

// The shared result block of a 3x3 brightness uniformity: measured(p),
// percent(p) and the mark rule per position.
template <class Measured, class Percent, class Fails>
void brightnessBlock(Writer& w, Measured isMeasured, Percent percent, Fails fails, const std::string& overallLine) {
    int count = 0;
    for (Integer p = 0; p < 9; ++p) count += isMeasured(p);
    if (count < 9) w.warning("Not all positions were measured!");
    if (!isMeasured(0))
        w.quoted("Note: ", "Because the center position was not measured, the reference is the brightest value");
    w.grid("Results shown at their relative positions:", 3, [&](Integer p) -> std::string {
        if (!isMeasured(p)) return p == 0 ? "XX%" : "XX%/X";
        const std::string v = f(static_cast<double>(percent(p)), "#");
        return p == 0 ? v + "%" : v + "%/" + (fails(p) ? "F" : "P");
    });
    w.line();
    w.line(overallLine);
    w.line();
    w.line();
}

std::string patchHeading(std::size_t c) {
    const std::string l = std::to_string(kPatchLevels[c]);
    return std::string(kPatchNames[c]) + " patches (RGB=" + l + ", " + l + ", " + l + "):";
}

void brightnessUniformity(Writer& w) {
    const Snapshot& s = w.s;
    const Store& st = w.st;
    w.section("BRIGHTNESS UNIFORMITY (%)");
    if (s.test < 3) {
        if (patchCount(s, 0) < 2) {
            w.warning("This report section is skipped since measurements were done at only one (1) position");
            w.line();
            return;
        }
        if (s.test < 2) {
            w.quoted("Goal: ", "For viewing areas up to 1m x 1m, the illuminance shall not be less than 75% of the "
                               "illuminance in the center");
            w.quoted("Note: ", "For larger viewing areas, the lower limit is 60% of the illuminance in the center");
        } else {
            w.quoted("Goal: ", "The luminance shall not be less than 75% of the luminance in the center over the "
                               "illuminated surface of the transparency illuminator");
        }
        w.line();
        const Integer t = s.test;
        brightnessBlock(
            w, [&](Integer p) { return w.booth(p).testStatus; }, [&](Integer p) { return w.booth(p).BrightNorm; },
            [&](Integer p) { return boothMark(st, t, p) == 2; },
            std::string("Overall Brightness Uniformity P/F: \t") +
                (st.ISO_PFunif[static_cast<std::size_t>(t)] == 0 ? "FAIL" : "PASS"));
        return;
    }
    if (patchCount(s, 0) < 2 && patchCount(s, 1) < 2 && patchCount(s, 2) < 2) {
        w.warning("This report section is skipped since measurements were done at less than two positions per patch color");
        w.line();
        return;
    }
    w.quoted("Goal: ", "The luminance shall be within 10% of the luminance in the center for the eight positions "
                       "surrounding the center");
    w.quoted("Preferred goal: ", "The luminance should be within 5% of the luminance in the center for the eight "
                                 "positions surrounding the center");
    w.line();
    for (std::size_t c = 0; c < 3; ++c) {
        w.line(patchHeading(c));
        const int n = patchCount(s, c);
        if (n < 2) {
            w.warning(n == 0 ? "This report section is skipped since NO patches of this color were measured"
                             : "This report section is skipped since measurements were done at only one (1) position");
            w.line();
            w.line();
            continue;
        }
        auto pct = [&](Integer p) { return st.ISO3x3_BrightNorm[c][static_cast<std::size_t>(p)]; };
        brightnessBlock(
            w, [&](Integer p) { return st.status3x3_Bright[c][static_cast<std::size_t>(p)]; }, pct,
            [&](Integer p) { return pct(p) < 90 || pct(p) > 110; },
            "Overall Brightness Uniformity P/F (" + std::string(kPatchNames[c]) + " patches): \t" +
                (st.ISO3x3_PFunif[c] == 0 ? "FAIL" : "PASS"));
    }
}

void colourUniformity(Writer& w) {
    const Snapshot& s = w.s;
    const Store& st = w.st;
    w.section("COLOR UNIFORMITY");
    if (patchCount(s, 0) < 2 && patchCount(s, 1) < 2 && patchCount(s, 2) < 2) {
        w.warning("This report section is skipped since measurements were done at less than two positions per patch color");
        w.line();
        return;
    }
    w.quoted("Goal: ", "The color difference of a patch relative to the center patch shall be equal to or less than 4");
    w.quoted("Note: ", "The color difference is determined using the CIEDE2000 color difference formula");
    w.line();
    for (std::size_t c = 0; c < 3; ++c) {
        w.line(patchHeading(c));
        const int n = patchCount(s, c);
        if (n < 2) {
            w.warning(n == 0 ? "This report section is skipped since NO patches of this color were measured"
                             : "This report section is skipped since measurements were done at only one (1) position");
            w.line();
            w.line();
            continue;
        }
        if (n < 25) w.warning("Not all positions were measured!");
        if (!st.status5x5_Bright[c][0]) {
            w.quoted("Note: ", "Because the center position was not measured, the reference is the brightest value");
            w.quoted("Note: ", "The patch with the brightest value (= 0,0) may be different for each patch color");
        }
        w.grid("Results shown at their relative positions:", 5, [&](Integer p) -> std::string {
            const auto pp = static_cast<std::size_t>(p);
            if (!st.status5x5_Bright[c][pp]) return p == 0 ? "X.X" : "X.X/X";
            const double v = st.ISO5x5_DE00[c][pp];
            const std::string text = f(v, "#.0");
            return p == 0 ? text : text + "/" + (v >= 4.05 ? "F" : "P");
        });
        w.line();
        w.line("Overall Color Uniformity P/F (" + std::string(kPatchNames[c]) + " patches): \t" +
               (st.ISO5x5_PFunif[c] == 0 ? "FAIL" : "PASS"));
        w.line();
        w.line();
    }
}

void tonalityUniformity(Writer& w) {
    const Store& st = w.st;
    w.line();
    w.section("TONALITY UNIFORMITY");
    const int n = static_cast<int>(std::count(st.status5x5_Tone.begin(), st.status5x5_Tone.end(), true));
    if (n < 2) {
        w.warning("This report section is skipped since there are not enough measurements for tonality uniformity "
                  "computation");
        w.line();
        return;
    }
    w.quoted("Goal: ", "The deviation from the GREY/WHITE ratio of the center patch shall be less than 10%");
    w.quoted("Note: ", "Tonality is computed only for positions where the GREY AND WHITE patches are measured");
    w.line();
    w.line("Tonality deviation (%):");
    if (n < 25) w.warning("Not all positions were measured!");
    if (!st.status5x5_Tone[0])
        w.quoted("Note: ", "Because tonality in the center position is not available, the reference is the position "
                           "with the brightest WHITE patch for which tonality was computed");
    w.grid("Results shown at their relative positions:", 5, [&](Integer p) -> std::string {
        const auto pp = static_cast<std::size_t>(p);
        if (!st.status5x5_Tone[pp]) return p == 0 ? "X.X%" : "X.X%/X";
        const double v = st.ISO5x5_Tone[pp];
        const std::string text = f(100 * v, "#.0");
        return p == 0 ? text + "%" : text + "%/" + (v >= 0.0995 ? "F" : "P");
    });
    w.line();
    w.line(std::string("Overall Tonality Uniformity P/F: \t") + (st.ISO5x5_PFunif[3] == 0 ? "FAIL" : "PASS"));
    w.line();
    w.line();
}

void spectralSection(Writer& w) {
    const Snapshot& s = w.s;
    w.section(s.test == 2 ? "MEASUREMENTS - SPECTRAL DATA (mW/nm/m2/sr)" : "MEASUREMENTS - SPECTRAL DATA (mW/nm/m2)");
    w.quoted("Note: ", "The spectrum NAME identifies the Row and Column of the measurement");
    w.line();
    std::string header = "NAME";
    for (int nm = 380; nm <= 730; nm += 10) header += "\tnm" + std::to_string(nm);
    w.line(header);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const BoothPosition& b = w.booth(IndexFromRC(r, c, 9));
            if (!b.testStatus) continue;
            std::string l = "R" + std::to_string(r + 1) + "C" + std::to_string(c + 1);
            for (double v : b.spectrum) l += "\t" + f(v, "-#.000000");
            w.line(l);
        }
    w.line();
}

}  // namespace

bool hasData(const Snapshot& s) {
    for (std::size_t c = 0; c < 3; ++c)
        if (patchCount(s, c) > 0) return true;
    return false;
}

std::string build(const Snapshot& s, const std::string& eol) {
    Writer w{s, *s.store, eol, {}, false};
    w.line("ISO 3664 Test Report");
    w.line();
    w.quoted("Viewing Conditions: ", s.testText);
    if (s.test == 3)
        w.line(s.grid5x5 ? "Note: Target layout (5x5) and uniformity measurements as per ISO 12646:2014."
                         : "Note: Target layout (3x3) and uniformity measurements as per ISO 12646:2008.");
    w.line();
    w.line("Orvanel Velquor Version: \t" + s.version);
    w.line("Date: \t" + s.date);
    w.line("Time: \t" + s.time);
    w.quoted("Instrumentation: ", s.instrument);
    w.quoted("Instrument Serial Number: ", s.serial);
    if (s.showFilter) w.quoted("Instrument filter: ", s.uvFilter == "1" ? "UVcut" : s.uvFilter == "0" ? "no" : "");
    w.line();
    w.line();

    brightnessSection(w);
    chromaticitySection(w);
    if (s.test < 3) {
        renderingSection(w);
        metamerismSection(w);
    }
    if (s.test < 3 || !s.grid5x5) brightnessUniformity(w);
    if (s.test == 3 && s.grid5x5) {
        colourUniformity(w);
        tonalityUniformity(w);
    }
    if (s.test < 3) spectralSection(w);
    return w.out;
}

}  // namespace ISOReport
