#include "tools/mi/mi_model.h"

#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "colour/cct.h"
#include "colour/colour_difference.h"
#include "colour/colour_inconstancy.h"
#include "colour/rendering/cie13_cri.h"
#include "colour/spectral/colorimetric_tables.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "state/prefs/checked_settings.h"

namespace MiModel {

namespace {

using namespace GlobalVariables;

// Illuminance in lux per unit of the light's 10 nm ȳ sum.
constexpr double kLuxFactor = 6.83;
constexpr double kDarkY = 18.4;

// The metamerism differences weigh CIE94 and CMC by the colour-difference
// preference alone: the RGB vs RGB window's convert mode is left out while
// they run (everything runs on the one event thread).
class NeutralGuiMode {
public:
    NeutralGuiMode() : saved_(GUImode) { GUImode = 0; }
    ~NeutralGuiMode() { GUImode = saved_; }
    NeutralGuiMode(const NeutralGuiMode&) = delete;
    NeutralGuiMode& operator=(const NeutralGuiMode&) = delete;

private:
    Integer saved_;
};

std::string index2(double v) { return Text::formatMask(v, "#.00"); }

// The corrected sample's numbers: "-#.00", "-#.0" from 99.95 up (signed test).
std::string correctedText(const std::array<std::array<double, 3>, 3>& lab, int c) {
    std::string out;
    for (int k = 0; k < 3; ++k) {
        if (k) out += " / ";
        out += Text::formatMask(lab[k][c], lab[k][c] < 99.95 ? "-#.00" : "-#.0");
    }
    return out;
}

void zeroColumn(Data& d, int c, int column) {
    for (int k = 0; k < 3; ++k) d.MI_XYZ[k][c][column] = d.MI_Lab[k][c][column] = 0;
}

void zeroCorrected(Data& d, int c) {
    for (int k = 0; k < 3; ++k) d.MI_XYZ_MC[k][c] = d.MI_Lab_MC[k][c] = 0;
}

bool spectrumHeld(const Spectrum36& spectrum) {
    for (double v : spectrum)
        if (std::isfinite(v) && v != 0.0) return true;
    return false;
}

// A side without a colour: its CII texts bare, its patches grey and unmarked.
void noColour(Data& d, int side) {
    for (int k = 0; k < 2; ++k) {
        d.MI_CIIText[2 * side + k] = "CII:";
        d.PatchColor[2 * side + k] = kGrey;
        d.MI_PatchText[2 * side + k].clear();
    }
}

std::string formulaName(int row) { return row >= 0 && row < 7 ? formulaNames()[static_cast<std::size_t>(row)] : ""; }

}  // namespace

const std::array<const char*, 7>& formulaNames() {
    static const std::array<const char*, 7> names = {"CIELAB", "CIE94", "CIE94 tex.", "CIE94 (2:2)",
                                                     "CMC (2:1)", "CMC (1:1)", "CIEDE2000"};
    return names;
}

const std::array<const char*, 14>& illuminantCodes() {
    static const std::array<const char*, 14> codes = {"A",   "B",   "C", "D50", "D55", "D60",   "D65",
                                                      "D75", "E",   "F2", "F7", "F11", "Amb-1", "Amb-2"};
    return codes;
}

bool Data::unloadedAmbient(const std::string& code) const {
    if (code == "Amb-1") return ambientStatus[0] == kRed;
    if (code == "Amb-2") return ambientStatus[1] == kRed;
    return false;
}

bool Data::holds(int side, int c) const { return spectrumHeld(spectrum[side][c]); }

bool conditionHeld(const std::array<bool, 2>& present, const std::array<std::array<Spectrum36, 3>, 2>& spectrum,
                   int c) {
    for (int side = 0; side < 2; ++side)
        if (present[side] && spectrumHeld(spectrum[side][c])) return true;
    return false;
}

void MI_input(Data& d, int side, const Settings& s, const PatchConverter& look) {
    const Integer o = s.observer;
    for (int c = 0; c < 3; ++c) {
        if (!s.processed(c)) {
            zeroColumn(d, c, 2 * side);
            zeroColumn(d, c, 2 * side + 1);
            zeroCorrected(d, c);
            continue;
        }
        // A condition without a spectrum has no colour: its figures stay empty.
        const bool held = d.holds(side, c);
        for (int w = 0; w < 36; ++w) spectrumVector[w] = d.spectrum[side][c][w];
        for (int n = 0; n < 2; ++n) {
            const int r = 2 * side + n;
            const std::string& t = s.illuminant[n];
            if (!held) {
                zeroColumn(d, c, r);
                if (s.shown(c)) d.MI_data[r].clear();
                continue;
            }
            if (d.unloadedAmbient(t)) {
                zeroColumn(d, c, r);
                if (s.shown(c)) d.MI_data[r] = kNotAvailable;
                continue;
            }
            const std::string text = spectrumCOMP(t, o, "L*a*b*");
            if (s.shown(c)) d.MI_data[r] = text;
            for (int k = 0; k < 3; ++k) {
                d.MI_XYZ[k][c][r] = XYZvector[k];
                d.MI_Lab[k][c][r] = spaceVector[k];
            }
        }
        // The corrected sample of condition c: it needs the sample's and the
        // reference's spectrum under it.
        if (!d.holds(1, c)) {
            zeroCorrected(d, c);
            if (s.shown(c)) d.MI_data[4].clear();
        } else if (!d.holds(0, c)) {
            zeroCorrected(d, c);
            if (s.shown(c)) d.MI_data[4] = kReferenceRequired;
        } else {
            for (int k = 0; k < 3; ++k) {
                const double sampleRef = d.MI_XYZ[k][c][2];
                d.MI_XYZ_MC[k][c] = sampleRef == 0 ? 0 : d.MI_XYZ[k][c][3] * d.MI_XYZ[k][c][0] / sampleRef;
                XYZvector[k] = d.MI_XYZ_MC[k][c];
            }
            if (XYZvector[1] == 0) LabVector[0] = LabVector[1] = LabVector[2] = 0;
            else XYZ2Lab(s.illuminant[1], o);
            for (int k = 0; k < 3; ++k) d.MI_Lab_MC[k][c] = LabVector[k];
            if (s.shown(c))
                d.MI_data[4] = d.unloadedAmbient(s.illuminant[0]) || d.unloadedAmbient(s.illuminant[1])
                                   ? kNotAvailable
                                   : correctedText(d.MI_Lab_MC, c);
        }
    }
    MI_CIIcompute(d, side, s, look);
    MI_deltaE(d, s);
    MI_MIcompute(d, s);
}

double MI_deltaE_COMP(int formulaRow) {
    const NeutralGuiMode neutral;
    switch (formulaRow) {
        case 0: return CIELAB();
        case 1: return CIE94(1, 1);
        case 2: return CIE94(2, 1);
        case 3: return CIE94(2, 2);
        case 4: return CMC(2);
        case 5: return CMC(1);
        case 6: return CIEDE2000();
        default: return 0;
    }
}

void MI_deltaE(Data& d, const Settings& s) {
    if (!d.hasData(0) || !d.hasData(1)) {
        for (auto& t : d.MI_dataSMI) t.clear();
        return;
    }
    const bool unloaded[2] = {d.unloadedAmbient(s.illuminant[0]), d.unloadedAmbient(s.illuminant[1])};
    for (int c = 0; c < 3; ++c) {
        if (!s.processed(c) || !d.holds(0, c) || !d.holds(1, c)) {
            d.MI_DEvalue[c] = {0, 0, 0};
            if (s.processed(c) && s.shown(c))
                for (auto& t : d.MI_dataSMI) t.clear();
            continue;
        }
        for (int n = 0; n < 2; ++n) {
            for (int k = 0; k < 3; ++k) {
                DLxx[0][k] = d.MI_Lab[k][c][n];
                DLxx[1][k] = d.MI_Lab[k][c][n + 2];
            }
            d.MI_DEvalue[c][n] = MI_deltaE_COMP(s.formulaRow);
            if (s.shown(c)) d.MI_dataSMI[n] = unloaded[n] ? kNotAvailable : index2(d.MI_DEvalue[c][n]);
        }
        for (int k = 0; k < 3; ++k) {
            DLxx[0][k] = d.MI_Lab[k][c][1];
            DLxx[1][k] = d.MI_Lab_MC[k][c];
        }
        d.MI_DEvalue[c][2] = MI_deltaE_COMP(s.formulaRow);
        if (s.shown(c)) d.MI_dataSMI[2] = unloaded[0] || unloaded[1] ? kNotAvailable : index2(d.MI_DEvalue[c][2]);
    }
}

void MI_MIcompute(Data& d, const Settings& s) {
    if (!d.hasData(0) || !d.hasData(1)) {
        d.MI_dataMI.clear();
        return;
    }
    const bool unloaded = d.unloadedAmbient(s.illuminant[0]) || d.unloadedAmbient(s.illuminant[1]);
    for (int c = 0; c < 3; ++c) {
        if (!s.processed(c) || !d.holds(0, c) || !d.holds(1, c)) {
            d.MI_value[c] = 0;
            if (s.processed(c) && s.shown(c)) d.MI_dataMI.clear();
            continue;
        }
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            const double d0 = d.MI_Lab[k][c][2] - d.MI_Lab[k][c][0];
            const double d1 = d.MI_Lab[k][c][3] - d.MI_Lab[k][c][1];
            sum += (d0 - d1) * (d0 - d1);
        }
        d.MI_value[c] = std::sqrt(sum);
        if (s.shown(c)) d.MI_dataMI = unloaded ? kNotAvailable : index2(d.MI_value[c]);
    }
}

