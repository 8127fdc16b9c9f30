#include "colour/iso/iso23603_pairs.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "colour/codes.h"
#include "platform/chosen_file.h"
#include "state/prefs/preferences_file.h"

namespace Colour {

namespace {

constexpr std::size_t kColumns = 1 + kISO23603Pairs * 5;
// A real pairs file is about 15 kB; anything far larger is not one.
constexpr std::int64_t kMaxFileBytes = 1 << 20;

std::vector<std::string> expectedHeader() {
    std::vector<std::string> h{"nm"};
    for (std::size_t k = 1; k <= kISO23603Pairs; ++k) h.push_back("standard" + std::to_string(k));
    for (std::string_view ill : kISO23603Illuminants)
        for (std::size_t k = 1; k <= kISO23603Pairs; ++k) h.push_back(std::string(ill) + "_metamer" + std::to_string(k));
    return h;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (;;) {
        const std::size_t comma = line.find(',');
        cells.push_back(trim(line.substr(0, comma)));
        if (comma == std::string_view::npos) return cells;
        line.remove_prefix(comma + 1);
    }
}

// A plain finite decimal number taking the whole cell.
std::optional<double> number(std::string_view cell) {
    double v = 0;
    const char* end = cell.data() + cell.size();
    const auto [ptr, ec] = std::from_chars(cell.data(), end, v);
    if (cell.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A cell or name for a message, cut short when long.
std::string inQuotes(std::string_view s) {
    constexpr std::size_t kShown = 40;
    return "\"" + std::string(s.substr(0, kShown)) + (s.size() > kShown ? "...\"" : "\"");
}

ISO23603PairsParse refuse(std::size_t line, const std::string& why) {
    return {std::nullopt, "line " + std::to_string(line) + ": " + why};
}

struct Kept {
    bool loaded = false;
    std::optional<ISO23603PairSet> pairs;
    std::string problem;
};

Kept& kept() {
    static Kept k;
    return k;
}

void ensureLoaded() {
    if (!kept().loaded) loadISO23603Pairs();
}

}  // namespace

ISO23603PairsParse parseISO23603Pairs(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte-order mark
    const std::vector<std::string> header = expectedHeader();
    ISO23603PairSet set;
    bool haveHeader = false;
    std::size_t rows = 0;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = trim(text.substr(0, nl));
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> cells = splitCells(line);
        if (cells.size() != kColumns)
            return refuse(lineNo, std::to_string(kColumns) + " comma-separated cells expected, " +
                                      std::to_string(cells.size()) + " found");
        if (!haveHeader) {
            for (std::size_t c = 0; c < kColumns; ++c)
                if (!sameCode(cells[c], header[c]))
                    return refuse(lineNo, "column " + std::to_string(c + 1) + " is named " + inQuotes(cells[c]) +
                                              ", expected " + inQuotes(header[c]));
            haveHeader = true;
            continue;
        }
        if (rows == kISO23603Rows) return refuse(lineNo, "more than 71 data rows (380 to 730 nm in 5 nm steps)");
        const double nm = 380.0 + 5.0 * double(rows);
        const auto wavelength = number(cells[0]);
        if (!wavelength || *wavelength != nm)
            return refuse(lineNo, "wavelength " + inQuotes(cells[0]) + " found, " + std::to_string(int(nm)) +
                                      " expected (rows 380 to 730 nm in 5 nm steps, in order)");
        for (std::size_t c = 1; c < kColumns; ++c) {
            const auto v = number(cells[c]);
            if (!v) return refuse(lineNo, "column " + inQuotes(header[c]) + ": " + inQuotes(cells[c]) + " is not a number");
            if (*v < 0 || *v > 1)
                return refuse(lineNo, "column " + inQuotes(header[c]) + ": " + inQuotes(cells[c]) +
                                          " is outside 0 to 1 (reflectance factors, not percent)");
            const std::size_t pair = (c - 1) % kISO23603Pairs;
            const std::size_t group = (c - 1) / kISO23603Pairs;  // 0 standards, 1-4 metamer sets
            (group == 0 ? set.standard : set.metamer[group - 1])[rows][pair] = *v;
        }
        ++rows;
    }
    if (!haveHeader) return {std::nullopt, "no header line and no data"};
    if (rows != kISO23603Rows)
        return {std::nullopt, "71 data rows needed (380 to 730 nm in 5 nm steps), " + std::to_string(rows) + " found"};
    return {std::move(set), {}};
}

std::filesystem::path iso23603PairsFile() { return Prefs::dataHome() / "Orvanel" / kISO23603PairsFileName; }

bool loadISO23603Pairs() {
    Kept& k = kept();
    k = Kept{};
    k.loaded = true;
    const std::string lead = "The ISO 23603 reference pairs are not available: ";
    std::filesystem::path file;
    try {
        file = iso23603PairsFile();
    } catch (const std::exception& e) {
        k.problem = lead + e.what();
        return false;
    }
    const std::string name = "\"" + file.string() + "\"";
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        k.problem = lead + "the file " + name + " was not found. The program ships without these pairs; a user "
                    "who holds ISO 23603 (CIE S 012) can supply them in that file.";
        return false;
    }
    // Read as every file a person places is (platform/chosen_file.h): a
    // named pipe, a device or a kernel file there never holds the program.
    std::string text;
    try {
        text = Files::ChosenFile(file, kMaxFileBytes).readAll();
    } catch (const Files::ReadRefused& refused) {
        using Why = Files::ReadRefused::Why;
        k.problem = lead + name +
                    (refused.why == Why::NotRegular ? std::string(" is not a file.")
                     : refused.why == Why::TooLarge ? std::string(" is too large to be a pairs file.")
                                                    : " " + std::string(refused.what()) + ".");
        return false;
    }
    ISO23603PairsParse parsed = parseISO23603Pairs(text);
    if (!parsed.pairs) {
        k.problem = lead + name + ", " + parsed.problem + ".";
        return false;
    }
    k.pairs = std::move(parsed.pairs);
    return true;
}

const ISO23603PairSet* iso23603Pairs() {
    ensureLoaded();
    return kept().pairs ? &*kept().pairs : nullptr;
}

std::string iso23603PairsProblem() {
    ensureLoaded();
    return kept().problem;
}

int iso23603IlluminantIndex(std::string_view illuminant) {
    for (std::size_t i = 0; i < kISO23603Illuminants.size(); ++i)
        if (sameCode(illuminant, kISO23603Illuminants[i])) return int(i);
    return -1;
}

}  // namespace Colour
