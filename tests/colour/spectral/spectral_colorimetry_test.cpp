#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/lab_inverse.h"
#include "colour/spectral/colorimetric_tables.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/whites.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;

namespace {

// Expected result text written with '.', shown with the system separator.
std::string sys(std::string text) {
    for (char& c : text)
        if (c == '.') c = Text::systemDecimalSeparator();
    return text;
}

class SpectralColorimetry : public ::testing::Test {
protected:
    void SetUp() override {
        GV::spectrumVector.fill(1);  // perfect reflector
        GV::XYZvector = {};
        GV::spaceVector = {};
        GV::k2_EmiTransfer = GV::k10_EmiTransfer = 0;
        GV::k2_AmbTransfer = GV::k10_AmbTransfer = 0;
        GV::spectrumVectorAmb = {};
        GV::AmbientSpectrum = {};
        GV::Ambient_k2 = {};
        GV::Ambient_k10 = {};
        GV::XYZcustomWP2 = GV::XYZcustomWP10 = GV::XYZw2_AmbTransfer = GV::XYZw10_AmbTransfer = {};
    }

    static void expectXYZ(double X, double Y, double Z, double tol) {
        EXPECT_NEAR(GV::XYZvector[0], X, tol);
        EXPECT_NEAR(GV::XYZvector[1], Y, tol);
        EXPECT_NEAR(GV::XYZvector[2], Z, tol);
    }
};

}  // namespace

TEST_F(SpectralColorimetry, PerfectReflectorGivesTheWhiteOfEveryBuiltInIlluminant) {
    struct Case {
        const char* code;
        double X2, Y2, Z2, X10, Y10, Z10;
        bool spectrum;  // a white spectrum: Y to six decimals
    };
    const Case cases[] = {
        {"A", 109.815, 100.000000, 35.549, 111.144, 100.000000, 35.197, true},
        {"B", 99.064, 100.000000, 85.227, 99.202, 100.000000, 84.350, true},
        {"C", 98.040, 100.000000, 118.105, 97.293, 100.000000, 116.139, true},
        {"D60", 95.227, 100.000003, 100.807, 95.210, 100.000003, 99.551, true},
        {"D93", 95.295, 100.000012, 141.291, 94.311, 100.000010, 138.691, true},
        {"E", 99.972, 100.000000, 99.921, 99.994, 100.000000, 100.003, true},
        {"D50", 96.421, 99.997, 82.524, 96.721, 99.999, 81.429, false},
        {"D55", 95.676, 99.999, 92.151, 95.800, 100.002, 90.926, false},
        {"D65", 95.049, 99.999, 108.882, 94.809, 100.000, 107.307, false},
        {"D75", 94.967, 99.999, 122.636, 94.413, 99.997, 120.641, false},
        {"F2", 99.185, 100.002, 67.391, 103.280, 100.001, 69.023, false},
        {"F7", 95.042, 99.998, 108.747, 95.793, 100.001, 107.688, false},
        {"F11", 100.964, 100.002, 64.358, 103.866, 100.000, 65.629, false},
    };
    const double three = 0.0005 + 1e-9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GV::spectrumCOMP(c.code, 2, "XYZ");
        expectXYZ(c.X2, c.Y2, c.Z2, three);
        if (c.spectrum) {
            EXPECT_NEAR(GV::XYZvector[1], c.Y2, 5e-7);
        }
        GV::spectrumCOMP(c.code, 10, "XYZ");
        expectXYZ(c.X10, c.Y10, c.Z10, three);
        if (c.spectrum) {
            EXPECT_NEAR(GV::XYZvector[1], c.Y10, 5e-7);
        }
    }
}

TEST_F(SpectralColorimetry, XYZTextTakesOneDecimalFrom99_95) {
    struct Case {
        const char* code;
        GV::Integer observer;
        const char* text;
    };
    const Case cases[] = {
        {"E", 2, "100.0 / 100.0 / 99.92"},
        {"A", 2, "109.8 / 100.0 / 35.55"},
        {"D65", 10, "94.81 / 100.0 / 107.3"},
        {"D50", 2, "96.42 / 100.0 / 82.52"},
    };
    for (const Case& c : cases) EXPECT_EQ(GV::spectrumCOMP(c.code, c.observer, "XYZ"), sys(c.text)) << c.code;

    GV::spectrumCOMP("E", 2, "XYZ");
    expectXYZ(99.9722, 100.0, 99.9213, 5e-5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GV::spaceVector[i], GV::XYZvector[i]);

    // "A" reproduces its stored white point to seven digits.
    GV::spectrumCOMP("a", 2, "XYZ");
    double Xn, Zn;
    GV::XnYnZn("A", 2, Xn, Zn);
    EXPECT_NEAR(GV::XYZvector[0], Xn, 5e-5);
    EXPECT_NEAR(GV::XYZvector[2], Zn, 5e-6);
}

