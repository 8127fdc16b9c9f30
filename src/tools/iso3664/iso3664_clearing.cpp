#include "tools/iso3664/iso3664_clearing.h"

namespace ISO3664Model {

void clearPosition(Store& s, const ReadingContext& c, Integer q, bool all) {
    const auto p = static_cast<std::size_t>(q);
    const auto e = static_cast<std::size_t>(c.tone);
    if (c.test < 3) {
        BoothPosition& b = s.booth[static_cast<std::size_t>(c.test)][p];
        b.Bright = 0;
        b.BrightNorm = 0;
        b.CCT = 0;
        b.testStatus = false;
        b.PFcode = {};
        b.CRI = {};
        b.CRIref.clear();
        b.PFSIcode = {};
        b.MI.clear();
        b.MIdata = {};
        return;
    }
    if (c.grid5x5) {
        if (e == 0) {
            s.ISO5x5_CCT[p] = 0;
            s.ISO5x5_PFcode[p] = {};
        }
        s.ISO5x5_Bright[e][p] = 0;
        s.status5x5_Bright[e][p] = false;
        for (auto& xyz : s.ISO5x5_XYZ) xyz[e][p] = 0;
        if (all) {
            s.ISO5x5_DE00[e][p] = kNoDifference;
            if (e < 2) {
                s.ISO5x5_Tone[p] = 1.0;
                s.status5x5_Tone[p] = false;
            }
        }
        return;
    }
    if (e == 0) {
        s.ISO3x3_CCT[p] = 0;
        s.ISO3x3_PFcode[p] = {};
    }
    s.ISO3x3_Bright[e][p] = 0;
    s.ISO3x3_BrightNorm[e][p] = 0;
    s.status3x3_Bright[e][p] = false;
}

std::array<std::optional<std::string>, 6> clearedBoxes(const ReadingContext& c) {
    std::array<std::optional<std::string>, 6> boxes;
    const int n = c.test < 3 ? 6 : (c.tone == 0 ? 3 : 0);
    for (int i = 0; i < n; ++i) boxes[static_cast<std::size_t>(i)] = std::string();
    return boxes;
}

int measuredCount(const Store& s, const ReadingContext& c) {
    int n = 0;
    const auto e = static_cast<std::size_t>(c.tone);
    if (c.test < 3) {
        for (const BoothPosition& b : s.booth[static_cast<std::size_t>(c.test)]) n += b.testStatus;
    } else if (c.grid5x5) {
        for (bool f : s.status5x5_Bright[e]) n += f;
    } else {
        for (bool f : s.status3x3_Bright[e]) n += f;
    }
    return n;
}

std::string clearAllExplanation(const ReadingContext& c, Integer index) {
    if (index == 0) return {};
    static constexpr std::array<const char*, 3> k5x5{"WHITE patches!", "GREY patches!", "DARK-GREY patches!"};
    static constexpr std::array<const char*, 3> k3x3{" (White patches only)", " (Grey patches only)",
                                                     " (Dark-Grey patches only)"};
    std::string z;
    if (c.test == 3) z = (c.grid5x5 ? k5x5 : k3x3)[static_cast<std::size_t>(c.tone)];
    return "This action will clear ONLY the " + z;
}

void clearAllPositions(Store& s, const ReadingContext& c) {
    const Integer n = positionCount(c);
    for (Integer q = 0; q < n; ++q) clearPosition(s, c, q, true);
}

}  // namespace ISO3664Model
