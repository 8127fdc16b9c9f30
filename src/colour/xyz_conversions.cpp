#include "colour/xyz_conversions.h"

#include <cmath>
#include <limits>

#include "colour/whites.h"
#include "state/GlobalVariables.h"

namespace Colour {

const std::array<double, 3>* currentIlluminantRow() {
    using GlobalVariables::illuminantID;
    if (illuminantID < 0 || illuminantID >= GlobalVariables::kIlluminantRows) return nullptr;
    return &GlobalVariables::illuminant[static_cast<std::size_t>(illuminantID)];
}

}  // namespace Colour

namespace GlobalVariables {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double labF(double r) {
    return r > Colour::kLabEpsilon ? std::pow(r, 1.0 / 3.0) : (r * Colour::kLabKappa + 16) / 116;
}

void labFromWhite(double Xn, double Zn) {
    const double fx = labF(XYZvector[0] / Xn);
    const double fy = labF(XYZvector[1] / 100);
    const double fz = labF(XYZvector[2] / Zn);
    LabVector[0] = 116 * fy - 16;
    LabVector[1] = 500 * (fx - fy);
    LabVector[2] = 200 * (fy - fz);
}

// L* of CIELUV (threshold 0.008856, slope 903.3) and the sample's u', v'.
void luvParts(double& L, double& up, double& vp) {
    const double X = XYZvector[0], Y = XYZvector[1], Z = XYZvector[2];
    const double D = X + 15 * Y + 3 * Z;
    if (D == 0) {
        up = 4.0 / 19.0;
        vp = 9.0 / 19.0;
    } else {
        up = 4 * X / D;
        vp = 9 * Y / D;
    }
    const double y = Y / 100;
    L = y > 0.008856 ? 116 * std::pow(y, 1.0 / 3.0) - 16 : 903.3 * y;
}

void luvFromWhite(double upn, double vpn) {
    double L, up, vp;
    luvParts(L, up, vp);
    LuvVector[0] = L;
    LuvVector[1] = 13 * L * (up - upn);
    LuvVector[2] = 13 * L * (vp - vpn);
}

// x, y of the sample; false for black (X + Y + Z exactly 0).
bool chromaticity() {
    const double S = XYZvector[0] + XYZvector[1] + XYZvector[2];
    if (S == 0) return false;
    xyYvector[0] = XYZvector[0] / S;
    xyYvector[1] = XYZvector[1] / S;
    xyYvector[2] = XYZvector[1];
    return true;
}
}  // namespace

void XYZ2Lab(std::string_view code, Integer observer) {
    double Xn, Zn;
    XnYnZn(code, observer, Xn, Zn);
    labFromWhite(Xn, Zn);
}

void XYZ2LabW1() {
    const auto* row = Colour::currentIlluminantRow();
    if (!row) {
        LabVector = {kNaN, kNaN, kNaN};
        return;
    }
    const double x = (*row)[0], y = (*row)[1], z = (*row)[2];
    labFromWhite((100 / y) * x, (100 / y) * z);
}

void XYZ2Luv(std::string_view code, Integer observer) {
    double Xn, Zn;
    XnYnZn(code, observer, Xn, Zn);
    const double d = Xn + 1500 + 3 * Zn;
    luvFromWhite(4 * Xn / d, 900 / d);
}

void XYZ2LuvW1() {
    const auto* row = Colour::currentIlluminantRow();
    if (!row) {
        LuvVector[0] = LuvVector[1] = LuvVector[2] = kNaN;
        return;
    }
    const double x = (*row)[0], y = (*row)[1];
    const double d = -2 * x + 12 * y + 3;
    luvFromWhite(4 * x / d, 9 * y / d);
}

void XYZ2LuvP(std::string_view, Integer) {
    double L, up, vp;
    luvParts(L, up, vp);
    LuvPvector = {L, up, vp};
}

void XYZ2xyY(std::string_view code, Integer observer) {
    if (chromaticity()) return;
    double Xn, Zn;
    XnYnZn(code, observer, Xn, Zn);
    xyYvector[0] = Xn / (Xn + 100 + Zn);
    xyYvector[1] = 100 / (Xn + 100 + Zn);
    xyYvector[2] = 0.000003;
}

void XYZ2xyYW1() {
    if (chromaticity()) return;
    const auto* row = Colour::currentIlluminantRow();
    xyYvector[0] = row ? (*row)[0] : kNaN;
    xyYvector[1] = row ? (*row)[1] : kNaN;
    xyYvector[2] = 0.000003;
}

void xyY2XYZ() {
    const double x = xyYvector[0], y = xyYvector[1], Y = xyYvector[2];
    XYZvector[0] = (Y / y) * x;
    XYZvector[1] = Y;
    XYZvector[2] = (Y / y) * (1 - x - y);
}

}  // namespace GlobalVariables