void MI_CIIcompute(Data& d, int side, const Settings& s, const PatchConverter& look) {
    if (PrefRGBvsRGB_CAT == "Bradford") {
        d.noteColour = kRed;
        d.note = "Color Inconstancy Index. CIECAT02 recomm., Bradford selected!";
    } else {
        d.noteColour = kBlack;
        d.note = "Color Inconstancy Index. Recommended ref. illum.: D65.";
    }
    if (!d.hasData(side)) {
        noColour(d, side);
        return;
    }
    const Integer o = s.observer;
    const std::string formula = formulaName(s.formulaRow);
    const std::string& reference = s.ciiReference;
    const bool referenceUnloaded = d.unloadedAmbient(reference);
    for (int c = 0; c < 3; ++c) {
        if (!s.processed(c) || !d.holds(side, c)) {
            d.MI_CIIvalue[c][2 * side] = d.MI_CIIvalue[c][2 * side + 1] = 0;
            if (s.processed(c) && s.shown(c)) noColour(d, side);
            continue;
        }
        for (int w = 0; w < 36; ++w) spectrumVector[w] = d.spectrum[side][c][w];
        for (int k = 0; k < 2; ++k) {
            const int col = 2 * side + k;
            const std::string& illuminant = s.illuminant[k];
            const bool illuminantUnloaded = d.unloadedAmbient(illuminant);
            for (int x = 0; x < 3; ++x) XYZvector[x] = d.MI_XYZ[x][c][col];
            if (referenceUnloaded || illuminantUnloaded) {
                d.MI_CIIvalue[c][col] = 0;
            } else {
                const NeutralGuiMode neutral;
                d.MI_CIIvalue[c][col] = CII_CIECAT02(reference, illuminant, o, formula);
            }
            if (!s.shown(c)) continue;
            // Like the copies and the report: an index that rests on an
            // ambient without a spectrum has no value.
            d.MI_CIIText[col] = referenceUnloaded || illuminantUnloaded
                                    ? "CII: " + kNotAvailable
                                    : "CII: " + index2(d.MI_CIIvalue[c][col]);
            // The patch: under illuminant k, adapted to the CII reference when
            // that is usable, and from there to D50.
            if (!illuminantUnloaded) CAT_makeST(referenceUnloaded ? illuminant : reference, "D50", o, true);
            const PatchLook l = look ? look() : PatchLook{};
            d.PatchColor[col] = l.colour;
            d.MI_PatchText[col] = l.mark;
            d.PatchTextColor[col] = l.markColour;
        }
    }
}

