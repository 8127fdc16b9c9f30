#include "tools/graph/graph_spectrum_math.h"

#include <algorithm>
#include <cmath>

#include "colour/cct.h"
#include "colour/rendering/reference_illuminant.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace GraphMath {

namespace GV = GlobalVariables;
using GraphModel::kPoints;
using Spectrum = std::array<double, kPoints>;

namespace {

const char* kEol = "\n";

bool contains(std::string_view s, std::string_view word) { return s.find(word) != std::string_view::npos; }

std::string fmt(double v, std::string_view mask) { return Text::formatMask(v, mask); }

// The kind of a light title by the mode numbers of the model; -1 for none.
Integer lightMode(std::string_view title) {
    if (isEmission(title)) return GraphModel::Emission;
    if (isAmbient(title)) return GraphModel::Ambient;
    if (isFlash(title)) return GraphModel::Flash;
    return -1;
}

double maximum(const Spectrum& s) { return *std::max_element(s.begin(), s.end()); }

// Colour data of a spectrum into GraphSpaceData rows 6-8 and their texts. A
// light is weighed as the light itself; an emission by the calibration
// factors, an ambient or flash result normalised to its own Y = 100.
void colourData(GraphModel::GraphData& d, const Spectrum& s, Integer mode, const MathSetup& setup,
                std::array<std::string, 4>& texts) {
    std::copy(s.begin(), s.end(), GV::spectrumVector.begin());
    std::string prefix;
    if (mode >= 0) {
        prefix = "Emi";
        if (mode == GraphModel::Emission) {
            GV::k2_EmiTransfer = setup.emissionK2;
            GV::k10_EmiTransfer = setup.emissionK10;
        } else {
            GV::spectrumCOMP("E", 2, "XYZ");
            const double Y2 = GV::XYZvector[1] / GraphModel::kEqualEnergy2;
            GV::spectrumCOMP("E", 10, "XYZ");
            const double Y10 = GV::XYZvector[1] / GraphModel::kEqualEnergy10;
            if (!(Y2 > 0) || !(Y10 > 0) || !std::isfinite(Y2) || !std::isfinite(Y10)) {
                // No light: nothing to normalise, no colour.
                d.GraphSpaceData[6] = d.GraphSpaceData[7] = d.GraphSpaceData[8] = {};
                texts = {};
                return;
            }
            GV::k2_EmiTransfer = 100 / Y2;
            GV::k10_EmiTransfer = 100 / Y10;
        }
    }
    const std::string code = prefix + setup.reading.illuminant;
    auto take = [&](int row) { d.GraphSpaceData[row] = {GV::spaceVector[0], GV::spaceVector[1], GV::spaceVector[2]}; };
    texts[0] = GV::spectrumCOMP(code, setup.reading.observer, "L*a*b*");
    take(6);
    texts[1] = GV::spectrumCOMP(code, setup.reading.observer, setup.reading.space);
    take(7);
    texts[2] = GV::spectrumCOMP(prefix + "D50", 2, "L*a*b*");
    take(8);
    texts[3] = mode >= 0 ? std::string(GraphModel::kModeNames[mode]) : std::string("Reflectance");
}

// The correlated colour temperature of a light; 0 when it has none.
Integer cctOf(const Spectrum& s) {
    std::copy(s.begin(), s.end(), GV::spectrumVector.begin());
    GV::spectrumCOMP("E", 2, "XYZ");
    if (!(GV::XYZvector[1] > 0) || !std::isfinite(GV::XYZvector[1])) return 0;
    GV::XYZ2xyY("E", 2);
    Integer cct = 0;
    double duv = 0;
    return GV::xy2CCT_NIST2013(GV::xyYvector, cct, duv) ? cct : 0;
}

}  // namespace

bool isEmpty(std::string_view title) { return title.substr(0, 6) == "Sample"; }
bool isEmission(std::string_view title) { return contains(title, "Emis"); }
bool isAmbient(std::string_view title) { return contains(title, "Amb"); }
bool isFlash(std::string_view title) { return contains(title, "Flash"); }
bool isReflectance(std::string_view title) { return contains(title, "Refl"); }

