// A whole per-row CGATS file, every block and the TM-30 tables included as
// comment lines, read back by the program's own import on both grids and
// ranges and with both decimal marks: the sample's ID, its name (blanks as
// "_") and every spectral value as written, the other numbers of the data
// table through a plain field split.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "io/cgats_reader.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/cri/cri_export_cgats_file.h"
#include "support/black_body_lamp.h"

namespace {

using namespace CRIExport;

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string x; std::getline(in, x, '\t');) out.push_back(x);
    return out;
}

double number(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return std::stod(s);
}

TEST(ExportCgatsReadBack, EveryBlockOnEachGridAndMark) {
    CRIProcessing::ProcessedRow row;
    ASSERT_TRUE(TestLamps::processBlackBody(4800, row));
    CRIGrading::DesignIntent levels{"-", "-", "-"};
    CRIGrading::TM3018_categorize(row.TM3018, levels);
    struct Grid {
        const char* bandwidth;
        const char* range;
        char decimal;
        int start, step, count;
    };
    for (const Grid& g : {Grid{"5 nm", "380 - 730 nm", '.', 380, 5, 71}, Grid{"10 nm", "380 - 730 nm", ',', 380, 10, 36},
                          Grid{"5 nm", "400 - 700 nm", ',', 400, 5, 61}, Grid{"10 nm", "400 - 700 nm", '.', 400, 10, 31}}) {
        SCOPED_TRACE(std::string(g.bandwidth) + " " + g.range + " " + g.decimal);
        ExportPrefs p;
        p.fileType = "CGATS";
        p.testSource = "Spectrum\tCCT/XYZ\tDuv\tBrightness\tLER\tRef. data";
        p.cri = "Ra\tRi\tR9\tR(9-14)\tR(1-14)\tL*a*b*\tDeltaE*ab";
        p.cqs = "Qa\tQi\tQf\tQg\tL*a*b*\tDeltaE*ab";
        p.cri2012 = "Ra 2012\tRi 2012\tJ'a'b'\tDeltaE'";
        p.gai = "GAI  \tGAI and Ra";
        p.mcri = "Rm\tSa\tSi";
        p.tm30 = "Rf \tRg\tRf,skin\tRf,ces\tDeltaE'\tRf,h\tRcs,h\tRhs,h\tP | V | F";
        p.bandwidth = g.bandwidth;
        p.range = g.range;
        p.resampleBW = true;
        const OneFileFields f = perFileFields(p);
        const std::string header = perFileHeader(f, "0.1.0", "2024-03-05", "10:00:00");
        const std::string text = perFileText(f, header, "Lamp 4800 K", row, levels, 2, 0, g.decimal);
        // The TM-30 block stands between the CRI2012 and GAI blocks.
        const std::size_t tm30 = text.find("\n#\n# TM-30-15 AND TM-30-20 DATA\n");
        ASSERT_NE(tm30, std::string::npos);
        EXPECT_LT(text.find("\n# CRI2012 DATA\n"), tm30);
        EXPECT_LT(tm30, text.find("\n# GAI DATA\n"));
        EXPECT_LT(text.find("\n# \tCR_perf: \t", tm30), text.find("\n# GAI DATA\n"));
        ASSERT_NE(text.find("\n# \tBin#\tBinQty\tRf_h\tRcs_h\tRhs_h\n"), std::string::npos);

        Messages::Recorder quiet;
        ASSERT_TRUE(GlobalVariables::OpenCGATS_Custom(text, "Lamp 4800 K.txt", 0, {"spectrum"}, false))
            << ::testing::PrintToString(quiet.texts());
        using namespace GlobalVariables;
        ASSERT_EQ(Sample_IDarray.size(), 1u);
        EXPECT_EQ(Sample_IDarray[0], 1);
        EXPECT_EQ(spectrumStart, g.start);
        EXPECT_EQ(spectrumBW, g.step);

        const std::size_t from = text.find("BEGIN_DATA\n") + 11;
        const auto v = split(text.substr(from, text.find('\n', from) - from));
        ASSERT_EQ(v.size(), 8u + static_cast<std::size_t>(g.count));
        EXPECT_EQ(v[1], "\"Lamp_4800_K\"");
        EXPECT_EQ(Sample_NameArray[0], "Lamp 4800 K");
        // The import keeps spectra on a grid that starts at 380 nm.
        const int s0 = (g.start - 380) / g.step;
        for (int k = 0; k < g.count; ++k)
            EXPECT_EQ(Sample_spectrumArray.at(static_cast<std::size_t>(s0 + k), 0),
                      number(v[8 + static_cast<std::size_t>(k)]))
                << k;
        const auto& w = row.CRI_XYZdisplay;
        const double sum = w[1][0][14] + w[1][1][14] + w[1][2][14];
        const double expected[] = {w[1][0][14] / sum, w[1][1][14] / sum, row.TEST_Brightness,
                                   w[1][0][14],       w[1][1][14],       w[1][2][14]};
        for (std::size_t c = 0; c < 6; ++c) {
            EXPECT_EQ(v[2 + c].find(g.decimal == '.' ? ',' : '.'), std::string::npos) << c;
            EXPECT_NEAR(number(v[2 + c]), expected[c], c < 2 ? 5e-6 : 5e-4) << c;
        }
    }
}

}  // namespace
