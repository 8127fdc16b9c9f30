// Filling the printed monitor pages from the window's store: the header and
// goal lines (the D65 rule on the two reference lines), then the cells and
// verdicts section by section in the fixed order, sharing one fail flag.
// The 3x3 page shows luminance, brightness uniformity of the three targets
// and chromaticity; the 5x5 page luminance, colour uniformity (CIEDE2000),
// chromaticity and tonality. Nothing here opens a dialog.
#pragma once
#include <array>
#include <string>

#include "tools/iso3664/iso3664_store.h"
#include "tools/iso3664/reports/iso3664_report_mon3x3.h"
#include "tools/iso3664/reports/iso3664_report_mon5x5.h"

namespace MonitorReportFill {

// Which targets hold data: per tone at least one, at least two measured
// positions; and (5x5) at least two positions with a tonality value.
struct Presence {
    std::array<bool, 3> any{};
    std::array<bool, 3> multi{};
    bool toneMulti = false;
    bool anyTone() const { return any[0] || any[1] || any[2]; }
};
Presence presence3x3(const ISO3664Model::Store& s);
Presence presence5x5(const ISO3664Model::Store& s);

// The reference menu's text names a reference other than D65 ("Goal" is D65 here).
bool refNotD65(const std::string& reference);

// The colour-difference and tonality limits of the 5x5 cells.
inline constexpr double kColourDifferenceLimit = 4.05;
inline constexpr double kTonalityLimit = 0.0995;

// report is a page of the matching layout; a label it lacks throws.
void fill3x3(ISOLayout::LaidOutReport& report, const ISO3664Model::Store& s, const std::string& reference);
void fill5x5(ISOLayout::LaidOutReport& report, const ISO3664Model::Store& s, const std::string& reference);

}  // namespace MonitorReportFill
