#include "colour/rendering/sample_tables.h"

#include <cmath>

#include "colour/rendering/rendering_tables.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

void load_CRI_TCS() { TCS = Colour::Rendering::tcsTable(); }

void load_CQS_VS() { VS = Colour::Rendering::vsTable(); }

void load_CRI2012_HL17() {
    constexpr double kFloor = 0.01;
    for (int j = 0; j < 17; ++j) {
        const double peak = 550 + 25 * ((j + 1) - 9);
        const double height = 0.5 + 0.001 * (peak - 550);
        const double span = height - kFloor;
        for (std::size_t k = 0; k < Colour::Rendering::kPoints; ++k) {
            const double lambda = 380 + 5 * double(k);
            const double d = std::abs(lambda - peak);
            double value;
            // Band edges belong to the band farther from the peak.
            if (d >= 125)
                value = kFloor;
            else if (d >= 75)
                value = kFloor + (span * 0.00011428571428571428) * std::pow(125 - d, 2);
            else if (d >= 25)
                value = kFloor + span * (1.1428571428571428 - 0.011428571428571429 * d);
            else
                value = kFloor + span * (1 - 0.00022857142857142857 * std::pow(d, 2));
            HL17[k][std::size_t(j)] = value;
        }
    }
}

}  // namespace GlobalVariables
