#include "colour/rendering/reference_illuminant.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "colour/codes.h"
#include "colour/resampling.h"
#include "csv_tables.h"
#include "platform/number_format.h"

namespace Colour {

namespace {

using GlobalVariables::Integer;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FixedChoice {
    const char* text;
    double temperature;
};
// Tested in this order; the first equal text wins.
constexpr FixedChoice kFixedChoices[] = {
    {"2856 K", 2856}, {"3200 K", 3200}, {"3500 K", 3500}, {"4100 K", 4100}, {"4700 K", 4700},
    {"5000 K", 5000}, {"D50", 5000},    {"D55", 5500},    {"D65", 6500},    {"D75", 7500},
};

// S0, S1, S2 of CIE 15 at 380, 390 ... 730 nm.
struct DaylightComponents {
    std::array<double, kRefPoints10nm> S0, S1, S2;
};

const DaylightComponents& components() {
    static const DaylightComponents c = [] {
        const Tables::CsvTable& t = Tables::cie_daylight_components_S0_S1_S2;
        DaylightComponents d{};
        std::size_t found = 0;
        for (int r = 0; r < t.rows; ++r) {
            const double nm = t.at(r, 0);
            if (nm < 380 || nm > 730 || std::fmod(nm - 380, 10) != 0) continue;
            const auto i = static_cast<std::size_t>((nm - 380) / 10);
            d.S0[i] = t.at(r, 1);
            d.S1[i] = t.at(r, 2);
            d.S2[i] = t.at(r, 3);
            ++found;
        }
        if (found != kRefPoints10nm) throw std::logic_error("daylight components lack a 10 nm point");
        return d;
    }();
    return c;
}

// λ⁵ at 380 + 5i nm; exact, as every λ⁵ here is an integer below 2^53.
const std::array<double, kRefPoints5nm>& lambda5() {
    static const std::array<double, kRefPoints5nm> l5 = [] {
        std::array<double, kRefPoints5nm> a{};
        for (std::size_t i = 0; i < kRefPoints5nm; ++i) a[i] = std::pow(380 + 5 * double(i), 5);
        return a;
    }();
    return l5;
}

void requirePoints(std::span<double> out, std::size_t n) {
    if (out.size() < n) throw std::out_of_range("reference spectrum array too small");
}

bool usableTemperature(double T) { return std::isfinite(T) && T > 0; }

}  // namespace

double roundHalfUp(double x) {
    const double f = std::floor(x);
    return x - f >= 0.5 ? f + 1 : f;
}

std::string planckianReferenceName(Integer cct) {
    const double t = cct > 0 ? double(cct) : kNaN;
    return Text::formatMask(t, "#", '.') + " K";
}

std::string daylightReferenceName(Integer cct) {
    const double r = cct > 0 ? roundHalfUp(double(cct) / 100) : kNaN;
    return "D" + Text::formatMask(r, "#", '.');
}

bool isDaylightReference(std::string_view name) { return !name.empty() && name.front() == 'D'; }

ReferenceIlluminant chooseReference(Integer cct, std::string_view choice) {
    for (const FixedChoice& f : kFixedChoices)
        if (sameCode(choice, f.text)) return {f.text, f.temperature, isDaylightReference(f.text)};
    if (cct < 5000) return {planckianReferenceName(cct), cct > 0 ? double(cct) : kNaN, false};
    return {daylightReferenceName(cct), double(cct), true};
}

DaylightLocus daylightLocus(double T) {
    DaylightLocus d{};
    // Each polynomial summed left to right.
    if (T <= 7000)
        d.xD = -4.607e9 / std::pow(T, 3) + 2967800 / std::pow(T, 2) + 99.11 / T + 0.244063;
    else
        d.xD = -2.0064e9 / std::pow(T, 3) + 1901800 / std::pow(T, 2) + 247.48 / T + 0.23704;
    d.yD = -3.0 * std::pow(d.xD, 2) + 2.87 * d.xD - 0.275;
    const double M = 0.0241 + 0.2562 * d.xD - 0.7341 * d.yD;
    d.M1 = (-1.3515 - 1.7703 * d.xD + 5.9114 * d.yD) / M;
    d.M2 = (0.03 - 31.4424 * d.xD + 30.0717 * d.yD) / M;
    return d;
}

void planckian5nm(double T, std::span<double> out) {
    requirePoints(out, kRefPoints5nm);
    if (!usableTemperature(T)) {
        for (std::size_t i = 0; i < kRefPoints5nm; ++i) out[i] = kNaN;
        return;
    }
    const auto& l5 = lambda5();
    for (std::size_t i = 0; i < kRefPoints5nm; ++i) {
        const double lambda = 380 + 5 * double(i);
        // λ⁵; λT; c2 / λT; its exponential; minus 1; λ⁵ times that; c1 / product.
        const double e = std::exp(kPlanckC2 / (lambda * T)) - 1;
        out[i] = kPlanckC1 / (l5[i] * e);
    }
}

void cieDaylight10nm(double T, std::span<double> out) {
    requirePoints(out, kRefPoints10nm);
    if (!usableTemperature(T)) {
        for (std::size_t i = 0; i < kRefPoints10nm; ++i) out[i] = kNaN;
        return;
    }
    const DaylightComponents& c = components();
    const DaylightLocus d = daylightLocus(T);
    for (std::size_t i = 0; i < kRefPoints10nm; ++i) out[i] = c.S0[i] + d.M1 * c.S1[i] + d.M2 * c.S2[i];
}

void cieDaylight5nm(double T, std::span<double> out) {
    requirePoints(out, kRefPoints5nm);
    std::array<double, kRefPoints10nm> d10{};
    cieDaylight10nm(T, d10);
    GlobalVariables::InterpolateLinear(d10, out);
}

void referenceSpectrum5nm(const ReferenceIlluminant& ref, std::span<double> out) {
    if (ref.daylight)
        cieDaylight5nm(ref.temperature, out);
    else
        planckian5nm(ref.temperature, out);
}

}  // namespace Colour

namespace GlobalVariables {

std::string CRI_ReferenceSpectrum(Integer cct, std::string_view choice, std::span<double> spectrum) {
    Colour::ReferenceIlluminant ref = Colour::chooseReference(cct, choice);
    Colour::referenceSpectrum5nm(ref, spectrum);
    return std::move(ref.name);
}

}  // namespace GlobalVariables
