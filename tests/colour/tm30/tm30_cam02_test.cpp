// The batched CAM02-UCS of the TM-30 computation against the library's.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "colour/cam02_ucs.h"
#include "colour/tm30/tm30_cam02.h"

using namespace Colour::TM30;

namespace {

// Same bits, or both not a number.
bool same(double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y) || (std::isnan(x) && std::isnan(y));
}

// J' is computed as the library does, to the bit; a' and b' take the hue's
// cosine and sine from a/r and b/r, so they agree within 1e-12 relative,
// coordinate by coordinate. Returns how many samples lie within 1/32 of an
// axis of the a', b' plane, where the two ways of taking the hue differ most.
int expectAgreement(const std::array<double, 3>& white, const Cam02Columns& xyz, GlobalVariables::Integer mode) {
    Array2D<double> samples(3, kCam02Batch), want(3, kCam02Batch);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kCam02Batch; ++j) samples(c, j) = xyz[c][j];
    GlobalVariables::CAM02_UCS(white, samples, want, mode);
    Cam02Columns got{};
    cam02ucsColumns(white, xyz, got, mode);
    int nearAxis = 0;
    for (std::size_t j = 0; j < kCam02Batch; ++j) {
        EXPECT_TRUE(same(got[0][j], want(0, j))) << "mode " << mode << " J' of sample " << j << ": " << got[0][j]
                                                 << " vs " << want(0, j);
        for (int c = 1; c < 3; ++c) {
            const double g = got[c][j], w = want(c, j);
            EXPECT_TRUE(same(g, w) || std::abs(g - w) <= 1e-12 * std::abs(w))
                << "mode " << mode << " row " << c << " sample " << j << ": " << g << " vs " << w;
        }
        const double a = std::abs(want(1, j)), b = std::abs(want(2, j));
        nearAxis += std::min(a, b) < std::hypot(a, b) / 32;
    }
    return nearAxis;
}

}  // namespace

TEST(TM30Cam02, AgreesWithTheLibrary) {
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> u(0, 1);
    const std::array<std::array<double, 3>, 4> whites{
        {{95.047, 100, 108.883}, {109.85, 100, 35.585}, {96.4212, 100, 82.5188}, {99.9823, 100, 100.0131}}};
    int nearAxis = 0;
    for (const auto& white : whites)
        for (int round = 0; round < 20; ++round) {
            Cam02Columns xyz{};
            for (std::size_t j = 0; j < kCam02Batch; ++j) {
                // Surface colours up to the white, some beyond the spectrum locus.
                const double Y = 100 * u(gen);
                xyz[0][j] = Y * (0.2 + 1.2 * u(gen));
                xyz[1][j] = Y;
                xyz[2][j] = Y * (0.05 + 1.6 * u(gen));
            }
            for (GlobalVariables::Integer mode : {0, 1, 2}) nearAxis += expectAgreement(white, xyz, mode);
        }
    EXPECT_GT(nearAxis, 100);  // the samples near the axes were exercised
}

// Hues all round the circle in fine steps, near-neutral colours included:
// small offsets from the white in every direction of the chromaticity plane.
TEST(TM30Cam02, AgreesAllRoundTheHueCircle) {
    const std::array<double, 3> white{95.047, 100, 108.883};
    for (double size : {1e-9, 1e-4, 0.05, 0.3})
        for (int block = 0; block < 10; ++block) {
            Cam02Columns xyz{};
            for (std::size_t j = 0; j < kCam02Batch; ++j) {
                const double phi = 2 * 3.141592653589793 * double(block * kCam02Batch + j) / (10 * kCam02Batch);
                xyz[0][j] = white[0] * (1 + size * std::cos(phi)) * 0.4;
                xyz[1][j] = white[1] * 0.4;
                xyz[2][j] = white[2] * (1 + size * std::sin(phi)) * 0.4;
            }
            for (GlobalVariables::Integer mode : {0, 1}) expectAgreement(white, xyz, mode);
        }
}

TEST(TM30Cam02, AgreesAtTheEdges) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    Cam02Columns xyz{};
    const double edge[][3] = {{0, 0, 0},    {-0.0, 0, 0},   {95.047, 100, 108.883}, {-5, 10, 3},  {5, -10, 3},
                              {0, 0, 50},   {80, 0, 0},     {1e-300, 1e-300, 1e-300}, {nan, 1, 1}, {inf, 1, 1},
                              {1e6, 1e6, 1e6}, {0.01, 0.01, 0.01}, {47.5235, 50, 54.4415}};
    std::size_t j = 0;
    for (const auto& e : edge) {
        for (int c = 0; c < 3; ++c) xyz[c][j] = e[c];
        ++j;
    }
    for (GlobalVariables::Integer mode : {0, 1}) {
        expectAgreement({95.047, 100, 108.883}, xyz, mode);
        expectAgreement({0, 0, 0}, xyz, mode);  // a white of Y = 0
        expectAgreement({nan, 100, 100}, xyz, mode);
    }
}
