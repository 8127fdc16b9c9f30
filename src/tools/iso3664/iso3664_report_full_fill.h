// The fill of the booth report: titles, goals and reference lines, then the
// brightness and uniformity, chromaticity, colour rendering and metamerism
// grids with their verdicts, written into the labels of an ISO3664reportFull
// from the window's store and stored verdicts. Only Text and BackColor change.
#pragma once
#include <string>

#include "tools/iso3664/iso3664_report_cells.h"
#include "tools/iso3664/iso3664_report_layout.h"
#include "tools/iso3664/iso3664_store.h"

namespace ISOFullReport {

struct Input {
    const ISO3664Model::Store* store = nullptr;
    ISO3664Model::Integer test = 0;  // 0 P1, 1 P2, 2 T1
    std::string targetText;          // chromaticity reference menu
    std::string criText;             // CRI reference menu
    std::string miText;              // MI reference menu
};

// The state one fill shares between its steps.
struct Fill {
    ISOCells::FillState cells;
    int measuredCount = 0;
    bool chromaRefNotD50 = false, criRefNotD50 = false, miRefNotD50 = false;
};

// How many of the nine positions of the chosen test are measured.
int measuredCount(const Input& in);

void titlesGoalsReferences(ISOLayout::LaidOutReport& r, const Input& in, Fill& f);
void brightnessCells(ISOLayout::LaidOutReport& r, const Input& in, Fill& f);
void chromaticityCells(ISOLayout::LaidOutReport& r, const Input& in, Fill& f);
void renderingAndMetamerismCells(ISOLayout::LaidOutReport& r, const Input& in, Fill& f);

// The four steps in order (the measured count is taken first).
void fillAll(ISOLayout::LaidOutReport& r, const Input& in, Fill& f);

}  // namespace ISOFullReport
