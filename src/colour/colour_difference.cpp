#include "colour/colour_difference.h"

#include <cmath>

#include "colour/hue_angle.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadPerDeg = 0.017453292519943295;

enum class Reference { Row0, Row1, Mean };

// Which colour is the reference of the asymmetric formulas, for every caller.
Reference reference() {
    if (GUImode == 1) return Reference::Row0;
    if (GUImode == 2) return Reference::Row1;
    return RefSampleMode == 1 ? Reference::Row0 : Reference::Mean;
}

double chroma(const std::array<double, 3>& lab) { return std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]); }

// ΔL, ΔC and ΔH shared by CIE94 and CMC; ΔH is 0 when rounding makes its
// radicand negative.
struct Deltas {
    double dL, dC, dH;
};

Deltas deltas(double C0, double C1) {
    const auto& r0 = DLxx[0];
    const auto& r1 = DLxx[1];
    const double dL = r1[0] - r0[0];
    const double dC = C1 - C0;
    const double da = r1[1] - r0[1];
    const double db = r1[2] - r0[2];
    const double dE2 = dL * dL + da * da + db * db;
    const double h2 = dE2 - dL * dL - dC * dC;
    return {dL, dC, h2 > 0 ? std::sqrt(h2) : 0.0};
}

// Mean of two hue angles along the shorter arc, in 0 up to 360.
double cmcMeanHue(double h0, double h1) {
    if (std::fabs(h0 - h1) <= 180) return (h0 + h1) / 2;
    double h = (h0 + h1) / 2 - 180;
    if (h < 0) h += 360;
    return h;
}

double pow7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

}  // namespace

double CIELAB() {
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        const double d = DLxx[1][c] - DLxx[0][c];
        sum += d * d;
    }
    return std::sqrt(sum);
}

double CIE94(Integer kL, Integer kC) {
    const double C0 = chroma(DLxx[0]);
    const double C1 = chroma(DLxx[1]);
    double Cref;
    switch (reference()) {
        case Reference::Row0: Cref = C0; break;
        case Reference::Row1: Cref = C1; break;
        default: Cref = std::sqrt(C0 * C1); break;
    }
    const double SC = 1 + 0.045 * Cref;
    const double SH = 1 + 0.015 * Cref;
    const double SL = 1;
    const Deltas d = deltas(C0, C1);
    const double tL = d.dL / (static_cast<double>(kL) * SL);
    const double tC = d.dC / (static_cast<double>(kC) * SC);
    const double tH = d.dH / SH;
    return std::sqrt(tL * tL + tC * tC + tH * tH);
}

double CMC(Integer l) {
    const auto& r0 = DLxx[0];
    const auto& r1 = DLxx[1];
    const double C0 = chroma(r0);
    const double C1 = chroma(r1);
    double Lref, Cref, href;
    switch (reference()) {
        case Reference::Row0:
            Lref = r0[0], Cref = C0, href = Colour::hueAngle(r0[1], r0[2]);
            break;
        case Reference::Row1:
            Lref = r1[0], Cref = C1, href = Colour::hueAngle(r1[1], r1[2]);
            break;
        default:
            Lref = (r0[0] + r1[0]) / 2;
            Cref = std::sqrt(C0 * C1);
            href = cmcMeanHue(Colour::hueAngle(r0[1], r0[2]), Colour::hueAngle(r1[1], r1[2]));
            break;
    }
    const double SL = Lref < 16 ? 0.511 : 0.040975 * Lref / (1 + 0.01765 * Lref);
    const double SC = 0.0638 * Cref / (1 + 0.0131 * Cref) + 0.638;
    const double C2 = Cref * Cref;
    const double F = C2 / std::sqrt(C2 * C2 + 1900);
    const double T = (href < 164 || href > 345) ? 0.36 + std::fabs(0.4 * std::cos((href + 35) * kRadPerDeg))
                                                : 0.56 + std::fabs(0.2 * std::cos((href + 168) * kRadPerDeg));
    const double SH = SC * (F * T + 1 - F);
    const Deltas d = deltas(C0, C1);
    const double tL = d.dL / (static_cast<double>(l) * SL);
    const double tC = d.dC / (1 * SC);
    const double tH = d.dH / SH;
    return std::sqrt(tL * tL + tC * tC + tH * tH);
}

double CIEDE2000() {
    const auto& r0 = DLxx[0];
    const auto& r1 = DLxx[1];
    const double Cbar = (chroma(r0) + chroma(r1)) / 2;
    const double Cbar7 = pow7(Cbar);
    const double G = 0.5 - 0.5 * std::sqrt(Cbar7 / (Cbar7 + pow7(25.0)));

    const double a0 = r0[1] * (1 + G);
    const double a1 = r1[1] * (1 + G);
    const double Cp0 = std::sqrt(a0 * a0 + r0[2] * r0[2]);
    const double Cp1 = std::sqrt(a1 * a1 + r1[2] * r1[2]);
    const double hp0 = Colour::hueAngle(a0, r0[2]);
    const double hp1 = Colour::hueAngle(a1, r1[2]);

    const double dLp = r1[0] - r0[0];
    const double dCp = Cp1 - Cp0;
    double dhp = hp1 - hp0;
    if (dhp > 180)
        dhp -= 360;
    else if (dhp < -180)
        dhp += 360;
    const double dHp = 2 * std::sqrt(Cp0 * Cp1) * std::sin(dhp / 2 * kPi / 180);

    const double Lbarp = (r0[0] + r1[0]) / 2;
    const double Cbarp = (Cp0 + Cp1) / 2;
    // Across 0/360 the mean lies 360 below the published one: the cosines
    // below are periodic and the rotation term shifts its centre to match.
    const double hbarp = std::fabs(hp1 - hp0) <= 180 ? (hp0 + hp1) / 2 : (hp0 + hp1 - 360) / 2;

    const double T = 1 - 0.17 * std::cos((hbarp - 30) * kPi / 180) + 0.24 * std::cos(2 * hbarp * kPi / 180) +
                     0.32 * std::cos((3 * hbarp + 6) * kPi / 180) - 0.2 * std::cos((4 * hbarp - 63) * kPi / 180);
    const double inner = hbarp < 0 ? (hbarp + 85) / 25 : (hbarp - 275) / 25;
    const double dTheta = 30 * std::exp(-(inner * inner));
    const double Cbarp7 = pow7(Cbarp);
    const double RC = 2 * std::sqrt(Cbarp7 / (Cbarp7 + pow7(25.0)));
    const double Lm = (Lbarp - 50) * (Lbarp - 50);
    const double SL = 1 + 0.015 * Lm / std::sqrt(20 + Lm);
    const double SC = 1 + 0.045 * Cbarp;
    const double SH = 1 + 0.015 * Cbarp * T;
    const double RT = -std::sin(2 * dTheta * kPi / 180) * RC;

    const double tL = dLp / SL;
    const double tC = dCp / SC;
    const double tH = dHp / SH;
    return std::sqrt(tL * tL + tC * tC + tH * tH + RT * tC * tH);
}

}  // namespace GlobalVariables
