#include "colour/cct.h"

#include <cmath>

#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {
constexpr Integer kBelowTable = 999;
constexpr Integer kAboveTable = 100001;
constexpr double kNoDuv = 1000;
constexpr double kParabolicFrom = 0.002;  // triangular |Duv| from which the parabola is used
constexpr double kDuvLimit = 0.05;

double distance(double u, double v, int i) {
    const double du = u - CCTuv[1][i];
    const double dv = v - CCTuv[2][i];
    return std::sqrt(du * du + dv * dv);
}
}  // namespace

bool xy2CCT_NIST2013(std::span<const double> xy, Integer& CCT, double& Duv) {
    CCT = kAboveTable;
    Duv = kNoDuv;
    if (xy.size() < 2) return false;
    const double x = xy[0], y = xy[1];
    const double den = 12 * y - 2 * x + 3;
    const double u = 4 * x / den;
    const double v = 6 * y / den;

    // Nearest table point; of equal distances the first column wins. Without
    // finite u, v no distance is below the start value and no column is chosen.
    double dmin = 1e101;
    int m = -1;
    for (int i = 0; i < kCCTColumns; ++i) {
        const double d = distance(u, v, i);
        if (d < dmin) {
            dmin = d;
            m = i;
        }
    }
    if (m < 0) return false;
    if (m == 0) {
        CCT = kBelowTable;
        return false;
    }
    if (m == kCCTColumns - 1) return false;

    const auto& T = CCTuv[0];
    const auto& tu = CCTuv[1];
    const auto& tv = CCTuv[2];
    const double dm1 = distance(u, v, m - 1), dm = dmin, dp1 = distance(u, v, m + 1);
    const double Tm1 = T[m - 1], Tm = T[m], Tp1 = T[m + 1];

    // Triangular solution over the two neighbours.
    const double l = std::hypot(tu[m + 1] - tu[m - 1], tv[m + 1] - tv[m - 1]);
    const double p = (dm1 * dm1 + l * l - dp1 * dp1) / (2 * l);
    double Tc = Tm1 + (Tp1 - Tm1) * p / l;
    const double vT = tv[m - 1] + (tv[m + 1] - tv[m - 1]) * p / l;
    const double s = (v > vT) ? 1.0 : (v < vT ? -1.0 : 0.0);
    // On the locus rounding can make p exceed d(m-1) by a hair; the distance is then 0.
    const double h2 = dm1 * dm1 - p * p;
    Duv = s * std::sqrt(h2 > 0 ? h2 : 0.0);

    // Parabolic solution farther from the locus (sign kept from the triangle).
    if (std::fabs(Duv) >= kParabolicFrom) {
        const double X = (Tp1 - Tm) * (Tm1 - Tp1) * (Tm - Tm1);
        const double a = (Tm1 * (dp1 - dm) + Tm * (dm1 - dp1) + Tp1 * (dm - dm1)) / X;
        const double b = -(Tm1 * Tm1 * (dp1 - dm) + Tm * Tm * (dm1 - dp1) + Tp1 * Tp1 * (dm - dm1)) / X;
        const double c = -(dm1 * (Tp1 - Tm) * Tm * Tp1 + dm * (Tm1 - Tp1) * Tm1 * Tp1 + dp1 * (Tm - Tm1) * Tm1 * Tm) / X;
        Tc = -b / (2 * a);
        Duv = s * (a * Tc * Tc + b * Tc + c);
    }

    // Far from the table (near 12y − 2x + 3 = 0 u and v are huge) rounding
    // swamps the distances and the solution can fall anywhere: a temperature
    // outside the table, or no number at all, is as unusable as the ends.
    if (!(Tc >= T[0] && Tc <= T[kCCTColumns - 1]) || std::isnan(Duv)) {
        CCT = kAboveTable;
        Duv = kNoDuv;
        return false;
    }
    CCT = static_cast<Integer>(std::round(Tc));
    if (std::fabs(Duv) > kDuvLimit) {
        Duv = kNoDuv;
        return false;
    }
    return true;
}

}  // namespace GlobalVariables
