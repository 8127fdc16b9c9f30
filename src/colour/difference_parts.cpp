#include "colour/difference_parts.h"

#include <cmath>

#include "colour/hue_angle.h"

namespace Colour {

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;

double chroma(double a, double b) { return std::sqrt(a * a + b * b); }

double pow7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

// Mean of two hue angles along the shorter arc, in 0 up to 360.
double meanHue(double h1, double h2) {
    if (std::fabs(h1 - h2) <= 180) return (h1 + h2) / 2;
    const double h = (h1 + h2) / 2 - 180;
    return h < 0 ? h + 360 : h;
}

}  // namespace

ReferenceColour referenceColour(long guiMode, long refSampleMode) {
    if (guiMode == 1) return ReferenceColour::First;
    if (guiMode == 2) return ReferenceColour::Second;
    return refSampleMode == 1 ? ReferenceColour::First : ReferenceColour::Mean;
}

DifferenceParts cie76Parts(const Triple& c1, const Triple& c2, double s) {
    const double dL = c2[0] - c1[0];
    const double da = c2[1] - c1[1];
    const double db = c2[2] - c1[2];
    DifferenceParts p;
    p.DE = std::sqrt(dL * dL + da * da + db * db);
    const double dC = chroma(c2[1], c2[2]) - chroma(c1[1], c1[2]);
    p.DL = s * dL;
    p.DC = s * dC;
    // Rounding can leave the radicand slightly below 0 when ΔH is about 0.
    const double h2 = p.DE * p.DE - dL * dL - dC * dC;
    p.DH = h2 > 0 ? std::sqrt(h2) : 0.0;
    p.Dh = s * (hueAngle(c2[1], c2[2]) - hueAngle(c1[1], c1[2]));
    return p;
}

DifferenceParts cie94Parts(const Triple& c1, const Triple& c2, double kL, double kC, ReferenceColour ref, double s) {
    DifferenceParts p = cie76Parts(c1, c2, s);
    const double C1 = chroma(c1[1], c1[2]);
    const double C2 = chroma(c2[1], c2[2]);
    const double Cr = ref == ReferenceColour::First ? C1 : ref == ReferenceColour::Second ? C2 : std::sqrt(C1 * C2);
    const double SC = 1 + 0.045 * Cr;
    const double SH = 1 + 0.015 * Cr;
    const double tL = p.DL / kL;  // SL = 1
    const double tC = p.DC / (kC * SC);
    const double tH = p.DH / SH;
    p.DE = std::sqrt(tL * tL + tC * tC + tH * tH);
    return p;
}

DifferenceParts cmcParts(const Triple& c1, const Triple& c2, double l, double c, ReferenceColour ref, double s) {
    DifferenceParts p = cie76Parts(c1, c2, s);
    double Lr, Cr, hr;
    switch (ref) {
        case ReferenceColour::First:
            Lr = c1[0], Cr = chroma(c1[1], c1[2]), hr = hueAngle(c1[1], c1[2]);
            break;
        case ReferenceColour::Second:
            Lr = c2[0], Cr = chroma(c2[1], c2[2]), hr = hueAngle(c2[1], c2[2]);
            break;
        default:
            Lr = (c1[0] + c2[0]) / 2;
            Cr = std::sqrt(chroma(c1[1], c1[2]) * chroma(c2[1], c2[2]));
            hr = meanHue(hueAngle(c1[1], c1[2]), hueAngle(c2[1], c2[2]));
            break;
    }
    const double SL = Lr < 16 ? 0.511 : 0.040975 * Lr / (1 + 0.01765 * Lr);
    const double SC = 0.0638 * Cr / (1 + 0.0131 * Cr) + 0.638;
    const double Cr2 = Cr * Cr;
    const double F = Cr2 / std::sqrt(Cr2 * Cr2 + 1900);
    const double T = (hr >= 164 && hr <= 345) ? 0.56 + std::fabs(0.2 * std::cos((hr + 168) * kRadPerDeg))
                                              : 0.36 + std::fabs(0.4 * std::cos((hr + 35) * kRadPerDeg));
    const double SH = SC * (F * T + 1 - F);
    const double tL = p.DL / (l * SL);
    const double tC = p.DC / (c * SC);
    const double tH = p.DH / SH;
    p.DE = std::sqrt(tL * tL + tC * tC + tH * tH);
    return p;
}

