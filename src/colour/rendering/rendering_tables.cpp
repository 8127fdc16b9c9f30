#include "colour/rendering/rendering_tables.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "csv_tables.h"

namespace Colour::Rendering {

namespace {

// Row of wavelength nm in the first column of a data table.
int rowOf(const Tables::CsvTable& t, double nm) {
    for (int r = 0; r < t.rows; ++r)
        if (t.at(r, 0) == nm) return r;
    throw std::logic_error("spectral table without " + std::to_string(nm) + " nm");
}

// Columns 1 .. N of t at 380, 385 ... 730 nm.
template <std::size_t N>
std::array<std::array<double, N>, kPoints> grid(const Tables::CsvTable& t) {
    if (t.cols < int(N) + 1) throw std::logic_error("spectral table with too few columns");
    std::array<std::array<double, N>, kPoints> a{};
    for (std::size_t i = 0; i < kPoints; ++i) {
        const int r = rowOf(t, 380 + 5 * double(i));
        for (std::size_t c = 0; c < N; ++c) a[i][c] = t.at(r, int(c) + 1);
    }
    return a;
}

}  // namespace

const Cmf5nm& cmf2() {
    static const Cmf5nm t = grid<3>(Tables::cie1931_2deg_cmf_5nm);
    return t;
}

const Cmf5nm& cmf10() {
    static const Cmf5nm t = grid<3>(Tables::cie1964_10deg_cmf_5nm);
    return t;
}

const std::array<std::array<double, 14>, kPoints>& tcsTable() {
    static const auto t = grid<14>(Tables::cie133_tcs01_14_5nm);
    return t;
}

const std::array<std::array<double, 15>, kPoints>& vsTable() {
    static const auto t = grid<15>(Tables::nist_cqs90_vs1_15_5nm);
    return t;
}

const std::array<std::array<double, 10>, kPoints>& mcriObjects() {
    static const auto t = grid<10>(Tables::mcri_objects_5nm);
    return t;
}

const std::array<MemoryColour, 10>& mcriParams() {
    static const std::array<MemoryColour, 10> p = [] {
        const Tables::CsvTable& t = Tables::mcri_memory_colour_params;
        if (t.rows != 10 || t.cols != 6) throw std::logic_error("MCRI parameters need 10 rows of 5 values");
        std::array<MemoryColour, 10> a{};
        for (int r = 0; r < 10; ++r) a[r] = {t.at(r, 1), t.at(r, 2), t.at(r, 3), t.at(r, 4), t.at(r, 5)};
        return a;
    }();
    return p;
}

double normaliser(double sum) {
    if (sum == 0 || !std::isfinite(sum)) return std::numeric_limits<double>::quiet_NaN();
    return 100 / sum;
}

Light weigh(std::span<const double> S, const Cmf5nm& cmf) {
    Light L{};
    std::array<double, 3> sum{};
    for (std::size_t i = 0; i < kPoints; ++i)
        for (int c = 0; c < 3; ++c) {
            L.w[i][c] = S[i] * cmf[i][c];
            sum[c] += L.w[i][c];
        }
    L.ySum = sum[1];
    L.k = normaliser(L.ySum);
    for (int c = 0; c < 3; ++c) L.white[c] = L.k * sum[c];
    return L;
}

}  // namespace Colour::Rendering
