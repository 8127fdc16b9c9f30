// The UV-filter spectrum file, free of widgets: a CGATS.17 text of one row
// "UV-filter" with the 36 transmission values (380-730 nm), its header
// naming the instrument when the spectrum was measured in this run; and the
// name the file is saved under. The measurement-file import reads it back.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "tools/whiteness/whiteness_report.h"

namespace WhitenessFilterFile {

struct Snapshot {
    std::array<double, 36> filter{};  // transmission ratio per band
    bool fromInstrument = false;      // measured with "Get new UV filter" in this run
    WhitenessReport::Origin origin;
};

// The whole file text, every line ended by eol; values "-0.00000" with ".".
std::string build(const Snapshot& s, const std::string& eol);

// The path the file is written to: the chosen one with ".txt" appended
// unless it already ends so (letter case ignored).
std::string txtTarget(const std::string& chosen);

// Why a loaded spectrum cannot be the UV filter, if it cannot: a band that
// is not a number, zero or less (the paper would be divided by it), or above
// 1.5 (a file in percent). fileName names the file in the message.
std::optional<std::string> unusable(const std::array<double, 36>& filter, const std::string& fileName);

}  // namespace WhitenessFilterFile
