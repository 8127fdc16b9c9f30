#include "colour/iso/iso23603.h"

#include <limits>
#include <stdexcept>

#include "colour/colour_difference.h"
#include "colour/resampling.h"
#include "colour/xyz_conversions.h"
#include "csv_tables.h"
#include "state/GlobalVariables.h"

namespace Colour {

std::string iso23603Grade(double index) {
    if (index <= 0.25) return "A";
    if (index <= 0.5) return "B";
    if (index <= 1.0) return "C";
    if (index <= 2.0) return "D";
    return "E";  // above 2, or NaN
}

const std::array<std::array<double, 3>, kISO23603Rows>& iso23603CMF10() {
    static const auto cmf = [] {
        const Tables::CsvTable& t = Tables::cie1964_10deg_cmf_5nm_6sig;
        std::array<std::array<double, 3>, kISO23603Rows> c{};
        for (std::size_t i = 0; i < kISO23603Rows; ++i) {
            if (int(i) >= t.rows || t.at(int(i), 0) != 380.0 + 5.0 * double(i))
                throw std::logic_error("10° colour-matching table does not start at 380 nm in 5 nm steps");
            for (int j = 0; j < 3; ++j) c[i][std::size_t(j)] = t.at(int(i), j + 1);
        }
        return c;
    }();
    return cmf;
}

}  // namespace Colour

namespace GlobalVariables {

namespace {

using Spectrum5nm = std::array<double, Colour::kISO23603Rows>;

// XYZvector = s · Σ (S'·R)·cmf over the 71 rows, then L*a*b* relative to the
// source's own white ("Emi", 10°) into row `row` of DLxx.
void memberLab(const Spectrum5nm& source, const Colour::ISO23603Members& member, std::size_t pair, double s,
               std::size_t row) {
    const auto& cmf = Colour::iso23603CMF10();
    for (std::size_t j = 0; j < 3; ++j) {
        XYZvector[j] = 0;
        for (std::size_t i = 0; i < Colour::kISO23603Rows; ++i)
            XYZvector[j] = XYZvector[j] + (source[i] * member[i][pair]) * cmf[i][j];
        XYZvector[j] = XYZvector[j] * s;
    }
    XYZ2Lab("Emi", 10);
    for (std::size_t k = 0; k < 3; ++k) DLxx[row][k] = LabVector[k];
}

}  // namespace

std::string ISO23603Vis(std::string_view illuminant) {
    // Refuse an unknown illuminant before any module property is touched.
    const int set = Colour::iso23603IlluminantIndex(illuminant);
    if (set < 0) return {};

    Spectrum5nm S{};
    if (Pref_Interpolation == 1) InterpolateCubicSpline(spectrumVector, S);
    else InterpolateLagrange(spectrumVector, S);

    const auto& cmf = Colour::iso23603CMF10();
    double SY = 0;
    for (std::size_t i = 0; i < S.size(); ++i) SY = SY + S[i] * cmf[i][1];
    const double k = 100.0 / (5.0 * SY);  // 5: the wavelength step in nm
    for (double& v : S) v = v * k;

    std::array<double, 3> W{};
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < S.size(); ++i) W[j] = W[j] + S[i] * cmf[i][j];
    const double s = 100.0 / W[1];
    for (double& w : W) w = w * s;
    XYZcustomWP10[0] = W[0];
    XYZcustomWP10[2] = W[2];

    const Colour::ISO23603PairSet* pairs = Colour::iso23603Pairs();
    if (!pairs) {
        CIE12vector.fill(std::numeric_limits<double>::quiet_NaN());
        return std::string(kISO23603NotAvailable);
    }
    const Colour::ISO23603Members& metamers = pairs->metamer[std::size_t(set)];
    for (std::size_t p = 0; p < Colour::kISO23603Pairs; ++p) {
        memberLab(S, pairs->standard, p, s, 0);
        memberLab(S, metamers, p, s, 1);
        CIE12vector[p + 1] = CIELAB();
    }
    double sum = 0;
    for (std::size_t p = 1; p <= Colour::kISO23603Pairs; ++p) sum = sum + CIE12vector[p];
    CIE12vector[0] = sum / 5.0;
    return Colour::iso23603Grade(CIE12vector[0]);
}

}  // namespace GlobalVariables
