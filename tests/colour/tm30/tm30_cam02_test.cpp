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

void expectIdentical(const std::array<double, 3>& white, const Cam02Columns& xyz, GlobalVariables::Integer mode) {
    Array2D<double> samples(3, kCam02Batch), want(3, kCam02Batch);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kCam02Batch; ++j) samples(c, j) = xyz[c][j];
    GlobalVariables::CAM02_UCS(white, samples, want, mode);
    Cam02Columns got{};
    cam02ucsColumns(white, xyz, got, mode);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kCam02Batch; ++j)
            ASSERT_TRUE(same(got[c][j], want(c, j)))
                << "mode " << mode << " row " << c << " sample " << j << ": " << got[c][j] << " vs " << want(c, j);
}

}  // namespace

TEST(TM30Cam02, IdenticalToTheLibrary) {
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> u(0, 1);
    const std::array<std::array<double, 3>, 4> whites{
        {{95.047, 100, 108.883}, {109.85, 100, 35.585}, {96.4212, 100, 82.5188}, {99.9823, 100, 100.0131}}};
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
            for (GlobalVariables::Integer mode : {0, 1, 2}) expectIdentical(white, xyz, mode);
        }
}

TEST(TM30Cam02, IdenticalAtTheEdges) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    Cam02Columns xyz{};
    const double edge[][3] = {{0, 0, 0},    {-0.0, 0, 0},   {95.047, 100, 108.883}, {-5, 10, 3},  {5, -10, 3},
                              {0, 0, 50},   {80, 0, 0},     {1e-300, 1e-300, 1e-300}, {nan, 1, 1}, {inf, 1, 1},
                              {1e6, 1e6, 1e6}, {0.01, 0.01, 0.01}};
    std::size_t j = 0;
    for (const auto& e : edge) {
        for (int c = 0; c < 3; ++c) xyz[c][j] = e[c];
        ++j;
    }
    for (GlobalVariables::Integer mode : {0, 1}) {
        expectIdentical({95.047, 100, 108.883}, xyz, mode);
        expectIdentical({0, 0, 0}, xyz, mode);  // a white of Y = 0
        expectIdentical({nan, 100, 100}, xyz, mode);
    }
}
