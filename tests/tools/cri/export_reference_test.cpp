// The reference-source blocks of the one-file export: which blocks stand for
// "Ref. data", the TM-30 fields and version; their columns with and without
// the spectrum; the smoothed 10 nm values; and the reference names of a
// processed 5200 K lamp (D52, 520x K/D52, D52).
#include <gtest/gtest.h>

#include <cmath>

#include "state/loaders.h"
#include "support/text_lines.h"
#include "tools/cri/cri_export_reference.h"
#include "support/black_body_lamp.h"

namespace {

using TestSupport::tabFields;
using namespace CRIExport;

OneFileFields choose(const std::string& test, const std::string& tm30, bool cgats = false,
                     const std::string& bandwidth = "5 nm", bool resample = false) {
    ExportPrefs p;
    p.testSource = test;
    p.tm30 = tm30;
    p.bandwidth = bandwidth;
    p.range = "400 - 700 nm";
    p.fileType = cgats ? "CGATS" : "Plain text";
    p.resampleBW = resample;
    return OneFileFields::from(p);
}

TEST(ExportReference, BlocksPresent) {
    struct Case {
        const char* test;
        const char* tm30;
        int version;
        bool cie, tm15, tm20;
    };
    for (const Case& c : {Case{"Spectrum", "Rf ", 2, false, false, false}, Case{"Ref. data", "", 2, true, false, false},
                          Case{"Ref. data", "Rg", 0, true, false, true}, Case{"Ref. data", "Rg", 1, true, true, false},
                          Case{"Ref. data", "Rg", 2, true, true, true}}) {
        SCOPED_TRACE(std::string(c.test) + " " + c.tm30 + " " + std::to_string(c.version));
        const OneFileFields f = choose(c.test, c.tm30);
        EXPECT_EQ(referencePresent(f, c.version, Reference::CIE), c.cie);
        EXPECT_EQ(referencePresent(f, c.version, Reference::TM15), c.tm15);
        EXPECT_EQ(referencePresent(f, c.version, Reference::TM20), c.tm20);
    }
}

TEST(ExportReference, ColumnsAndValues) {
    EXPECT_EQ(referenceHeader(choose("Ref. data", "", true), Reference::TM15),
              "# \tREFERENCE SOURCE DATA (TM-30-15)\n# \tID\tName\tReference\tx_Ref\ty_Ref\tX_Ref\tY_Ref\tZ_Ref\tuP_Ref\tvP_Ref");
    const std::string h = referenceHeader(choose("Ref. data\tSpectrum", "", false, "10 nm"), Reference::CIE);
    const auto columns = tabFields(h.substr(h.find('\n') + 1));
    EXPECT_EQ(columns.size(), 10u + 31);
    EXPECT_EQ(columns[2], "nm400");
    EXPECT_EQ(columns[32], "nm700");

    CRIProcessing::ProcessedRow row;
    for (int i = 0; i < 71; ++i) row.REF_spectrum5nm[static_cast<std::size_t>(i)] = i * i;
    row.REF_CCTstring = "3000 K";
    for (int c = 0; c < 3; ++c) row.CRI_XYZdisplay[0][static_cast<std::size_t>(c)][14] = 100;
    const auto line = tabFields(referenceLine(choose("Ref. data", "", true), Reference::CIE, 2, "Lamp A 3000 K", row, '.'));
    EXPECT_EQ(line, (std::vector<std::string>{"# ", "2", "\"Lamp_A_3000_K\"", "3000 K", ".33333", ".33333", "100.000",
                                              "100.000", "100.000", ".21053", ".47368"}));
    const auto plain = tabFields(referenceLine(choose("Ref. data\tSpectrum", "", false, "10 nm"), Reference::CIE, 1, "x", row, '.'));
    EXPECT_EQ(plain[2], "16.00000") << "nm400 = S400 unchanged";
    const auto smooth =
        tabFields(referenceLine(choose("Ref. data\tSpectrum", "", false, "10 nm", true), Reference::CIE, 1, "x", row, '.'));
    EXPECT_EQ(smooth[2], "16.50000") << "nm400 = (S395 + 2 S400 + S405) / 4";
    EXPECT_EQ(smooth[2 + 15], "1156.50000") << "nm550 = (S545 + 2 S550 + S555) / 4";
    EXPECT_EQ(row.REF_spectrum5nm[4], 16) << "the row's spectrum is not touched";
}

TEST(ExportReference, NamesOfA5200KLamp) {
    CRIProcessing::ProcessedRow row;
    ASSERT_TRUE(TestLamps::processBlackBody(5200, row));
    const OneFileFields f = choose("Ref. data", "Rf ");
    EXPECT_EQ(tabFields(referenceLine(f, Reference::CIE, 1, "x", row, '.'))[2], "D52");
    // The Planckian part carries the lamp's own CCT (5200 K within a kelvin).
    const std::string tm15 = tabFields(referenceLine(f, Reference::TM15, 1, "x", row, '.'))[2];
    EXPECT_EQ(tm15, row.TM3015.REF_CCTstring);
    EXPECT_EQ(tm15.substr(0, 3), "520");
    EXPECT_EQ(tm15.substr(tm15.size() - 6), " K/D52");
    EXPECT_EQ(tabFields(referenceLine(f, Reference::TM20, 1, "x", row, '.'))[2], "D52");
}

}  // namespace