bool MI_AMBIENTcompute(Data& d, int slot) {
    // Plain sums over the 10 nm functions with which the colorimetry
    // evaluates "Amb-1" and "Amb-2" (the equal-energy path of the
    // colorimetry uses weighting tables instead), so that a perfect
    // diffuser gets Y = 100 under the light for either observer.
    auto sums = [](Integer observer) {
        std::array<double, 3> xyz{};
        if (const auto* t = Colour::observerTable10nm(observer))
            for (int i = 0; i < 36; ++i) {
                xyz[0] += spectrumVector[i] * t->x[i];
                xyz[1] += spectrumVector[i] * t->y[i];
                xyz[2] += spectrumVector[i] * t->z[i];
            }
        return xyz;
    };
    const std::array<double, 3> S2 = sums(2);
    const std::array<double, 3> S10 = sums(10);
    const double P2 = S2[1];
    const double lux = P2 * kLuxFactor;
    // A light whose sums are no finite number (a damaged spectrum) has no
    // illuminance: refused like a dim one.
    const auto finite = [](const std::array<double, 3>& v) {
        return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
    };
    if (!(std::isfinite(lux) && lux >= 5) || !finite(S2) || !finite(S10)) return false;
    const auto s = static_cast<std::size_t>(slot);
    d.AmbientPhotometric[s] = lux;
    for (int i = 0; i < 36; ++i) AmbientSpectrum[s][i] = spectrumVector[i];
    for (int i = 0; i < 3; ++i) Ambient_XYZwhite2[s][i] = 100 * S2[i] / P2;
    Ambient_k2[s] = 100 / P2;
    for (int i = 0; i < 3; ++i) Ambient_XYZwhite10[s][i] = 100 * S10[i] / S10[1];
    Ambient_k10[s] = 100 / S10[1];
    for (int i = 0; i < 3; ++i) XYZvector[i] = Ambient_XYZwhite2[s][i];
    XYZ2xyY("E", 2);
    Integer cct = 0;
    double duv = 0;
    xy2CCT_NIST2013(std::span<const double>(xyYvector.data(), 2), cct, duv);
    d.AmbientCCT[s] = cct;
    d.AmbientCRIref[s] = CIE13CRI_5nm(cct, "Auto");
    d.AmbientCRI[s] = CRIvector[0];
    d.ambientSummary[s] = ambientSummary(lux, cct, d.AmbientCRI[s], d.AmbientCRIref[s]);
    return true;
}

