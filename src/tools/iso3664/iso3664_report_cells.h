// The cell rules shared by the three printed ISO 3664 reports (the booth
// report and the 3x3 and 5x5 monitor reports). They only write Text and
// BackColor of report labels and the section fail flag of one fill.
//
// How to use it: make one FillState per print; for each position of a
// section call measuredByCode / measuredByLimit (a measured position: the
// background first, then the text), notAvailable (no data: "N.A." on the
// layout's grey) or referenceCell (a centre that is its section's reference:
// pass colour, no test); then verdict() once under the grid, which reads and
// clears the fail flag. referenceNote() writes the Note1 line (and blanks the
// Note2 line where the layout has one).
#pragma once
#include <QColor>
#include <cstdint>
#include <string>

#include "platform/report/report_engine.h"

namespace ISOCells {

inline const QColor kPassColour{0x82, 0xFF, 0x82};
inline const QColor kFailColour{0xFF, 0x6E, 0x6E};
inline const QColor kWarningColour{0xFF, 0xFF, 0x80};  // a reference other than the standard's
inline const QColor kGrey{0xC0, 0xC0, 0xC0};             // the layout's cell grey, an "N.A." verdict

// The colours and the section fail flag of one fill.
struct FillState {
    QColor colorPass = kPassColour;
    QColor colorFail = kFailColour;
    bool cellFailed = false;
    bool cellNotAvailable = false;  // a cell whose judged value is no number
};

// A measured cell judged by a stored verdict code: 0 fails (fail colour, flag
// set), "not available" gives "N.A." on grey (the section gets no PASS), any
// other code passes (pass colour). Then the text.
void measuredByCode(FillState& s, Reports::ReportLabel& cell, std::int64_t code, const std::string& text);
// A measured cell judged here against a limit: pass is the result of the test.
void measuredByLimit(FillState& s, Reports::ReportLabel& cell, bool pass, const std::string& text);
// A position without data: "N.A.", the background left as laid out.
void notAvailable(Reports::ReportLabel& cell);
// A centre cell that is its section's reference: the pass colour, no test.
void referenceCell(const FillState& s, Reports::ReportLabel& cell, const std::string& text);

// The section verdict: "FAIL" on the fail colour when a cell failed (the flags
// are cleared for the next section); else, with data and every cell judged,
// "PASS" on the pass colour, or on the warning colour when warn; else "N.A."
// on grey.
void verdict(FillState& s, Reports::ReportLabel& label, bool hasData = true, bool warn = false);

// The reference note under a uniformity grid: noteText when the centre is
// not measured and more than one position is, else empty. note2 (may be
// null) is always blanked.
void referenceNote(Reports::ReportLabel& note1, Reports::ReportLabel* note2, bool centreMeasured, bool several,
                   const std::string& noteText);

}  // namespace ISOCells
