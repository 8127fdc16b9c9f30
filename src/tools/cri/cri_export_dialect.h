// The two ways the per-row files write their blocks: as "#" comment lines
// after the data set of a CGATS.17 file, or as the plain lines of a
// readable text report. Titles and notes stand behind the lead, tab-led
// value and table lines too; an empty line is "#" or nothing.
#pragma once
#include <string>

#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_processing.h"

namespace CRIExport {

struct Dialect {
    const char* lead;   // before a title, a note or a tab-led line
    const char* empty;  // the text of an empty line
    bool report;        // the text report's own literals where the two differ

    std::string title(const std::string& text) const { return lead + text + "\n"; }
    std::string blank() const { return std::string(empty) + "\n"; }
    // A line whose items each stand behind a tab, the first one included.
    std::string row(const std::string& tabbed) const { return lead + tabbed + "\n"; }
};

inline constexpr Dialect kComments{"# ", "#", false};
inline constexpr Dialect kReport{"", "", true};

// The xy, XYZ and u'v' lines of a source (Y written whole). Each line is
// lead, a tab, its label, a tab and the bracketed values; the u'v' line
// has its own lead.
std::string chromaticityLines(double X, double Y, double Z, char decimal, const std::string& lead,
                              const std::string& uvLead);

// The note for 10 nm ("Test" or "Reference" source), the wavelength line
// and the values line of a spectrum on the export's grid. The caller's
// spectrum stays as it is: a copy is smoothed. In the report the two lines
// start with their first item; as comments each item stands behind a tab.
std::string spectrumLines(const OneFileFields& f, const CRIProcessing::Spectrum5nm& spectrum, char decimal,
                          const Dialect& d, const char* whose);

}  // namespace CRIExport
