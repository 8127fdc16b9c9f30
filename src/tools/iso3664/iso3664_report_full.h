// The one-page printed report of the booth tests (P1, P2, T1): title and
// logo in the page header; brightness, brightness uniformity, chromaticity,
// colour rendering and metamerism grids, their verdicts, goals and reference
// lines and the test-information fields in the body; an empty footer. The
// 142 controls stand in one table in creation order (the drawing order).
#pragma once
#include <span>

#include "tools/iso3664/iso3664_report_layout.h"

class ISO3664reportFull : public ISOLayout::LaidOutReport {
public:
    ISO3664reportFull();
    // The layout table, in creation order.
    static std::span<const ISOLayout::ControlSpec> table();
    static constexpr ISOLayout::SectionHeights kHeights{1.25, 9.25, 0.50};
};
