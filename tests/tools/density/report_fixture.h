// The Density Report's fixture: the display's stored values with a second
// complete measurement (#1) in every test, a measured paper and a reference
// of every test grabbed under "Paper"; and the golden sections beside the
// tests (report_golden/<name>.txt, exact bytes).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display_cases.h"
#include "tools/density/density_report.h"

namespace ReportFixture {

using DensityData::DensityDataSet;

inline void load(DensityDataSet& s) {
    DisplayCases::load(s);
    constexpr int m = DisplayCases::kMeas;
    s.densAbs[0] = s.densAbs[m], s.densRel[0] = s.densRel[m];
    s.DAin[0] = s.DAin[m], s.DAout[0] = s.DAout[m], s.DAoutSCTV[0] = s.DAoutSCTV[m];
    s.TRAPin[0] = s.TRAPin[m], s.TRAPoutStr[0] = s.TRAPoutStr[m];
    s.PCin[0] = s.PCin[m], s.PCout[0] = s.PCout[m];
    s.HGSin[0] = s.HGSin[m], s.HGSout[0] = s.HGSout[m], s.HGSrank[0] = s.HGSrank[m], s.HGSoutStr[0] = s.HGSoutStr[m];
    // The Parts' number examples in measurement #1.
    s.densAbs[0][0] = 1.4236, s.densRel[0][0] = 1.3551;
    s.DAin[0][1][0] = 0.356, s.DAout[0][0] = 99.95, s.DAout[0][1] = 47.362;
    s.TRAPout[0] = 84.63;
    s.PCout[0][0] = -150.6, s.PCout[0][1] = 112.4;
    s.HGSout[0] = {12.34, 8.06, 1.2};
    s.DAin[0][0][4] = 1;  // the solid strongest in magenta
    s.PAPERmeasured = true;
    for (int t = 0; t < 5; ++t) {
        for (int k = 0; k < 4; ++k) s.testStatus[t][0][k] = s.testStatus[t][m][k] = true;
        s.RefGrabStatus[t] = true;
        for (int c = 0; c < 4; ++c) s.paperRef[t][c] = 0.06 + 0.01 * c;
    }
}

inline DensityReport::Header header() {
    DensityReport::Header h;
    h.version = "1.0.0";
    h.date = "2026-12-18";
    h.time = "01:02:03";
    h.instrument = "i1Pro 2 (XRGA)";
    h.serial = "123456";
    h.filter = "UVcut";
    h.status = "Status T";
    h.condition = "M2";
    return h;
}

// The report split at its separator lines: [0] the header, then one text
// per section, each from its title line on.
inline std::vector<std::string> sections(const std::string& report) {
    const std::string separator = "\n_ _ _ _ _ _ _ _ _ _ _ _ _ \n";
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = report.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(report.substr(from, at - from));
    parts.push_back(report.substr(from));
    return parts;
}

inline std::string golden(const std::string& name) {
    const auto path = std::filesystem::path(VELQUOR_DENSITY_GOLDEN) / (name + ".txt");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace ReportFixture
