#include <cmath>

#include "csv_tables.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

namespace Loaders {

void load_CCTuv() {
    using GlobalVariables::CCTuv;
    const Tables::CsvTable& cmf = Tables::cie1931_2deg_cmf_5nm;  // 380-780 nm, 81 rows
    constexpr double c1 = 3.741832e-16;
    constexpr double c2 = 0.01438786;
    constexpr int kWavelengths = 81;
    // The wavelengths and their fifth powers serve every temperature.
    double lambda[kWavelengths], lambda5[kWavelengths];
    for (int j = 0; j < kWavelengths; ++j) {
        lambda[j] = (380 + 5 * j) * 1e-9;
        lambda5[j] = std::pow(lambda[j], 5);
    }
    double T = 997.506234413965;
    for (int i = 0; i < GlobalVariables::kCCTColumns; ++i) {
        double X = 0, Y = 0, Z = 0;
        for (int j = 0; j < kWavelengths; ++j) {
            const double M = c1 / (lambda5[j] * (std::exp(c2 / (lambda[j] * T)) - 1));
            X += cmf.at(j, 1) * M;
            Y += cmf.at(j, 2) * M;
            Z += cmf.at(j, 3) * M;
        }
        const double x = X / (X + Y + Z);
        const double y = Y / (X + Y + Z);
        const double d = 12 * y - 2 * x + 3;
        CCTuv[1][i] = 4 * x / d;
        CCTuv[2][i] = 6 * y / d;
        CCTuv[0][i] = T;
        T = (i == 1845) ? 100000.0 : T + T * 0.0025;
    }
}

}  // namespace Loaders
