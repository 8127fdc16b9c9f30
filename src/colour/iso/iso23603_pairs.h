// Reference metameric pairs of the ISO 23603 (CIE S 012) visible-range
// metamerism index: five standards and, for each of D50, D55, D65 and D75,
// five metamers, reflectance factors 0-1 on the 5 nm grid 380-730 nm.
//
// The pairs are published only in the standard, so the program ships without
// them. A user who holds the standard supplies them in the file
// "iso23603_pairs.csv" in the Orvanel folder of the XDG data home; the
// layout is described in the README ("ISO 23603 reference pairs") and is:
//   - lines that are empty or start with '#' are ignored anywhere;
//   - a header of 26 comma-separated names, letter case ignored:
//     nm, standard1 ... standard5, D50_metamer1 ... D50_metamer5,
//     D55_metamer1 ... D55_metamer5, D65_metamer1 ... D65_metamer5,
//     D75_metamer1 ... D75_metamer5;
//   - exactly 71 data rows of 26 numbers, nm 380, 385 ... 730 in this order,
//     '.' as decimal separator, each reflectance factor between 0 and 1.
// Anything else is refused with a reason, and the index is not available.
#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Colour {

inline constexpr std::size_t kISO23603Rows = 71;  // 380-730 nm in 5 nm steps
inline constexpr std::size_t kISO23603Pairs = 5;
inline constexpr const char* kISO23603PairsFileName = "iso23603_pairs.csv";
// The reference illuminants, in the order of ISO23603PairSet::metamer.
inline constexpr std::array<std::string_view, 4> kISO23603Illuminants{"D50", "D55", "D65", "D75"};

// One column per pair: [row i = 380 + 5·i nm][pair k - 1].
using ISO23603Members = std::array<std::array<double, kISO23603Pairs>, kISO23603Rows>;

struct ISO23603PairSet {
    ISO23603Members standard{};
    std::array<ISO23603Members, 4> metamer{};  // by kISO23603Illuminants
};

// A parsed set, or the reason why the text was refused.
struct ISO23603PairsParse {
    std::optional<ISO23603PairSet> pairs;
    std::string problem;  // empty when pairs holds a set
};

// Parses a pairs file's text in the layout above.
ISO23603PairsParse parseISO23603Pairs(std::string_view text);

// <XDG data home>/Orvanel/iso23603_pairs.csv. Throws std::runtime_error
// when there is no home folder.
std::filesystem::path iso23603PairsFile();

// Reads the pairs file now and keeps the result for the index computation,
// replacing what an earlier load kept. True when a valid set was read.
bool loadISO23603Pairs();

// The kept set, loading the file on the first use; nullptr when the pairs
// are not available.
const ISO23603PairSet* iso23603Pairs();

// Why the pairs are not available, for the user (empty when they are);
// loads the file on the first use like iso23603Pairs.
std::string iso23603PairsProblem();

// Position of an illuminant text in kISO23603Illuminants (letter case
// ignored), or -1 for any other text.
int iso23603IlluminantIndex(std::string_view illuminant);

}  // namespace Colour
