#include "tools/whiteness/whiteness_compute.h"

#include <cmath>

#include "platform/number_format.h"

namespace WhitenessCompute {

namespace {

// Brightness weights of the bands 380-510 nm (equal-energy illuminant of 100).
constexpr std::array<double, 14> kBrightnessWeights = {0,      0,      1.225, 7.1,    18.575, 34.925, 57.525,
                                                       82.275, 98.35,  87.3,  53.175, 21.425, 6.125,  0.7};

const std::string kWhitenessOut = "Whiteness Out-of-Range";

}  // namespace

void computeWhiteness(const Inputs& in, Results& r) {
    const double x = in.xyY65[0], y = in.xyY65[1], Y = in.xyY65[2];
    // CIE-GANZ 82 (D65, 2°).
    const double W = Y + 800 * (0.3127 - x) + 1700 * (0.329 - y);
    const double T = 1000 * (0.3127 - x) - 650 * (0.329 - y);
    r.CIE[0] = W;
    r.tint[0] = T;
    r.valid[0] = W > 40 && W < 5 * Y - 280;
    r.message[0] = r.valid[0] ? "" : kWhitenessOut;
    if (!(T > -3 && T < 3)) {
        r.message[0] = r.valid[0] ? "Tint Out-of-Range" : "Whit. && Tint Out-of-Range";
        r.valid[0] = false;
    }
    // CIE-Uchida: the CIE tint; above its limit the whiteness is corrected.
    r.tint[1] = r.tint[0];
    const double T1 = r.tint[1], U = 5 * Y - 275;
    if (W > 40 && W < U) {
        r.CIE[1] = W - 2 * T1 * T1;
        r.valid[1] = true;
    } else if (W >= U) {
        const double bx = 0.2761 + 0.00117 * (100 - Y) - x, by = 0.2727 + 0.0018 * (100 - Y) - y;
        // A negative base has no real power: out of range, as below the limits.
        r.valid[1] = bx >= 0 && by >= 0;
        r.CIE[1] = r.valid[1] ? U - (1700 * std::pow(by, 0.82) + 800 * std::pow(bx, 0.82)) - 2 * T1 * T1 : 0;
    } else {
        r.CIE[1] = 0;
        r.valid[1] = false;
    }
    r.message[1] = r.valid[1] ? "" : kWhitenessOut;
    // CIELAB-HE 2007 (D65, 10°).
    const double L = in.lab65_10[0], a = in.lab65_10[1], b = in.lab65_10[2];
    const double Ws = L - 0.1131 * a - 1.6772 * b, Ts = -1.4965 * a - 0.4224 * b, H = 3.37 * L - 191;
    r.tint[2] = Ts;
    if (Ws > 40 && Ws < H) {
        r.CIE[2] = Ws - 2 * Ts * Ts;
        r.valid[2] = true;
    } else if (Ws >= H) {
        r.CIE[2] = 5.74 * L + 0.1131 * a + 1.6772 * b - 382.73 - 2 * Ts * Ts;
        r.valid[2] = true;
    } else {
        r.CIE[2] = 0;
        r.valid[2] = false;
    }
    r.message[2] = r.valid[2] ? "" : kWhitenessOut;
}

double brightness(const Spectrum& reflectance) {
    double sum = 0, norm = 0;
    for (std::size_t j = 0; j < kBrightnessWeights.size(); ++j) {
        sum += kBrightnessWeights[j] * 100 * reflectance[j];
        norm += 100 * kBrightnessWeights[j];
    }
    return 100 * sum / norm;
}

void compute(const Inputs& in, Results& r) {
    if (in.present[1]) {
        computeWhiteness(in, r);
        r.brightness[0] = brightness(in.onWhite);
    }
    if (in.present[2]) r.brightness[1] = brightness(in.withFilter);
    if (in.present[0] && in.present[1]) r.opacity = in.Y50onWhite == 0 ? 0 : 100 * in.Y50onBlack / in.Y50onWhite;
}

std::string valueText(double v, const char* mask) {
    return std::isfinite(v) ? Text::formatMask(v, mask) : "N.A.";
}

Display display(const Inputs& in, const Results& r, const std::string& formulaText) {
    Display d;
    if (in.present[1]) {
        for (int f = 0; f < 3; ++f)
            if (formulaText == kFormulaNames[static_cast<std::size_t>(f)]) {
                const bool finite = std::isfinite(r.CIE[f]) && std::isfinite(r.tint[f]);
                d.whiteness = finite ? valueText(r.CIE[f], "-#.0") : "N.A.";
                d.tint = finite ? valueText(r.tint[f], "-#.00") : "N.A.";
                d.whitenessMessage = r.message[static_cast<std::size_t>(f)];
            }
        d.brightness = valueText(r.brightness[0], "-#.0");
        d.clearBrightnessHint = true;
    }
    if (in.present[2]) {
        d.brightnessFilter = valueText(r.brightness[1], "-#.0");
        d.clearBrightnessHint = true;
    }
    if (in.present[0] && in.present[1]) d.opacity = valueText(r.opacity, "-#.0") + "%";
    if (in.present[1] && in.present[2]) d.fluorescence = valueText(r.brightness[0] - r.brightness[1], "-#.0");
    return d;
}

std::string Wh_LabFormat(const std::array<double, 3>& lab) {
    std::string out;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i) out += " / ";
        out += valueText(lab[i], std::fabs(lab[i]) < 0.95 ? "-#.00" : "-#.0");
    }
    return out;
}

}  // namespace WhitenessCompute
