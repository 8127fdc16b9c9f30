#include "colour/spectral/colorimetric_tables.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/codes.h"
#include "colour/rendering/reference_illuminant.h"
#include "csv_tables.h"

namespace Colour {

namespace {

using GlobalVariables::Integer;

// 10^n as an exact double (n 0-22).
double pow10(int n) {
    double p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The nearest double to the decimal n / 10^decimals.
double decimal(double n, int decimals) { return n / pow10(decimals); }

// Row index of wavelength nm in the first column of a data table.
int rowOf(const Tables::CsvTable& t, double nm, int nmColumn = 0) {
    for (int r = 0; r < t.rows; ++r)
        if (t.at(r, nmColumn) == nm) return r;
    throw std::logic_error("spectral table without " + std::to_string(nm) + " nm");
}

// Column col of t at 380 + step·i nm for i = 0 .. N-1.
template <std::size_t N>
std::array<double, N> sampled(const Tables::CsvTable& t, int col, double step) {
    std::array<double, N> row{};
    for (std::size_t i = 0; i < N; ++i) row[i] = t.at(rowOf(t, 380 + step * double(i)), col);
    return row;
}

// The 1 nm colour-matching functions at every 10 nm, rounded to eight decimals.
ObserverTable<Row10nm> observer10nm(const Tables::CsvTable& cmf1nm) {
    ObserverTable<Row10nm> o{};
    Row10nm* rows[3] = {&o.x, &o.y, &o.z};
    for (int c = 0; c < 3; ++c) {
        const Row10nm raw = sampled<kPoints10nm>(cmf1nm, c + 1, 10);
        for (std::size_t i = 0; i < kPoints10nm; ++i) (*rows[c])[i] = decimal(std::nearbyint(raw[i] * 1e8), 8);
    }
    return o;
}

ObserverTable<Row5nm> observer5nm(const Tables::CsvTable& cmf5nm) {
    return {sampled<kPoints5nm>(cmf5nm, 1, 5), sampled<kPoints5nm>(cmf5nm, 2, 5), sampled<kPoints5nm>(cmf5nm, 3, 5)};
}

// Illuminant A rounded to six significant figures, divided by 100.
Row10nm illuminantARow() {
    Row10nm S{};
    for (std::size_t i = 0; i < kPoints10nm; ++i) {
        const double v = illuminantA(380 + 10 * double(i));
        int e = int(std::floor(std::log10(v)));
        double n = std::nearbyint(v * pow10(5 - e));
        if (n >= 1e6) n = std::nearbyint(v * pow10(5 - ++e));
        S[i] = decimal(n, 7 - e);
    }
    return S;
}

// CIE daylight at T (the metrics' own formula) divided by 100 and rounded to six decimals.
Row10nm daylightRow(double T) {
    Row10nm S{};
    cieDaylight10nm(T, S);
    for (double& s : S) s = decimal(std::nearbyint(s * 1e4), 6);
    return S;
}

struct Constants {
    double k2, k10;
};

Constants constantsOf(std::string_view code, double step) {
    const Tables::CsvTable& t = Tables::cie_white_normalising_constants;
    for (int r = 0; r < t.rows; ++r)
        if (sameCode(t.text(r, 0), code) && t.at(r, 1) == step) return {t.at(r, 2), t.at(r, 3)};
    throw std::logic_error("no normalising constant for " + std::string(code));
}

struct NamedWhite {
    std::string code;
    WhiteSpectrum white;
};

struct NamedSets {
    std::string code;
    WeightingSet set2, set10;
};

std::vector<NamedSets> loadWeightingSets() {
    const Tables::CsvTable& t = Tables::astm_e308_weighting_10nm;
    std::vector<NamedSets> sets;
    for (int r = 0; r < t.rows;) {
        NamedSets s{t.text(r, 0), {}, {}};
        Row10nm* rows[6] = {&s.set2.x, &s.set2.y, &s.set2.z, &s.set10.x, &s.set10.y, &s.set10.z};
        for (std::size_t i = 0; i < kPoints10nm; ++i, ++r) {
            if (r >= t.rows || t.text(r, 0) != s.code || t.at(r, 1) != 380 + 10 * double(i))
                throw std::logic_error("weighting set " + s.code + " is not 380-730 nm at 10 nm");
            for (int c = 0; c < 6; ++c) (*rows[c])[i] = t.at(r, c + 2);
        }
        sets.push_back(std::move(s));
    }
    return sets;
}

struct Store {
    ObserverTable<Row10nm> obs10_2, obs10_10;
    ObserverTable<Row5nm> obs5_2, obs5_10;
    std::vector<NamedWhite> whites;
    std::vector<NamedSets> sets;
    Constants e5;
};

Store build() {
    Store s;
    s.obs10_2 = observer10nm(Tables::cie1931_2deg_cmf_1nm);
    s.obs10_10 = observer10nm(Tables::cie1964_10deg_cmf_1nm);
    s.obs5_2 = observer5nm(Tables::cie1931_2deg_cmf_5nm);
    s.obs5_10 = observer5nm(Tables::cie1964_10deg_cmf_5nm);

    Row10nm C = sampled<kPoints10nm>(Tables::cie_illuminant_C_spd_5nm, 1, 10);
    for (double& v : C) v /= 100;
    Row10nm E;
    E.fill(1);
    const std::pair<const char*, Row10nm> rows[] = {
        {"A", illuminantARow()},
        {"B", sampled<kPoints10nm>(Tables::cie_illuminant_B_spd_5nm, 1, 10)},  // tabulated scale
        {"C", C},
        {"D60", daylightRow(6000)},
        {"D93", daylightRow(9300)},
        {"E", E},
    };
    for (const auto& [code, S] : rows) {
        const Constants k = constantsOf(code, 10);
        s.whites.push_back({code, {S, k.k2, k.k10}});
    }
    s.sets = loadWeightingSets();
    s.e5 = constantsOf("E", 5);
    return s;
}

const Store& store() {
    static const Store s = build();
    return s;
}

}  // namespace

const ObserverTable<Row10nm>* observerTable10nm(Integer observer) {
    if (observer == 2) return &store().obs10_2;
    if (observer == 10) return &store().obs10_10;
    return nullptr;
}

const ObserverTable<Row5nm>* observerTable5nm(Integer observer) {
    if (observer == 2) return &store().obs5_2;
    if (observer == 10) return &store().obs5_10;
    return nullptr;
}

const WhiteSpectrum* whiteSpectrum(std::string_view code) {
    for (const NamedWhite& w : store().whites)
        if (sameCode(code, w.code)) return &w.white;
    return nullptr;
}

const WeightingSet* weightingSet(std::string_view code, Integer observer) {
    for (const NamedSets& s : store().sets)
        if (sameCode(code, s.code)) return observer == 2 ? &s.set2 : &s.set10;
    return nullptr;
}

double equalEnergyConstant5nm(Integer observer) { return observer == 2 ? store().e5.k2 : store().e5.k10; }

double illuminantA(double nm) {
    const double c2 = 1.435e7;
    return 100 * std::pow(560 / nm, 5) * (std::exp(c2 / (2848 * 560.0)) - 1) / (std::exp(c2 / (2848 * nm)) - 1);
}

}  // namespace Colour
