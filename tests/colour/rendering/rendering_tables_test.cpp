#include <gtest/gtest.h>

#include <algorithm>

#include "colour/rendering/rendering_tables.h"

using namespace Colour::Rendering;

namespace {
struct Row {
    int p;
    double x, y, z;
};
}  // namespace

TEST(RenderingTables, ColourMatchingFunctions) {
    const Row rows2[] = {{0, 0.001368, 0.000039, 0.00645},
                         {35, 0.51205, 1.0, 0.00575},
                         {44, 1.0622, 0.631, 0.0008},
                         {70, 0.00144, 0.00052, 0}};
    for (const Row& r : rows2) EXPECT_EQ(cmf2()[r.p], (std::array<double, 3>{r.x, r.y, r.z})) << r.p;
    const Row rows10[] = {{0, 0.00016, 0.000017, 0.000705}, {13, 0.386726, 0.074704, 2.0273},
                          {35, 0.616053, 0.99911, 0.001091}, {36, 0.705224, 0.99734, 0},
                          {43, 1.1343, 0.720353, 0},         {70, 0.001045, 0.000407, 0}};
    for (const Row& r : rows10) EXPECT_EQ(cmf10()[r.p], (std::array<double, 3>{r.x, r.y, r.z})) << r.p;
    // z̄ is 0 from 650 nm (2°) and from 560 nm (10°); nothing is negative.
    for (std::size_t p = 0; p < kPoints; ++p) {
        EXPECT_EQ(cmf2()[p][2] == 0, p >= 54) << p;
        EXPECT_EQ(cmf10()[p][2] == 0, p >= 36) << p;
        for (int c = 0; c < 3; ++c) EXPECT_GE(cmf10()[p][c], 0);
    }
    double ySum = 0;
    std::array<double, 3> max10{};
    for (std::size_t p = 0; p < kPoints; ++p) {
        ySum += cmf2()[p][1];
        for (int c = 0; c < 3; ++c) max10[c] = std::max(max10[c], cmf10()[p][c]);
    }
    EXPECT_NEAR(ySum, 21.370172, 1e-9);
    EXPECT_EQ(max10, (std::array<double, 3>{1.1343, 0.99911, 2.0273}));
}

TEST(RenderingTables, MemoryColourObjects) {
    // 380, 450, 555, 600, 675, 730 nm of the ten objects.
    const double rows[10][6] = {{0.137, 0.174, 0.563, 0.447, 0.2119, 0.8988},
                                {0.036, 0.1788, 0.6406, 0.7155, 0.7631, 0.7848},
                                {0.0808, 0.0916, 0.3854, 0.6749, 0.8034, 0.8324},
                                {0.0485, 0.1081, 0.0656, 0.0691, 0.127, 0.3255},
                                {0.0941, 0.2379, 0.1539, 0.099, 0.109, 0.1068},
                                {0.4642, 0.5338, 0.5573, 0.7009, 0.759, 0.7901},
                                {0.2625, 0.2599, 0.5941, 0.5258, 0.3197, 0.7531},
                                {0.4572, 0.5059, 0.7451, 0.7867, 0.7863, 0.8247},
                                {0.0998, 0.1633, 0.2161, 0.3228, 0.4063, 0.4079},
                                {0.3923, 0.397, 0.3994, 0.4005, 0.3996, 0.3985}};
    const int points[6] = {0, 14, 35, 44, 59, 70};
    const auto& o = mcriObjects();
    for (int j = 0; j < 10; ++j)
        for (int k = 0; k < 6; ++k) EXPECT_EQ(o[points[k]][j], rows[j][k]) << j << " " << points[k];
    double lo = 1, hi = 0;
    for (const auto& row : o)
        for (double v : row) lo = std::min(lo, v), hi = std::max(hi, v);
    EXPECT_EQ(lo, 0.036);
    EXPECT_EQ(hi, 0.8988);
    EXPECT_EQ(o[60][6], 0.3165);  // Sliced cucumber's red minimum at 680 nm
}

TEST(RenderingTables, MemoryColourParameters) {
    const auto& m = mcriParams();
    EXPECT_EQ(m[0].P0, -0.09651);
    EXPECT_EQ(m[0].T0, 0.41354);
    EXPECT_EQ(m[9].kPP, 742.97);
    EXPECT_EQ(m[9].kTT, 297.66);
    EXPECT_EQ(m[9].kPT, -227.3);
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(m[j].kPT > 0, j == 6) << j;  // only Sliced cucumber's cross term is positive
        EXPECT_GT(m[j].kPP * m[j].kTT, m[j].kPT * m[j].kPT) << j;
    }
}
