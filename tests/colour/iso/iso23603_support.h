// Helpers of the ISO 23603 tests: a temporary XDG data home and synthetic
// reference-pair files written in the documented layout.
#pragma once
#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "colour/iso/iso23603_pairs.h"
#include "support/temp_files.h"

namespace iso_test {

// Shortest text that reads back to the same double, with '.'.
inline std::string num(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The pairs file text of a set, with the documented header.
inline std::string pairsCsv(const Colour::ISO23603PairSet& set) {
    std::string t = "# synthetic pairs\nnm";
    for (int k = 1; k <= 5; ++k) t += ",standard" + std::to_string(k);
    for (auto ill : Colour::kISO23603Illuminants)
        for (int k = 1; k <= 5; ++k) t += "," + std::string(ill) + "_metamer" + std::to_string(k);
    t += "\n";
    for (std::size_t i = 0; i < Colour::kISO23603Rows; ++i) {
        t += std::to_string(380 + 5 * i);
        for (std::size_t k = 0; k < 5; ++k) t += "," + num(set.standard[i][k]);
        for (const auto& m : set.metamer)
            for (std::size_t k = 0; k < 5; ++k) t += "," + num(m[i][k]);
        t += "\n";
    }
    return t;
}

// While it lives: XDG_DATA_HOME and HOME point into a fresh temporary folder,
// so the pairs file is looked for there and never in the real home. At the
// end the kept pairs are reloaded from the empty folder (not available).
class TempDataHome {
public:
    TempDataHome()
        : data_("XDG_DATA_HOME", (root_ / "data").string()), home_("HOME", (root_ / "home").string()) {}
    ~TempDataHome() {
        std::error_code ec;
        std::filesystem::remove_all(root_ / "data" / "Orvanel", ec);
        Colour::loadISO23603Pairs();
    }
    std::filesystem::path pairsFile() const { return root_ / "data" / "Orvanel" / "iso23603_pairs.csv"; }
    // Writes the file (making the folder) and reloads the pairs.
    bool install(const std::string& text) const {
        TestSupport::writeFile(pairsFile(), text);
        return Colour::loadISO23603Pairs();
    }

private:
    // Declared in this order: the folder outlives the variables pointing into it.
    TestSupport::TempDir root_;
    TestSupport::ScopedEnv data_, home_;
};

}  // namespace iso_test