TEST_F(SpectralColorimetry, EveryResultSpaceOfAGreenSample) {
    // A green reflectance under the D65 2° weighting set; texts checked
    // against an independent computation.
    for (std::size_t i = 0; i < 36; ++i) {
        const double nm = 380 + 10.0 * double(i);
        GV::spectrumVector[i] = 0.05 + 0.9 * std::exp(-std::pow((nm - 520) / 30, 2));
    }
    struct Case {
        const char* space;
        const double* vector;  // the vector whose elements 0-2 land in spaceVector
        const char* text;
    };
    const Case cases[] = {
        {"XYZ", GV::XYZvector.data(), "11.73 / 36.23 / 13.69"},
        {"xyY", GV::xyYvector.data(), ".1902 / .5877 / 36.23"},
        // a* and u* beyond 99.95 in magnitude take one decimal.
        {"L*a*b*", GV::LabVector.data(), "66.70 / -107.5 / 42.38"},
        {"L*C*h (ab)", GV::LCHabVector.data(), "66.70 / 115.6 / 158"},
        {"L*u*v*", GV::LuvVector.data(), "66.70 / -103.3 / 68.09"},
        {"L*u'v'", GV::LuvPvector.data(), "66.70 / .0787 / .5469"},
        {"L*C*h (uv)", GV::LCHuvVector.data(), "66.70 / 123.8 / 147"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        EXPECT_EQ(GV::spectrumCOMP("D65", 2, c.space), sys(c.text));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(GV::spaceVector[i], c.vector[i]) << i;
    }
    EXPECT_NEAR(GV::XYZvector[0], 11.727768559, 1e-8);
    // Names compare without regard to case.
    EXPECT_EQ(GV::spectrumCOMP("d65", 2, "l*A*B*"), sys("66.70 / -107.5 / 42.38"));
}

TEST_F(SpectralColorimetry, UnknownResultSpaceWritesXYZOnly) {
    GV::spaceVector = {7, 8, 9};
    GV::LabVector = {1, 2, 3};
    EXPECT_EQ(GV::spectrumCOMP("D65", 2, "Lab"), " /  / ");
    EXPECT_EQ(GV::spaceVector, (std::array<double, 3>{7, 8, 9}));
    EXPECT_EQ(GV::LabVector, (std::array<double, 3>{1, 2, 3}));
    expectXYZ(95.049, 99.999, 108.882, 5e-4);
    EXPECT_EQ(GV::spectrumCOMP("D65", 2, ""), " /  / ");
}

TEST_F(SpectralColorimetry, UnknownCodeGivesBlackAgainstTheEqualEnergyWhite) {
    GV::XYZvector = {5, 5, 5, 5};
    for (const char* code : {"D45", "", "ACES", "DCI P3 Th.", "F1", "Em"}) {
        SCOPED_TRACE(code);
        GV::spectrumCOMP(code, 2, "xyY");
        expectXYZ(0, 0, 0, 0);
        // xyY of black: the chromaticity of the white of the code (equal energy, or the stored ACES white).
        double Xn, Zn;
        GV::XnYnZn(code, 2, Xn, Zn);
        EXPECT_DOUBLE_EQ(GV::spaceVector[0], Xn / (Xn + 100 + Zn));
    }
    EXPECT_EQ(GV::XYZvector[3], 5);  // element 3 untouched
}

TEST_F(SpectralColorimetry, ObserversOtherThan2And10) {
    // White spectra find no observer table: black.
    GV::spectrumCOMP("A", 5, "XYZ");
    expectXYZ(0, 0, 0, 0);
    GV::spectrumCOMP("E", 0, "XYZ");
    expectXYZ(0, 0, 0, 0);
    // Weighting sets fall to the 10° set.
    GV::spectrumCOMP("D65", 10, "XYZ");
    const auto ten = GV::XYZvector;
    GV::spectrumCOMP("D65", 5, "XYZ");
    EXPECT_EQ(GV::XYZvector, ten);
}

TEST_F(SpectralColorimetry, NegativeWeightsAreNotClipped) {
    GV::spectrumVector = {};
    GV::spectrumVector[0] = 1;  // 380 nm only
    EXPECT_EQ(GV::spectrumCOMP("D50", 10, "XYZ"), sys(".00 / .00 / .00"));
    EXPECT_DOUBLE_EQ(GV::XYZvector[2], -0.002);
    EXPECT_DOUBLE_EQ(GV::spaceVector[2], -0.002);
}

TEST_F(SpectralColorimetry, EmiTakesTheSpectrumAsTheLight) {
    // A flat light with the equal-energy constant is the E white itself.
    GV::spectrumVector.fill(0.5);
    GV::k2_EmiTransfer = Colour::whiteSpectrum("E")->k2;
    GV::k10_EmiTransfer = 2 * Colour::whiteSpectrum("E")->k10;
    GV::spectrumCOMP("Emi", 2, "XYZ");
    expectXYZ(99.9722 / 2, 50, 99.9213 / 2, 5e-5);
    GV::spectrumCOMP("EMI", 10, "XYZ");  // constant of the 10° observer
    expectXYZ(99.994, 100, 100.003, 5e-4);

    // The rest of the code is the white of the conversions.
    GV::spectrumCOMP("EmiD50", 2, "L*a*b*");
    const auto labD50 = GV::spaceVector;
    GV::XYZ2Lab("D50", 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(labD50[i], GV::LabVector[i]);
    EXPECT_LT(labD50[2], -5);  // bluer than the D50 white

    GV::spectrumCOMP("emid50", 2, "L*a*b*");
    EXPECT_EQ(GV::spaceVector, labD50);

    GV::spectrumCOMP("Emi", 2, "L*a*b*");  // alone: the equal-energy white
    const auto labE = GV::spaceVector;
    GV::XYZ2Lab("E", 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(labE[i], GV::LabVector[i]);
    EXPECT_NE(labE, labD50);

    // "EmiA": the white spectrum of "A" plays no part in the sums.
    GV::spectrumCOMP("EmiA", 2, "XYZ");
    expectXYZ(99.9722 / 2, 50, 99.9213 / 2, 5e-5);

    // Not set by any tool: zero constant, black.
    GV::k2_EmiTransfer = 0;
    GV::spectrumCOMP("EmiD65", 2, "XYZ");
    expectXYZ(0, 0, 0, 0);
}

TEST_F(SpectralColorimetry, AmbAndAmbientLightsAreWhites) {
    const Colour::WhiteSpectrum& A = *Colour::whiteSpectrum("A");
    const Colour::WhiteSpectrum& C = *Colour::whiteSpectrum("C");
    for (std::size_t i = 0; i < 36; ++i) GV::spectrumVector[i] = 0.2 + 0.02 * double(i);

    GV::spectrumCOMP("A", 2, "XYZ");
    const auto underA = GV::XYZvector;
    GV::spectrumVectorAmb = A.S;
    GV::k2_AmbTransfer = A.k2;
    GV::spectrumCOMP("amb", 2, "XYZ");
    EXPECT_EQ(GV::XYZvector, underA);
    GV::spectrumCOMP("Amb", 10, "XYZ");  // its 10° constant is not set
    expectXYZ(0, 0, 0, 0);

    // The conversions use the stored white of "Amb".
    GV::spectrumVector.fill(1);
    GV::XYZw2_AmbTransfer = {109.8145327, 100, 35.5491867};
    GV::spectrumCOMP("Amb", 2, "L*a*b*");
    EXPECT_NEAR(GV::spaceVector[0], 100, 1e-6);
    EXPECT_NEAR(GV::spaceVector[1], 0, 1e-4);
    EXPECT_NEAR(GV::spaceVector[2], 0, 1e-4);

    // "Amb-2" is row 1 with element 1 of the constants; "Amb-1" (row 0) is unset.
    GV::spectrumCOMP("C", 10, "XYZ");
    const auto underC = GV::XYZvector;
    GV::AmbientSpectrum[1] = C.S;
    GV::Ambient_k10[1] = C.k10;
    GV::spectrumCOMP("AMB-2", 10, "XYZ");
    EXPECT_EQ(GV::XYZvector, underC);
    GV::spectrumCOMP("Amb-1", 10, "XYZ");
    expectXYZ(0, 0, 0, 0);
    GV::AmbientSpectrum[0] = A.S;
    GV::Ambient_k2[0] = A.k2;
    GV::spectrumCOMP("Amb-1", 2, "XYZ");
    expectXYZ(109.815, 100, 35.549, 5e-4);
}

// ---- 5 nm ----

TEST_F(SpectralColorimetry, FiveNanometreEqualEnergy) {
    std::vector<double> ones(71, 1.0);
    std::array<double, 3> values{};
    GV::spaceVector = {7, 8, 9};
    GV::spectrumVector.fill(0.25);

    EXPECT_EQ(GV::spectrumCOMP_5nm(ones, "E", 2, "XYZ", values), sys("100.0 / 100.0 / 100.0"));
    EXPECT_NEAR(values[0], 99.9914, 5e-5);
    EXPECT_NEAR(values[1], 100, 1e-8);
    EXPECT_NEAR(values[2], 100.0064, 5e-5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(values[i], GV::XYZvector[i]);

    EXPECT_EQ(GV::spectrumCOMP_5nm(ones, "e", 10, "xyz", values), sys("100.0 / 100.0 / 100.0"));
    EXPECT_NEAR(values[0], 99.9823, 5e-5);
    EXPECT_NEAR(values[1], 100, 1e-8);
    EXPECT_NEAR(values[2], 100.0131, 5e-5);

    const std::vector<double> half(71, 0.5);
    EXPECT_EQ(GV::spectrumCOMP_5nm(half, "E", 2, "XYZ", values), sys("50.00 / 50.00 / 50.00"));
    EXPECT_NEAR(values[0], 49.9957, 5e-5);

    // Neither the 10 nm spectrum nor spaceVector take part.
    EXPECT_EQ(GV::spaceVector, (std::array<double, 3>{7, 8, 9}));
    for (double v : GV::spectrumVector) EXPECT_EQ(v, 0.25);
}

TEST_F(SpectralColorimetry, FiveNanometreResultSpacesGoToTheCallersArray) {
    // A green reflectance under "E", texts checked against an independent computation.
    std::vector<double> green(71);
    for (std::size_t i = 0; i < 71; ++i) green[i] = 0.05 + 0.9 * std::exp(-std::pow((5.0 * double(i) - 140) / 30, 2));
    struct Case {
        const char* space;
        const double* vector;
        const char* text;
    };
    const Case cases[] = {
        {"XYZ", GV::XYZvector.data(), "11.62 / 34.23 / 12.40"},
        {"xyY", GV::xyYvector.data(), ".1994 / .5877 / 34.23"},
        {"L*a*b*", GV::LabVector.data(), "65.14 / -105.8 / 40.18"},
        {"L*C*h (ab)", GV::LCHabVector.data(), "65.14 / 113.2 / 159"},
        {"L*u*v*", GV::LuvVector.data(), "65.14 / -108.3 / 62.87"},
        {"L*u'v'", GV::LuvPvector.data(), "65.14 / .0826 / .5479"},
        {"L*C*h (uv)", GV::LCHuvVector.data(), "65.14 / 125.2 / 150"},
    };
    GV::spaceVector = {7, 8, 9};
    std::vector<double> values{0, 0, 0, 42};  // element 3 is not the function's
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        EXPECT_EQ(GV::spectrumCOMP_5nm(green, "E", 2, c.space, values), sys(c.text));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(values[i], c.vector[i]) << i;
        EXPECT_EQ(values[3], 42);
    }
    EXPECT_NEAR(GV::XYZvector[1], 34.229149454, 1e-8);
    EXPECT_EQ(GV::spaceVector, (std::array<double, 3>{7, 8, 9}));
}

TEST_F(SpectralColorimetry, FiveNanometreCodesObserversAndSpaces) {
    std::vector<double> ones(72, 1.0);
    ones[71] = 1e6;  // beyond 730 nm: ignored
    std::array<double, 3> values{};
    GV::spectrumCOMP_5nm(ones, "E", 2, "XYZ", values);
    EXPECT_NEAR(values[1], 100, 1e-8);

    for (const char* code : {"D65", "A", "Amb-1", "Amb-2", "C", ""}) {
        SCOPED_TRACE(code);
        values = {1, 1, 1};
        GV::spectrumCOMP_5nm(ones, code, 2, "XYZ", values);
        EXPECT_EQ(values, (std::array<double, 3>{0, 0, 0}));
    }
    values = {1, 1, 1};
    GV::spectrumCOMP_5nm(ones, "E", 5, "XYZ", values);
    EXPECT_EQ(values, (std::array<double, 3>{0, 0, 0}));

    // Unknown space: values unchanged, XYZvector holds the sums.
    values = {7, 8, 9};
    EXPECT_EQ(GV::spectrumCOMP_5nm(ones, "E", 2, "L a b", values), " /  / ");
    EXPECT_EQ(values, (std::array<double, 3>{7, 8, 9}));
    EXPECT_NEAR(GV::XYZvector[1], 100, 1e-8);

    // Negative values are summed as they are.
    const std::vector<double> negative(71, -0.5);
    EXPECT_EQ(GV::spectrumCOMP_5nm(negative, "E", 2, "XYZ", values), sys("-50.00 / -50.00 / -50.00"));
    EXPECT_NEAR(values[1], -50, 1e-8);

    // "Emi" hands the rest of the code to the conversions.
    GV::k2_EmiTransfer = Colour::whiteSpectrum("E")->k2;
    GV::spectrumCOMP_5nm(ones, "EmiD65", 2, "L*a*b*", values);
    const auto d65 = values;
    GV::XYZ2Lab("D65", 2);
    EXPECT_EQ(d65, GV::LabVector);
    GV::spectrumCOMP_5nm(ones, "Emi", 2, "L*a*b*", values);
    GV::XYZ2Lab("", 2);
    EXPECT_EQ(values, GV::LabVector);
}

TEST_F(SpectralColorimetry, FiveNanometreSizesAreChecked) {
    const std::vector<double> shortSpectrum(70, 1.0);
    std::array<double, 3> values{};
    EXPECT_THROW(GV::spectrumCOMP_5nm(shortSpectrum, "E", 2, "XYZ", values), std::out_of_range);
    const std::vector<double> ones(71, 1.0);
    std::vector<double> two(2, 0.0);
    EXPECT_THROW(GV::spectrumCOMP_5nm(ones, "E", 2, "XYZ", two), std::out_of_range);
    EXPECT_EQ(GV::spectrumCOMP_5nm(ones, "E", 2, "nothing", two), " /  / ");  // nothing to write
}

// The 5 nm "Emi" and "Amb" paths (no caller uses them): "Emi" rescales the
// 10 nm constant of the light by the ratio of the 5 nm to the 10 nm
// equal-energy constant; "Amb" takes spectrumVectorAmb linearly interpolated
// to 5 nm and normalises it to Y = 100 itself.
TEST_F(SpectralColorimetry, FiveNanometreEmiAndAmb) {
    const std::vector<double> ones(71, 1.0);
    std::array<double, 3> values{}, e{};
    GV::spectrumCOMP_5nm(ones, "E", 2, "XYZ", e);

    // A light equal to its reference gives Y = 100, as at 10 nm.
    GV::k2_EmiTransfer = Colour::whiteSpectrum("E")->k2;
    GV::spectrumCOMP_5nm(ones, "Emi", 2, "XYZ", values);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(values[i], e[i], 1e-9);
    GV::k10_EmiTransfer = 2 * Colour::whiteSpectrum("E")->k10;
    GV::spectrumCOMP_5nm(ones, "Emi", 10, "XYZ", values);
    EXPECT_NEAR(values[1], 200, 1e-7);
    GV::spectrumCOMP_5nm(ones, "Emi", 5, "XYZ", values);
    EXPECT_EQ(values, (std::array<double, 3>{0, 0, 0}));

    // Amb not set: black, not NaN.
    GV::spectrumCOMP_5nm(ones, "Amb", 2, "XYZ", values);
    EXPECT_EQ(values, (std::array<double, 3>{0, 0, 0}));

    // A flat ambient light is the equal-energy white.
    GV::spectrumVectorAmb.fill(3);
    GV::spectrumCOMP_5nm(ones, "Amb", 2, "XYZ", values);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(values[i], e[i], 1e-7);

    // Illuminant A as ambient light: Y = 100 and the A white within what the
    // 5 nm sums and the interpolation change; the conversions use the stored
    // "Amb" white.
    GV::spectrumVectorAmb = Colour::whiteSpectrum("A")->S;
    GV::spectrumCOMP_5nm(ones, "AMB", 2, "XYZ", values);
    EXPECT_NEAR(values[1], 100, 1e-9);
    EXPECT_NEAR(values[0], 109.8145, 0.1);
    EXPECT_NEAR(values[2], 35.5492, 0.1);
    GV::XYZw2_AmbTransfer = {values[0], values[1], values[2]};
    GV::spectrumCOMP_5nm(ones, "Amb", 2, "L*a*b*", values);
    EXPECT_NEAR(values[0], 100, 1e-9);
    EXPECT_NEAR(values[1], 0, 1e-9);
    EXPECT_NEAR(values[2], 0, 1e-9);
    GV::spectrumCOMP_5nm(ones, "Amb", 7, "XYZ", values);
    EXPECT_EQ(values, (std::array<double, 3>{0, 0, 0}));
}
