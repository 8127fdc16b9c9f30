#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "colour/spectral/computable_values.h"

namespace {

// Finite values up to the limit pass, whatever their sign; beyond it, or not
// finite, a spectrum is refused, whichever of its values it is.
TEST(ComputableValues, FiniteValuesUpToTheLimitOnly) {
    using ComputableValues::computable;
    using ComputableValues::kLargestValue;
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        bool taken;
    } cases[] = {{0, true},           {0.5, true},        {150, true},        {-3, true},
                 {1e19, true},        {kLargestValue, true}, {-kLargestValue, true},
                 {2e30, false},       {-2e30, false},     {1e306, false},     {1e308, false},
                 {1.7e308, false},    {inf, false},       {-inf, false},      {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(computable(c.value), c.taken);
        std::array<double, 36> spectrum{};
        spectrum.fill(0.4);
        EXPECT_TRUE(computable(spectrum));
        spectrum[35] = c.value;
        EXPECT_EQ(computable(spectrum), c.taken);
    }
}

}  // namespace