std::string ambientSummary(double lux, long long cct, long long cri, const std::string& criReference) {
    // An index that could not be computed is no number to print.
    const std::string index = cri == Colour::kNoIndex ? "N.A." : Text::formatMask(static_cast<double>(cri), "#");
    return Text::formatMask(lux, "#") + " lux\n" + Text::formatMask(static_cast<double>(cct), "#") + " K\nCRI " +
           index + " (" + criReference + ")";
}

void clearSide(Data& d, int side, const Settings& s, const PatchConverter& look) {
    for (auto& condition : d.spectrum[side]) condition.fill(0);
    for (int c = 0; c < 3; ++c) {
        zeroColumn(d, c, 2 * side);
        zeroColumn(d, c, 2 * side + 1);
        zeroCorrected(d, c);
    }
    d.MI_data[2 * side].clear();
    d.MI_data[2 * side + 1].clear();
    if (d.MI_data[0].empty() && !d.MI_data[2].empty()) d.MI_data[4] = kReferenceRequired;
    else d.MI_data[4].clear();
    d.status[side] = kRed;
    MI_CIIcompute(d, side, s, look);
    MI_deltaE(d, s);
    MI_MIcompute(d, s);
    d.MI_Instrument[side].clear();
    d.MI_Instrument_SN[side].clear();
    d.MI_InputFileName[side].clear();
}

unsigned crossColour(const Data& d, int c) {
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += d.MI_data[i].empty() ? 75.3 : d.MI_XYZ[1][c][i];
    return sum / 4 < kDarkY ? 0xFFFFFF : 0x000000;
}

namespace {

// One field of the packed selections: Val-like (leading digits; none reads
// 0), a number outside 0 .. rows - 1 takes the default.
int savedField(const std::string& packed, std::size_t pos, std::size_t len, int rows, int fallback) {
    if (pos >= packed.size()) return 0;
    const std::string field = packed.substr(pos, len);
    std::size_t digits = 0;
    while (digits < field.size() && field[digits] >= '0' && field[digits] <= '9') ++digits;
    if (digits == 0) return 0;
    return static_cast<int>(Prefs::packedDigits(field, 0, digits, 0, rows - 1, fallback));
}

}  // namespace

SavedSelections readSavedSelections(const std::string& packed) {
    const SavedSelections defaults;  // "110003"
    SavedSelections s;
    s.observer = savedField(packed, 0, 1, 2, defaults.observer);
    s.formula = savedField(packed, 1, 1, 7, defaults.formula);
    s.illuminant0 = savedField(packed, 2, 2, 14, defaults.illuminant0);
    s.illuminant1 = savedField(packed, 4, 2, 14, defaults.illuminant1);
    return s;
}

std::string packSelections(const SavedSelections& s) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::string(s.observer == 0 ? "0" : "1") + std::to_string(s.formula) + two(s.illuminant0) +
           two(s.illuminant1);
}

bool isNoAmbient(const std::string& name) {
    return name == "i1ProNoAmb" || name == "i1Pro2NoAmb" || name == "i1Pro3(SA)NoAmb" || name == "i1Pro3(LA)NoAmb";
}

std::string ambientWarning(int slot, const std::string& instrumentName, bool measureEnabled) {
    std::string text = slot == 0 ? "Ambient-1 is selected but not loaded!\n" : "Ambient-2 is selected but not loaded!\n";
    if (isNoAmbient(instrumentName))
        return text + "Open a file containing one (1) AMBIENT spectrum in the 'Measured illuminants' section.";
    if (measureEnabled)
        return text +
               "You can either measure a light source with your i1Pro or open a file containing one (1) AMBIENT "
               "spectrum in the 'Measured illuminants' section.";
    return text +
           "If you have an i1Pro, you can measure a light source after selecting the instrument in the toolbar "
           "window, or open a file containing one (1) AMBIENT spectrum in the 'Measured illuminants' section.";
}

}  // namespace MiModel
