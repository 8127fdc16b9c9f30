// The one-file export's legend: sections by family, notes by field, the
// resampling notes at 10 nm only, the reference and TM-30 notes by version,
// the CIECAT02 note, and the end and closing lines of both variants.
#include <gtest/gtest.h>

#include "support/text_lines.h"
#include "tools/cri/cri_export_legend.h"

namespace {

using TestSupport::textLines;
using namespace CRIExport;

OneFileFields choose(ExportPrefs p, bool cgats = true) {
    p.fileType = cgats ? "CGATS" : "Plain text";
    if (p.bandwidth.empty()) p.bandwidth = "5 nm";
    return OneFileFields::from(p);
}

TEST(ExportLegend, EndAndClosingLines) {
    ExportPrefs p;
    p.testSource = "LER";
    EXPECT_EQ(legend(choose(p), 0, 0), "# \tLER: Light Efficiency Ratio; lm/W\n# \t\n\n");
    EXPECT_EQ(legend(choose(p, false), 0, 0), "LER: Light Efficiency Ratio; lm/W\n\n\n");
    EXPECT_EQ(legend(choose(ExportPrefs{}), 0, 0), "\n");
    p.testSource = "Spectrum";
    EXPECT_EQ(legend(choose(p), 0, 0), "# \t\n\n") << "at 5 nm the spectrum has no note";
}

TEST(ExportLegend, ResamplingAndReferenceNotes) {
    ExportPrefs p;
    p.testSource = "Spectrum\tRef. data";
    p.bandwidth = "10 nm";
    auto l = textLines(legend(choose(p, false), 0, 0));
    EXPECT_EQ(l[0].rfind("The 5 nm spectral data of the Test source was NOT resampled.", 0), 0u);
    EXPECT_EQ(l[2].rfind("The 5 nm spectral data of the Reference source was NOT resampled.", 0), 0u);
    EXPECT_EQ(l.size(), 2u + 5 + 1) << "no TM-30 field: three reference notes after the resampling one";
    p.resampleBW = true;
    l = textLines(legend(choose(p, false), 0, 0));
    EXPECT_EQ(l[0], "The Test source spectral data was resampled from 5 nm to 10 nm using a triangular weighting function.");
    p.tm30 = "Rg";
    l = textLines(legend(choose(p, false), 2, 0));
    EXPECT_EQ(l[4].rfind("Reference (TM-30-15):", 0), 0u);
    EXPECT_EQ(l[5].rfind("Reference (TM-30-20):", 0), 0u);
    EXPECT_EQ(l[9], "TM-30-15 and TM-30-20: IES Methods for Evaluating Light Source Color Rendition");
}

TEST(ExportLegend, FamilySections) {
    ExportPrefs p;
    p.tm30 = "Rcs,h\tP | V | F";
    auto l = textLines(legend(choose(p, false), 1, 1));
    EXPECT_EQ(l, (std::vector<std::string>{"TM-30-15: IES Method for Evaluating Light Source Color Rendition",
                                           "CIECAT02: Fixed matrix (without yellow-to-blue gamut problem)",
                                           "BinX_Qty: The number of CES samples within Hue Angle Bin number \"X\".",
                                           "Rcs_h: The Chroma Shift, in percent (%), for the average of the data points "
                                           "within each of the 16 Hue Angle Bins.",
                                           "", ""}));
    l = textLines(legend(choose(p, false), 0, 0));
    EXPECT_EQ(l[1], "CIECAT02: Standard matrix");
    EXPECT_EQ(l[2].rfind("CR_P | CR_V | CR_F:", 0), 0u);
    p = ExportPrefs{};
    p.cri2012 = "DeltaE'";
    p.gai = "GAI and Ra";
    l = textLines(legend(choose(p, false), 0, 0));
    EXPECT_EQ(l[1], "dE: DeltaE' = SQRT((Delta J')^2 + (Delta a'M)^2 + (Delta b'M)^2)");
    EXPECT_EQ(l[3].rfind("GAI: Gamut Area Index;", 0), 0u);
    EXPECT_EQ(l[4].rfind("GAI and Ra: Arithmetic mean", 0), 0u);
    p = ExportPrefs{};
    p.tm30 = "DeltaE'";
    l = textLines(legend(choose(p, false), 0, 0));
    EXPECT_EQ(l[2].rfind("dE: CAM02-UCS color difference", 0), 0u);
    EXPECT_EQ(l[3].rfind("dE: DeltaE' = SQRT", 0), 0u);
}

}  // namespace