std::array<bool, 8> enabledChoices(std::string_view title1, std::string_view title2) {
    std::array<bool, 8> on{};
    on[NoOperation] = true;
    const bool has1 = !isEmpty(title1), has2 = !isEmpty(title2);
    on[S1vsIllum] = has1 && (isAmbient(title1) || isFlash(title1));
    on[S2vsIllum] = has2 && (isAmbient(title2) || isFlash(title2));
    if (has1 && has2) {
        const bool refl1 = isReflectance(title1), refl2 = isReflectance(title2);
        if (refl1 != refl2) {
            on[Multiply] = true;
        } else {
            const bool sameKind = (refl1 && refl2) || (isEmission(title1) && isEmission(title2)) ||
                                  (isAmbient(title1) && isAmbient(title2)) || (isFlash(title1) && isFlash(title2));
            for (int i = Add; i <= SubtractS2S1; ++i) on[i] = sameKind;
        }
    }
    return on;
}

int keptChoice(int current, const std::array<bool, 8>& enabled) {
    return current >= 0 && current < 8 && enabled[current] ? current : NoOperation;
}

std::string planckD(Integer cct, std::string_view choice) {
    for (std::size_t i = 0; i + 1 < kReferences.size(); ++i)
        if (choice == kReferences[i]) return std::string(choice);
    if (cct < 3951) return fmt(Colour::roundHalfUp(cct / 50.0) * 50, "#") + " K";
    return "D" + fmt(Colour::roundHalfUp(cct / 100.0), "#");
}

Spectrum referenceSpectrum(Integer cct, std::string_view choice) {
    Spectrum out{};
    const std::string name = planckD(cct, choice);
    if (Colour::isDaylightReference(name)) {
        const double T = 100 * std::stod(name.substr(1));
        Colour::cieDaylight10nm(T, out);
    } else {
        const double T = std::stod(name);  // "3200 K" -> 3200
        std::array<double, Colour::kRefPoints5nm> fine{};
        Colour::planckian5nm(T, fine);
        for (int i = 0; i < kPoints; ++i) out[i] = fine[2 * i];
    }
    for (double& v : out)
        if (!std::isfinite(v)) v = 0;
    return out;
}

void combine(Op op, const Spectrum& s1, const Spectrum& s2, Spectrum& out) {
    for (int i = 0; i < kPoints; ++i) {
        switch (op) {
            case Multiply: out[i] = s1[i] * s2[i]; break;
            case Add: out[i] = s1[i] + s2[i]; break;
            case Average: out[i] = (s1[i] + s2[i]) / 2; break;
            case SubtractS1S2: out[i] = s1[i] - s2[i]; break;
            case SubtractS2S1: out[i] = s2[i] - s1[i]; break;
            default: out[i] = 0; break;
        }
    }
}

double photometric(const Spectrum& spectrum) {
    std::copy(spectrum.begin(), spectrum.end(), GV::spectrumVector.begin());
    GV::spectrumCOMP("E", 2, "XYZ");
    const double Y = GV::XYZvector[1];
    return std::isfinite(Y) ? 6.83 * Y / GraphModel::kEqualEnergy2 : 0;
}

