#include "tools/mi/mi_report.h"


#include "platform/number_format.h"

namespace MiReport {

namespace {

const std::string kSeparator(59, '-');
const std::string kNA = MiModel::kNotAvailable;

std::string fmt(double v, const char* mask) { return Text::formatMask(v, mask); }

std::string quoted(const std::string& label, const std::string& value) { return label + "\t\"" + value + "\""; }

bool inUse(const Snapshot& s, const std::string& code) {
    return s.illuminant[0] == code || s.illuminant[1] == code || s.ciiReference == code;
}

// An "Amb-n" code whose slot holds no spectrum.
bool unloaded(const Snapshot& s, const std::string& code) {
    return (code == "Amb-1" && !s.ambientLoaded[0]) || (code == "Amb-2" && !s.ambientLoaded[1]);
}

class Builder {
public:
    Builder(const Snapshot& s, const std::string& eol) : s_(s), d_(s.data), e_(eol) {}

    std::string run() {
        header();
        const std::array<bool, 3> flags = reportedConditions(s_);
        for (int c = 0; c < 3; ++c)
            if (flags[c]) conditionBlock(c);
        spectra(flags);
        for (int n = 0; n < 2; ++n)
            if (inUse(s_, n == 0 ? "Amb-1" : "Amb-2")) ambientSection(n);
        return out_;
    }

private:
    void line(const std::string& text) { out_ += text + e_; }

    std::string formulaLabel() const {
        std::string f;
        for (char ch : s_.formula)
            if (ch != ' ') f += ch;
        return f;
    }

    void header() {
        out_ += "Metamerism Index (MI) Report" + e_ + e_;
        line("Orvanel Velquor Version: \t" + s_.version);
        line("Date: \t" + s_.date);
        line("Time: \t" + s_.time);
        const char* sides[2] = {"Reference", "Sample"};
        for (int side = 0; side < 2; ++side) {
            const std::string p = sides[side];
            if (d_.MI_Instrument[side].empty()) {
                line(quoted(p + " - From File: ", d_.MI_InputFileName[side]));
            } else {
                line(quoted(p + " - Instrument: ", d_.MI_Instrument[side]));
                line(quoted(p + " - Instrument S/N: ", d_.MI_Instrument_SN[side]));
            }
        }
        for (int n = 0; n < 2; ++n) {
            if (!inUse(s_, n == 0 ? "Amb-1" : "Amb-2")) continue;
            const std::string p = "Ambient Illuminant #" + std::to_string(n + 1);
            if (d_.MI_AmbInstrument[n].empty()) {
                line(quoted(p + " - From File: ", s_.ambientLabel[n]));
            } else {
                line(quoted(p + " - Instrument: ", d_.MI_AmbInstrument[n]));
                line(quoted(p + " - Instrument S/N: ", d_.MI_AmbInstrument_SN[n]));
            }
        }
        out_ += e_;
        line(quoted("Standard Observer: ", s_.observer2 ? "2 deg. (CIE1931)" : "10 deg. (CIE1964)"));
        line(quoted("CII (Color Inconstancy Index) Chromatic Adaptation Transform (CAT): ", s_.cat));
        if (s_.cat == "Bradford") line(quoted("Warning: ", "CIECAT02 is the recommended CAT for CII computation"));
        line(quoted("CII color-difference formula: ", formulaLabel()));
        line(quoted("CII reference illuminant: ", s_.ciiReference));
        if (s_.ciiReference != "D65")
            line(quoted("Warning: ", "D65 is the recommended reference illuminant for CII computation"));
        line(quoted("DeltaE*/SMI (Special Metamerism Index) formula: ", formulaLabel()));
        line(quoted("MI (CIE15) method: ", "CIE15:2004, Section 9.2.2.3"));
        line(quoted("MI (CIE15) color-difference formula: ", formulaLabel()));
        out_ += quoted("MI (HunterLab): ", "Computed from CIE L*a*b* values");
    }

    void conditionBlock(int c) {
        out_ += e_ + e_;
        line(kSeparator);
        out_ += "ISO 13655 Measurement Condition: \t\"M" + std::to_string(c) + "\"" + e_ + e_;
        line("Illuminant         \tRef_L* \tRef_a* \tRef_b* \tSam_L* \tSam_a* \tSam_b* \tDeltaE*/SMI");
        const bool ref = present(0, c), sam = present(1, c);
        const bool u1 = unloaded(s_, s_.illuminant[0]), u2 = unloaded(s_, s_.illuminant[1]);
        auto lab = [&](bool has, bool na, auto value) {
            std::string cells;
            for (int k = 0; k < 3; ++k) cells += "\t" + (!has ? "N.A.   " : na ? kNA : fmt(value(k), "-#.00"));
            return cells;
        };
        auto diff = [&](bool na, double v) { return "\t" + (!(ref && sam) || na ? kNA : fmt(v, "#.00")); };
        line("Ref_" + s_.illuminant[0] + "           " + lab(ref, u1, [&](int k) { return d_.MI_Lab[k][c][0]; }) +
             lab(sam, u1, [&](int k) { return d_.MI_Lab[k][c][2]; }) + diff(u1, d_.MI_DEvalue[c][0]));
        line("Test_" + s_.illuminant[1] + "           " + lab(ref, u2, [&](int k) { return d_.MI_Lab[k][c][1]; }) +
             lab(sam, u2, [&](int k) { return d_.MI_Lab[k][c][3]; }) + diff(u2, d_.MI_DEvalue[c][1]));
        out_ += "Test_" + s_.illuminant[1] + "-corr.     " + lab(ref, u2, [&](int k) { return d_.MI_Lab[k][c][1]; }) +
                lab(ref && sam, u1 || u2, [&](int k) { return d_.MI_Lab_MC[k][c]; }) +
                diff(u1 || u2, d_.MI_DEvalue[c][2]) + e_ + e_;
        ciiTable(c);
        const bool both = ref && sam;
        line("MI (CIE15):     \t" + (both && !(u1 || u2) ? fmt(d_.MI_DEvalue[c][2], "#.00") : kNA));
        out_ += "MI (HunterLab): \t" + (both && !(u1 || u2) ? fmt(d_.MI_value[c], "#.00") : kNA);
    }

