#include "tools/density/density_data.h"

#include <algorithm>

namespace DensityData {
namespace {

bool validTest(Integer t) { return t >= 0 && t < kTests; }

template <class A>
void zero(A& a) {
    if constexpr (std::is_arithmetic_v<typename A::value_type>) {
        a.fill(typename A::value_type{});
    } else if constexpr (std::is_same_v<typename A::value_type, std::string>) {
        for (auto& s : a) s.clear();
    } else {
        for (auto& inner : a) zero(inner);
    }
}

// Empties one row of the test's input and result arrays.
void zeroRow(DensityDataSet& s, Integer test, int r) {
    switch (test) {
        case 0: zero(s.densAbs[r]), zero(s.densRel[r]); break;
        case 1: zero(s.DAout[r]), zero(s.DAin[r]), zero(s.DAinVxyz[r]), zero(s.DAoutSCTV[r]); break;
        case 2: zero(s.TRAPin[r]), s.TRAPout[r] = 0, s.TRAPoutStr[r].clear(); break;
        case 3: zero(s.PCout[r]), zero(s.PCin[r]); break;
        case 4: zero(s.HGSin[r]), zero(s.HGSout[r]), zero(s.HGSrank[r]), s.HGSoutStr[r].clear(); break;
        default: break;
    }
}

// The patch flags and the complete flag of one measurement; the one-patch
// tests own flags 0 and 3 only.
void clearFlags(DensityDataSet& s, Integer test, int m) {
    auto& f = s.testStatus[test][m];
    f[0] = false;
    f[kCompleteFlag] = false;
    if (patchCount(test) > 1) f[1] = f[2] = false;
}

}  // namespace

int patchCount(Integer test) {
    switch (test) {
        case 0: case 4: return 1;
        case 1: case 3: return 2;
        case 2: return 3;
        default: return 0;
    }
}

int lastPatch(Integer test) { return std::max(0, patchCount(test) - 1); }

void resetPatch(PatchColours& c, int test, int meas, int patch) {
    c.color[test][meas][patch] = kEmptyPatch;
    c.clip[test][meas][patch].clear();
    c.clipColor[test][meas][patch] = kEmptyPatch;
}

bool isComplete(const DensityDataSet& s, Integer test, Integer meas) {
    return validTest(test) && meas >= 0 && meas < kMeasurements && s.testStatus[test][meas][kCompleteFlag];
}

int completeCount(const DensityDataSet& s, Integer test) {
    int n = 0;
    for (int m = 0; m < kMeasurements; ++m) n += isComplete(s, test, m) ? 1 : 0;
    return n;
}

bool anyPatchMeasured(const DensityDataSet& s) {
    for (const auto& t : s.testStatus)
        for (const auto& m : t)
            if (m[0] || m[1] || m[2]) return true;
    return false;
}

void clearAll(DensityDataSet& s, PatchColours& c, Integer test) {
    if (validTest(test)) {
        for (int r = 0; r <= kAverageRow; ++r) zeroRow(s, test, r);
        for (int m = 0; m < kMeasurements; ++m) {
            for (int p = 0; p < patchCount(test); ++p) resetPatch(c, int(test), m, p);
            clearFlags(s, test, m);
        }
    }
    s.paper.fill(0);
    s.paperVxyz.fill(0);
    s.PAPERmeasured = false;
}

void clearMeas(DensityDataSet& s, PatchColours& c, Integer test, Integer meas) {
    if (!validTest(test) || meas < 0 || meas >= kMeasurements) return;
    zeroRow(s, test, int(meas));
    for (int p = 0; p < patchCount(test); ++p) resetPatch(c, int(test), int(meas), p);
    clearFlags(s, test, int(meas));
}

void grabRef(DensityDataSet& s, Integer test, Integer sourceRow, bool absolute) {
    if (!validTest(test) || sourceRow < 0 || sourceRow > kAverageRow) return;
    const int r = int(sourceRow), ref = kReferenceRow;
    for (int i = 0; i < 4; ++i) s.paperRef[test][i] = absolute ? -1.0 : s.paper[i];
    switch (test) {
        case 0:
            s.densAbs[ref] = s.densAbs[r];
            if (absolute) s.densRel[ref].fill(-1.0);
            else s.densRel[ref] = s.densRel[r];
            break;
        case 1: s.DAout[ref] = s.DAout[r], s.DAin[ref] = s.DAin[r], s.DAoutSCTV[ref] = s.DAoutSCTV[r]; break;
        case 2: s.TRAPin[ref] = s.TRAPin[r], s.TRAPout[ref] = s.TRAPout[r], s.TRAPoutStr[ref] = s.TRAPoutStr[r]; break;
        case 3: s.PCout[ref] = s.PCout[r], s.PCin[ref] = s.PCin[r]; break;
        case 4:
            s.HGSin[ref] = s.HGSin[r], s.HGSout[ref] = s.HGSout[r];
            s.HGSrank[ref] = s.HGSrank[r], s.HGSoutStr[ref] = s.HGSoutStr[r];
            break;
    }
    s.RefGrabStatus[test] = true;
}

void clearRef(DensityDataSet& s, Integer test) {
    if (!validTest(test)) return;
    s.RefGrabStatus[test] = false;
    s.paperRef[test].fill(0);
    // Row 6 as far as a grab fills it: the reference keeps no components.
    const auto vxyz = s.DAinVxyz[kReferenceRow];
    zeroRow(s, test, kReferenceRow);
    s.DAinVxyz[kReferenceRow] = vxyz;
}

int solidCount(const DensityDataSet& s) {
    int n = 0;
    for (int m = 0; m < kMeasurements; ++m) n += s.testStatus[1][m][0] ? 1 : 0;
    return n;
}

std::string copyToAllMessage(Integer meas, int solids, const std::string& patch) {
    const std::string head =
        "Copying the #" + std::to_string(meas + 1) + " SOLID patch input (" + patch + ") to the other measurements will replace ";
    if (solids == 2) return head + "one (1) previously measured SOLID patch input.";
    return head + std::to_string(solids - 1) + " previously measured SOLID patch inputs.";
}

std::string copyToAllExplanation() {
    return "You may want to copy another input to all others. Click on \"Cancel\" to check.";
}

}  // namespace DensityData