Ciede2000Terms ciede2000Terms(const Triple& c1, const Triple& c2, double s) {
    const double Cbar = (chroma(c1[1], c1[2]) + chroma(c2[1], c2[2])) / 2;
    const double Cbar7 = pow7(Cbar);
    const double G = 0.5 - 0.5 * std::sqrt(Cbar7 / (Cbar7 + pow7(25.0)));
    const double a1 = c1[1] * (1 + G);
    const double a2 = c2[1] * (1 + G);
    const double Cp1 = chroma(a1, c1[2]);
    const double Cp2 = chroma(a2, c2[2]);
    const double hp1 = hueAngle(a1, c1[2]);
    const double hp2 = hueAngle(a2, c2[2]);

    Ciede2000Terms t;
    t.dLp = s * (c2[0] - c1[0]);
    t.dCp = s * (Cp2 - Cp1);
    t.Dh = s * (hp2 - hp1);
    double d = t.Dh;
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    t.dHp = 2 * std::sqrt(Cp1 * Cp2) * std::sin(d / 2 * kRadPerDeg);

    // Across 0/360 the mean lies 360 below the published one; the cosines are
    // periodic and Δθ moves its centre to match.
    const double hbar = std::fabs(hp2 - hp1) > 180 ? (hp1 + hp2 - 360) / 2 : (hp1 + hp2) / 2;
    const double T = 1 - 0.17 * std::cos((hbar - 30) * kRadPerDeg) + 0.24 * std::cos(2 * hbar * kRadPerDeg) +
                     0.32 * std::cos((3 * hbar + 6) * kRadPerDeg) - 0.20 * std::cos((4 * hbar - 63) * kRadPerDeg);
    const double centre = hbar < 0 ? (hbar + 85) / 25 : (hbar - 275) / 25;
    const double dTheta = 30 * std::exp(-(centre * centre));
    const double Cbarp = (Cp1 + Cp2) / 2;
    const double Cbarp7 = pow7(Cbarp);
    const double RC = 2 * std::sqrt(Cbarp7 / (Cbarp7 + pow7(25.0)));
    t.RT = -std::sin(2 * dTheta * kRadPerDeg) * RC;
    const double Lm = (c1[0] + c2[0]) / 2 - 50;
    t.SL = 1 + 0.015 * Lm * Lm / std::sqrt(20 + Lm * Lm);
    t.SC = 1 + 0.045 * Cbarp;
    t.SH = 1 + 0.015 * Cbarp * T;
    return t;
}

DifferenceParts ciede2000Primed(const Ciede2000Terms& t) {
    const double tL = t.dLp / t.SL;
    const double tC = t.dCp / t.SC;
    const double tH = t.dHp / t.SH;
    return {std::sqrt(tL * tL + tC * tC + tH * tH + t.RT * tC * tH), t.dLp, t.dCp, t.dHp, t.Dh};
}

DifferenceParts ciede2000Rotated(const Ciede2000Terms& t) {
    const double den = t.SH * t.SH - t.SC * t.SC;
    const double tanArg = den == 0 ? 0.0 : t.SC * t.SH * t.RT / den;
    const double phi = std::atan(tanArg) / 2;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi), tanPhi = std::tan(phi);
    const double dCr = t.dCp * cosPhi + t.dHp * sinPhi;
    const double dHr = t.dHp * cosPhi - t.dCp * sinPhi;
    // |RT| < 2 keeps both radicands positive.
    const double SCr = t.SC * std::sqrt(2 * t.SH / (2 * t.SH + t.RT * t.SC * tanPhi));
    const double SHr = t.SH * std::sqrt(2 * t.SC / (2 * t.SC - t.RT * t.SH * tanPhi));
    DifferenceParts p;
    p.DL = t.dLp / t.SL;
    p.DC = dCr / SCr;
    p.DH = dHr / SHr;
    p.DE = std::sqrt(p.DL * p.DL + p.DC * p.DC + p.DH * p.DH);
    p.Dh = t.Dh;
    return p;
}

bool formulaRowParts(long row, const Triple& c1, const Triple& c2, ReferenceColour ref, double s,
                     Ciede2000Split split, DifferenceParts& out) {
    switch (row) {
        case 0: case 1: case 2: case 3:
            out = cie76Parts(c1, c2, s);
            return true;
        case 4: case 6:
            out = cie94Parts(c1, c2, 1, 1, ref, s);
            return true;
        case 5: case 7:
            out = cie94Parts(c1, c2, 2, 1, ref, s);
            return true;
        case 8: case 10:
            out = cmcParts(c1, c2, 2, 1, ref, s);
            return true;
        case 9: case 11:
            out = cmcParts(c1, c2, 1, 1, ref, s);
            return true;
        case 12: case 13: {
            const Ciede2000Terms t = ciede2000Terms(c1, c2, s);
            out = split == Ciede2000Split::Primed ? ciede2000Primed(t) : ciede2000Rotated(t);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Colour