    // A side with data under condition c: its lamp lit and a spectrum held.
    bool present(int side, int c) const { return s_.present[side] && d_.holds(side, c); }

    void ciiTable(int c) {
        const std::string& r = s_.ciiReference;
        std::string label = r;
        if (r == "A" || r == "B" || r == "C" || r == "E") label = "Ill-" + r;
        line("CII (rel. to " + label + "): \tRef_CII \tSam_CII ");
        const std::string wideNA = "N.A.    ", shortNA = kNA;
        for (int j = 0; j < 2; ++j) {
            const std::string& x = s_.illuminant[j];
            const bool number = !unloaded(s_, r) && !unloaded(s_, x);
            std::string row = (j == 0 ? "Ref_" : "Test_") + x + "           \t";
            if (!present(0, c)) {
                row += wideNA + "\t" + (number && present(1, c) ? fmt(d_.MI_CIIvalue[c][2 + j], "#.00") : shortNA);
            } else {
                row += (number ? fmt(d_.MI_CIIvalue[c][j], "#.00") : wideNA) + "    \t";
                row += !present(1, c) || !number ? shortNA : fmt(d_.MI_CIIvalue[c][2 + j], "#.00");
            }
            out_ += row + e_ + (j == 1 ? e_ : "");
        }
    }

    void spectra(const std::array<bool, 3>& flags) {
        out_ += e_ + e_;
        line(kSeparator);
        const bool ref = s_.present[0], sam = s_.present[1];
        out_ += std::string(ref && sam ? "REFERENCE and SAMPLE patches spectrums:"
                            : ref      ? "REFERENCE patch spectrum:"
                                       : "SAMPLE patch spectrum:") +
                e_ + e_;
        line(quoted("Spectrum units: ", "reflectance, 0 to 1"));
        std::string head = "NAME";
        for (int nm = 380; nm <= 730; nm += 10) head += "\tnm" + std::to_string(nm);
        line(head);
        for (int side = 0; side < 2; ++side) {
            if (!s_.present[side]) continue;
            for (int k = 0; k < 3; ++k) {
                if (!flags[k]) continue;
                std::string row = (side == 0 ? "Ref_M" : "Sam_M") + std::to_string(k);
                for (double v : d_.spectrum[side][k]) row += "\t" + fmt(v, "-#.000000");
                line(row);
            }
        }
    }

    void ambientSection(int n) {
        out_ += e_ + e_;
        line(kSeparator);
        out_ += "Ambient Illuminant #" + std::to_string(n + 1) + " (Amb-" + std::to_string(n + 1) + "):" + e_ + e_;
        // A slot that never held a spectrum has nothing to report.
        const bool loaded = s_.ambientLoaded[n];
        line("File name: \t" + (!loaded                       ? std::string("(not loaded)")
                                : s_.ambientLabelIsFile[n] ? s_.ambientLabel[n]
                                                           : std::string("(not saved)")));
        line("Illum_lux\tCCT_K\tCRI\tCRI_Ref\t2deg_X \t 2deg_Y \t2deg_Z \t10deg_X \t10deg_Y \t10deg_Z ");
        auto xyz = [](double v) { return fmt(v, v >= 100.0 ? "#.000" : "#.0000"); };
        std::string values;
        if (loaded) {
            values = fmt(d_.AmbientPhotometric[n], "#") + "\t" + fmt(static_cast<double>(d_.AmbientCCT[n]), "#") + "\t" +
                     fmt(static_cast<double>(d_.AmbientCRI[n]), "#") + "\t" + d_.AmbientCRIref[n];
            for (double v : s_.ambientXYZ2[n]) values += "\t" + xyz(v);
            for (double v : s_.ambientXYZ10[n]) values += "\t" + xyz(v);
        } else {
            values = kNA;
            for (int i = 0; i < 9; ++i) values += "\t" + kNA;
        }
        out_ += values + e_ + e_;
        line(quoted("Spectrum units: ", "mW/nm/m2"));
        std::string head, row;
        for (int w = 0; w < 36; ++w) {
            head += (w ? "\tnm" : "nm") + std::to_string(380 + 10 * w);
            row += (w ? "\t" : "") + (loaded ? fmt(s_.ambientSpectrum[n][w], "-#.000000") : kNA);
        }
        line(head);
        line(row);
    }

    const Snapshot& s_;
    const MiModel::Data& d_;
    std::string e_;
    std::string out_;
};

}  // namespace

std::array<bool, 3> reportedConditions(const Snapshot& s) {
    std::array<bool, 3> flags{};
    for (int c = 0; c < 3; ++c) {
        if (!s.conditionsEnabled) {
            flags[c] = s.conditionSelected[c];
            continue;
        }
        flags[c] = MiModel::conditionHeld(s.present, s.data.spectrum, c);
    }
    return flags;
}

std::string build(const Snapshot& s, const std::string& eol) { return Builder(s, eol).run(); }

}  // namespace MiReport