MathResult spectrumMath(GraphModel::GraphData& d, const MathSetup& setup, bool absolute, bool whiteAdapt) {
    MathResult r;
    const Op op = setup.op;
    const std::string& t1 = setup.titles[0];
    const std::string& t2 = setup.titles[1];
    d.GraphSpectrum[2] = d.GraphSpectrum[3] = {};
    d.GraphPhot[2] = 0;
    d.GraphCCT[2] = 0;
    d.GraphSpaceData[6] = d.GraphSpaceData[7] = d.GraphSpaceData[8] = {};
    const bool vsIllum = op == S1vsIllum || op == S2vsIllum;
    const bool ready = vsIllum ? !isEmpty(op == S1vsIllum ? t1 : t2) : op != NoOperation && !isEmpty(t1) && !isEmpty(t2);
    Integer mode = -1;
    if (ready && vsIllum) {
        const int side = op == S1vsIllum ? 0 : 1;
        d.GraphSpectrum[2] = d.GraphSpectrum[side];
        d.GraphPhot[2] = d.GraphPhot[side];
        d.GraphCCT[2] = d.GraphCCT[side];
        r.referenceName = planckD(d.GraphCCT[side], setup.reference);
        // The reference carries the sample's photometric value; a dark
        // sample (or a reference without light) scales it to zero.
        Spectrum ref = referenceSpectrum(d.GraphCCT[side], setup.reference);
        const double refPhot = photometric(ref);
        const double k = refPhot > 0 && d.GraphPhot[side] > 0 ? d.GraphPhot[side] / refPhot : 0;
        for (double& v : ref) v *= k;
        d.GraphSpectrum[3] = ref;
        mode = lightMode(op == S1vsIllum ? t1 : t2);
        r.light = true;
        colourData(d, ref, mode, setup, r.data);
    } else if (ready) {
        combine(op, d.GraphSpectrum[0], d.GraphSpectrum[1], d.GraphSpectrum[2]);
        mode = lightMode(isReflectance(t1) ? t2 : t1);
        if (mode >= 0) {
            r.light = true;
            d.GraphPhot[2] = photometric(d.GraphSpectrum[2]);
            d.GraphCCT[2] = cctOf(d.GraphSpectrum[2]);
        }
        colourData(d, d.GraphSpectrum[2], mode, setup, r.data);
    }

    // Scale: result and reference share one range and one divisor.
    d.S_Ymax[2] = ready ? maximum(d.GraphSpectrum[2]) : 0;
    d.S_Ymax[3] = ready ? maximum(d.GraphSpectrum[3]) : 0;
    const double norm = absolute || !(d.S_Ymax[2] > 0) || !std::isfinite(d.S_Ymax[2]) ? 1 : d.S_Ymax[2];
    d.S_Ynorm[2] = d.S_Ynorm[3] = norm;
    d.S_YautoRange[2] = GraphModel::getYrange(std::max(d.S_Ymax[2], d.S_Ymax[3]));
    d.S_Yrange[2] = d.S_Yrange[3] = absolute ? d.S_YautoRange[2] : GraphModel::getYrange(std::max(d.S_Ymax[2], d.S_Ymax[3]) / norm);
    GraphModel::spectrumRecalc(d, 2, setup.reading.width, setup.reading.height);
    GraphModel::spectrumRecalc(d, 3, setup.reading.width, setup.reading.height);

    if (ready) exitTexts(d, op, t1, t2, whiteAdapt, r.text9, r.text10);
    return r;
}

void exitTexts(const GraphModel::GraphData& d, Op op, std::string_view title1, std::string_view title2,
               bool whiteAdapt, std::string& text9, std::string& text10) {
    if (op == NoOperation) return;
    const std::string s = GraphModel::photometricText(d.GraphPhot[2]);
    const std::string c = fmt(d.GraphCCT[2], "#");
    if (op == Multiply) {
        if (whiteAdapt)
            text9.clear();
        else if (isAmbient(title1) || isAmbient(title2))
            text9 = s + " lux";
        else if (isFlash(title1) || isFlash(title2))
            text9 = s + kEol + "lux-sec";
        else
            text9 = s + kEol + "cd/m2";
    } else if (op <= SubtractS2S1) {
        if (isEmission(title1))
            text9 = s + kEol + "cd/m2";
        else if (isAmbient(title1))
            text9 = s + " lux";
        else if (isFlash(title1))
            text9 = s + kEol + "lux-sec";
        else
            text9.clear();
    } else {
        const std::string_view title = op == S1vsIllum ? title1 : title2;
        if (isAmbient(title)) {
            text9 = s + " lux" + kEol + c + " K";
            text10 = s + " lux";
        } else {
            text9 = s + kEol + "lux-sec" + kEol + c + " K";
            text10 = s + kEol + "lux-sec";
        }
    }
}

std::string spectralText(double v) { return GraphModel::readoutNumber(v); }

bool hoverTexts(const GraphModel::GraphData& d, Op op, int x, int width, std::string& text9, std::string& text10) {
    if (op == NoOperation) return false;
    if (x < GraphModel::kLeft || x > width - GraphModel::kRight) return false;
    const double p = (width - 68) / 400.0;
    const int n = static_cast<int>(std::floor((x - GraphModel::kLeft) / (10 * p) + 0.5));
    const int lambda = 350 + 10 * n;
    const int i = (lambda - 380) / 10;
    const bool data = lambda >= 380 && i <= kPoints - 1;
    const std::string head = fmt(lambda, "#0") + " nm" + kEol;
    auto value = [&](int row, bool marked) {
        const double v = d.GraphSpectrum[row][i] / d.S_Ynorm[row];
        if (!std::isfinite(v)) return std::string("N.A.");
        const std::string t = spectralText(v);
        return marked && v < 0 ? "(" + t + ")" : t;
    };
    if (op == S1vsIllum || op == S2vsIllum) {
        text9 = head + (data ? value(2, true) : "N.A.");
        text10 = head + (data ? value(3, true) : "N.A.");
    } else {
        const bool difference = op == SubtractS1S2 || op == SubtractS2S1;
        text9 = head + (data ? value(2, !difference) : "N.A.");
    }
    return true;
}

}  // namespace GraphMath
