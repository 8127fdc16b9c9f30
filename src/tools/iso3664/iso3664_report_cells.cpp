#include "tools/iso3664/iso3664_report_cells.h"

#include "tools/iso3664/iso3664_evaluation.h"

namespace ISOCells {

void measuredByLimit(FillState& s, Reports::ReportLabel& cell, bool pass, const std::string& text) {
    if (pass) {
        cell.BackColor = s.colorPass;
    } else {
        cell.BackColor = s.colorFail;
        s.cellFailed = true;
    }
    cell.Text = text;
}

void measuredByCode(FillState& s, Reports::ReportLabel& cell, std::int64_t code, const std::string& text) {
    if (code == ISO3664Model::kNotAvailable) {  // the judged value is no number
        cell.BackColor = kGrey;
        cell.Text = "N.A.";
        s.cellNotAvailable = true;
        return;
    }
    measuredByLimit(s, cell, code != ISO3664Model::kFail, text);
}

void notAvailable(Reports::ReportLabel& cell) { cell.Text = "N.A."; }

void referenceCell(const FillState& s, Reports::ReportLabel& cell, const std::string& text) {
    cell.BackColor = s.colorPass;
    cell.Text = text;
}

void verdict(FillState& s, Reports::ReportLabel& label, bool hasData, bool warn) {
    const bool missing = s.cellNotAvailable;
    s.cellNotAvailable = false;
    if (s.cellFailed) {
        label.BackColor = s.colorFail;
        label.Text = "FAIL";
        s.cellFailed = false;
    } else if (hasData && !missing) {
        label.BackColor = warn ? kWarningColour : s.colorPass;
        label.Text = "PASS";
    } else {
        label.BackColor = kGrey;
        label.Text = "N.A.";
    }
}

void referenceNote(Reports::ReportLabel& note1, Reports::ReportLabel* note2, bool centreMeasured, bool several,
                   const std::string& noteText) {
    if (note2) note2->Text.clear();
    note1.Text = !centreMeasured && several ? noteText : std::string();
}

}  // namespace ISOCells
