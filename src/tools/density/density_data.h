// The Density window's data model: one DensityDataSet per measurement
// condition family (M0/M1/M2 and M3), the preview colours that both sets
// share, and the operations written once over a data set (clear all, clear
// one measurement, grab and clear the reference, copy-to-all counting).
// Plain C++ with no widgets: the window shows these flags in its ovals.
//
// Indexes: test 0-4, measurement 0-4, row 0-6 (0-4 measurements, 5 the
// average, 6 the reference), patch 0-2, channel 0-4 (4 holds the number of
// a chosen channel), wavelength 0-35, condition 0-3.
#pragma once
#include <array>
#include <string>

#include "state/types.h"

namespace DensityData {

using GlobalVariables::Integer;

inline constexpr int kTests = 5;
inline constexpr int kMeasurements = 5;
inline constexpr int kRows = 7;
inline constexpr int kAverageRow = 5;
inline constexpr int kReferenceRow = 6;
inline constexpr int kChannels = 5;
inline constexpr int kWavelengths = 36;
inline constexpr int kConditions = 4;
inline constexpr int kCompleteFlag = 3;

// Preview and status colours.
inline constexpr unsigned kEmptyPatch = 0xDADADA;
inline constexpr unsigned kGreen = 0x00FF00;
inline constexpr unsigned kRed = 0xFF0000;

// Patches measured by a test: 1, 2, 3, 2, 1; 0 for any other value.
int patchCount(Integer test);
// The index of the test's last patch (0, 1, 2, 1, 0); 0 for any other value.
int lastPatch(Integer test);

template <class T, std::size_t... N>
struct Nested;
template <class T, std::size_t N>
struct Nested<T, N> {
    using type = std::array<T, N>;
};
template <class T, std::size_t N, std::size_t... M>
struct Nested<T, N, M...> {
    using type = std::array<typename Nested<T, M...>::type, N>;
};
// A fixed multi-dimensional array: Arr<double, 7, 5> is [7][5].
template <class T, std::size_t... N>
using Arr = typename Nested<T, N...>::type;

// Everything that exists once per data set (the M3 twin is a second one).
struct DensityDataSet {
    // [test][measurement][j]: j 0-2 patch measured, j 3 measurement complete.
    Arr<bool, 5, 5, 4> testStatus{};
    // [test]: row 6 of the test holds a reference.
    std::array<bool, 5> RefGrabStatus{};
    bool PAPERmeasured = false;

    std::array<double, 4> paper{};      // C, M, Y, K densities of the paper
    std::array<double, 3> paperVxyz{};  // f(X/Xn), f(Y/Yn), f(Z/Zn) of the paper
    // [test][channel]: the paper densities stored with each test's reference,
    // -1 in all four when it was grabbed with the white base "Absolute".
    Arr<double, 5, 4> paperRef{};

    // Test 0.
    Arr<double, 7, 5> densAbs{}, densRel{};
    // Test 1.
    Arr<double, 7, 2, 5> DAin{};
    Arr<double, 7, 2, 3> DAinVxyz{};
    Arr<double, 7, 5> DAout{};
    Arr<double, 7, 2> DAoutSCTV{};
    // Test 2.
    Arr<double, 7, 3, 5> TRAPin{};
    std::array<double, 7> TRAPout{};
    std::array<std::string, 7> TRAPoutStr{};
    // Test 3.
    Arr<double, 7, 2, 5> PCin{};
    Arr<double, 7, 5> PCout{};
    // Test 4.
    Arr<double, 7, 5> HGSin{};
    Arr<double, 7, 3> HGSout{};
    Arr<std::string, 7, 4> HGSrank{};
    std::array<std::string, 7> HGSoutStr{};
    bool operator==(const DensityDataSet&) const = default;
};

// The preview colours, shared by both data sets: [test][measurement][patch].
struct PatchColours {
    Arr<unsigned, 5, 5, 3> color{};
    Arr<std::string, 5, 5, 3> clip{};
    Arr<unsigned, 5, 5, 3> clipColor{};
    bool operator==(const PatchColours&) const = default;
};

// Greys patch p of measurement m of test t and removes its mark.
void resetPatch(PatchColours& colours, int test, int meas, int patch);

bool isComplete(const DensityDataSet& set, Integer test, Integer meas);
// Complete measurements of a test.
int completeCount(const DensityDataSet& set, Integer test);
// Whether any patch flag of any test is set.
bool anyPatchMeasured(const DensityDataSet& set);

// Empties rows 0-5 of the test and its patch flags (0 and 3 for the
// one-patch tests, 0-3 for the others), greys its patches, and clears the
// paper of the set. The references (row 6, paperRef, RefGrabStatus) stay.
// A test outside 0-4 clears only the paper.
void clearAll(DensityDataSet& set, PatchColours& colours, Integer test);

// Empties row `meas` of the test, its patch flags and its preview patches.
void clearMeas(DensityDataSet& set, PatchColours& colours, Integer test, Integer meas);

// Copies row `sourceRow` (a measurement, or 5 for the average) of the test
// into its reference row 6 and stores the test's paper reference: -1 in all
// four channels (and, in test 0, the relative densities) under "Absolute",
// else the paper densities. Marks the test as having a reference.
void grabRef(DensityDataSet& set, Integer test, Integer sourceRow, bool absolute);

// Drops the reference of the test: its flag, its row 6 and its paper
// reference. The other tests' references stay.
void clearRef(DensityDataSet& set, Integer test);

// Measurements of the dot / tone test whose solid (patch 0) is measured.
int solidCount(const DensityDataSet& set);

// The question of "Copy Ds to all" when `solids` measurements hold a solid
// (2 or more); meas is the current measurement 0-4, patch "Ds" or "S".
std::string copyToAllMessage(Integer meas, int solids, const std::string& patch);
// Its explanation line.
std::string copyToAllExplanation();

}  // namespace DensityData
