#include "colour/iso/status_density.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "colour/codes.h"
#include "csv_tables.h"

namespace GlobalVariables {

namespace {

constexpr std::size_t kPoints = 36;  // 380-730 nm at 10 nm

using Weights = std::array<double, kPoints>;

struct StatusWeights {
    const char* name;
    std::array<Weights, 3> rgb;  // red, green, blue
};

struct DensityTables {
    std::array<StatusWeights, 4> statuses{{{"Status A", {}}, {"Status E", {}}, {"Status I", {}}, {"Status T", {}}}};
    Weights visual{};
};

Weights column(const Tables::CsvTable& t, const char* name) {
    const int c = t.column(name);
    if (c < 0 || t.rows != int(kPoints)) throw std::logic_error("ISO 5-3 weighting table is incomplete");
    Weights w{};
    for (std::size_t i = 0; i < kPoints; ++i) w[i] = t.at(int(i), c);
    return w;
}

// The weights, copied once from the compiled table.
const DensityTables& tables() {
    static const DensityTables t = [] {
        const Tables::CsvTable& src = Tables::iso5_3_status_density_weights_10nm;
        DensityTables d;
        const char* const letters[] = {"A", "E", "I", "T"};
        const char* const channels[] = {"_red", "_green", "_blue"};
        for (std::size_t s = 0; s < 4; ++s)
            for (std::size_t c = 0; c < 3; ++c)
                d.statuses[s].rgb[c] = column(src, (std::string(letters[s]) + channels[c]).c_str());
        d.visual = column(src, "visual");
        return d;
    }();
    return t;
}

double weightedSum(std::span<const double> spectrum, const Weights& w) {
    double s = 0;
    for (std::size_t i = 0; i < kPoints; ++i) s = spectrum[i] * w[i] + s;
    return s;
}

// -log10 of the weighted reflectance; NaN when the sum is not positive.
double density(double sum) {
    if (!(sum > 0)) return std::numeric_limits<double>::quiet_NaN();
    return -std::log(sum / 100.0) / std::log(10.0);
}

}  // namespace

void D_ISO(std::span<const double> spectrum, std::string_view status, std::span<double> result) {
    if (spectrum.size() < kPoints) throw std::out_of_range("D_ISO: the spectrum has fewer than 36 values");
    if (result.size() < 5) throw std::out_of_range("D_ISO: the result array has fewer than 5 elements");

    const DensityTables& t = tables();
    const StatusWeights* chosen = nullptr;
    for (const StatusWeights& s : t.statuses) {
        if (Colour::sameCode(status, s.name)) {
            chosen = &s;
            break;
        }
    }
    for (std::size_t c = 0; c < 3; ++c)
        result[c] = chosen ? density(weightedSum(spectrum, chosen->rgb[c])) : std::numeric_limits<double>::quiet_NaN();
    result[3] = density(weightedSum(spectrum, t.visual));

    double largest = result[0];
    result[4] = 0;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (result[k] >= largest) {
            largest = result[k];
            result[4] = double(k);
        }
    }
}

}  // namespace GlobalVariables
