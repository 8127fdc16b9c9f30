#include "colour/lab_inverse.h"

#include <cmath>
#include <limits>

#include "colour/hue_angle.h"
#include "colour/whites.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool keepsNegatives(std::string_view clip) { return clip == "0"; }

// Black rule, then clipping of negative components unless the flag is "0".
void finishXYZ(std::string_view clip) {
    if (XYZvector[1] == 0) {
        XYZvector[0] = 0;
        XYZvector[2] = 0;
    }
    if (!keepsNegatives(clip))
        for (int i = 0; i < 3; ++i)
            if (XYZvector[i] < 0) XYZvector[i] = 0;
}

void labToXYZ(double Xn, double Zn, std::string_view clip) {
    using Colour::kLabEpsilon;
    using Colour::kLabKappa;
    const double L = LabVector[0], a = LabVector[1], b = LabVector[2];
    const double yr = L > 8 ? std::pow((L + 16) / 116, 3) : L / kLabKappa;
    const double fy = (L + 16) / 116;
    const double fx = a / 500 + fy;
    const double fz = fy - b / 200;
    const double fx3 = fx * fx * fx, fz3 = fz * fz * fz;
    const double xr = fx3 > kLabEpsilon ? fx3 : (116 * fx - 16) / kLabKappa;
    const double zr = fz3 > kLabEpsilon ? fz3 : (116 * fz - 16) / kLabKappa;
    XYZvector[0] = xr * Xn;
    XYZvector[1] = yr * 100;
    XYZvector[2] = zr * Zn;
    finishXYZ(clip);
}
}  // namespace

void Lab2XYZ(std::string_view code, Integer observer, std::string_view clip) {
    double Xn, Zn;
    XnYnZn(code, observer, Xn, Zn);
    labToXYZ(Xn, Zn, clip);
}

void Lab2XYZW1(std::string_view clip) {
    const auto* row = Colour::currentIlluminantRow();
    if (!row) {
        XYZvector[0] = XYZvector[1] = XYZvector[2] = kNaN;
        return;
    }
    const double x = (*row)[0], y = (*row)[1], z = (*row)[2];
    labToXYZ((100 / y) * x, (100 / y) * z, clip);
}

void Luv2XYZ(std::string_view clip) {
    const auto* row = Colour::currentIlluminantRow();
    if (!row) {
        XYZvector[0] = XYZvector[1] = XYZvector[2] = kNaN;
        return;
    }
    const double x = (*row)[0], y = (*row)[1];
    const double d = 12 * y - 2 * x + 3;
    const double upn = 4 * x / d, vpn = 9 * y / d;
    const double L = LuvVector[0];
    if (L == 0) {
        XYZvector[0] = XYZvector[1] = XYZvector[2] = 0;
    } else {
        const double up = LuvVector[1] / (13 * L) + upn;
        const double vp = LuvVector[2] / (13 * L) + vpn;
        const double Y = L <= 8 ? 100 * (L / 903.3) : 100 * std::pow((L + 16) / 116, 3);
        const double X = up * 9 * Y / (4 * vp);
        XYZvector[0] = X;
        XYZvector[1] = Y;
        XYZvector[2] = (X * (4 / up - 1) - 15 * Y) * 0.3333333333333333;
    }
    finishXYZ(clip);
}

void Lab2LCh() {
    LCHabVector[0] = LabVector[0];
    LCHabVector[1] = std::sqrt(LabVector[1] * LabVector[1] + LabVector[2] * LabVector[2]);
    LCHabVector[2] = Colour::hueAngle(LabVector[1], LabVector[2]);
}

void Luv2LCh() {
    LCHuvVector[0] = LuvVector[0];
    LCHuvVector[1] = std::sqrt(LuvVector[1] * LuvVector[1] + LuvVector[2] * LuvVector[2]);
    LCHuvVector[2] = Colour::hueAngle(LuvVector[1], LuvVector[2]);
}

void XYZ2Vxyz(const std::array<double, 3>& xyz, std::array<double, 3>& result) {
    double Xn, Zn;
    XnYnZn("D50", 2, Xn, Zn);
    const double eps = 0.20689655172413793 * 0.20689655172413793 * 0.20689655172413793;
    const double ratios[3] = {xyz[0] / Xn, xyz[1] / 100, xyz[2] / Zn};
    for (int i = 0; i < 3; ++i) {
        const double r = ratios[i];
        const double f = r > eps ? std::pow(r, 1.0 / 3.0) : 7.787037037037037 * r + 0.13793103448275862;
        result[i] = 116 * f - 16;
    }
}

}  // namespace GlobalVariables
