// Shared set-up of the CRI window tests: the shell's fixture (private
// folders, one main screen, a message recorder), the CRI preferences at
// their first-run values, no instrument, and helpers that put spectra into
// the window's list as the input roads do.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <sstream>

#include "app/app_fixture.h"
#include "app/drop_queue.h"
#include "app/tune_timer.h"
#include "csv_tables.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_window.h"

namespace CriTest {

inline CRIProcessing::Spectrum5nm illuminant(const char* column, double lux) {
    const Tables::CsvTable& t = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    const int c = t.requireColumn(column);
    CRIProcessing::Spectrum5nm s{};
    for (int r = 0; r < t.rows; ++r) {
        const int nm = static_cast<int>(t.at(r, 0));
        if (nm >= 380 && nm <= 730 && nm % 5 == 0) s[(nm - 380) / 5] = t.at(r, c);
    }
    const double f = lux / CRIProcessing::illuminance(s);
    for (double& v : s) v *= f;
    return s;
}

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        using namespace GlobalVariables;
        PrefCRI_Metric1.clear();
        PrefCRI_Metric2.clear();
        PrefCRI_Select1 = PrefCRI_Select2 = PrefCRI_Select3 = PrefCRI_Select4 = "";
        PrefCRI_TM3015show = 0;
        PrefCRI_TM30dispVer = 0;
        PrefCRI_CIELABgraph = 0;
        PrefCRI_TunePeriod = 0;
        Pref_Interpolation = 0;
        InstrumentNameInternal.clear();
    }

    // An export of the given source fields and no metrics, as a CGATS.17
    // file of all rows at 5 nm over 380-730 nm with a decimal point.
    static void exportOnly(const char* sourceFields) {
        using namespace GlobalVariables;
        PrefCRI_TestSourceFields = sourceFields;
        PrefCRI_CRIfields = PrefCRI_CQSfields = PrefCRI_CRI2012fields = PrefCRI_TM3015fields = "";
        PrefCRI_GAIfields = PrefCRI_MCRIfields = "";
        PrefExport_FileType = "CGATS";
        PrefExport_Bandwitdh = "5 nm";
        PrefExport_SpectrRange = "380 - 730 nm";
        PrefExport_DecSeparator = "Period";
        PrefCRI_DataSelect = "All rows";
    }

    // The report selector's stored choices: Simple, 150 dpi, the performance
    // shown, the manufacturer "Acme" and no other text.
    static void selectorChoices() {
        using namespace GlobalVariables;
        PrefCRI_TM3018report = "Simple";
        PrefCRI_RptResolution = 150;
        PrefCRI_RptShowPerf = "1";
        PrefCRI_RptManufacturer = "Acme";
        PrefCRI_RptModel = PrefCRI_RptNotes = PrefCRI_RptSource = PrefCRI_RptDate = PrefCRI_RptTime = "";
    }

    // Closes the window for good, so that the next access builds a new one.
    void closeAll() { AppTestSupport::closeAllWindows(); }

    CRI& window() {
        CRI& w = CRI::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // A spectrum appended as an accepted reading is: free slot, process, row.
    void addRow(const CRIProcessing::Spectrum5nm& s, const QString& name = {}) {
        CRI& w = window();
        for (std::size_t i = 0; i < 71; ++i) w.SAMPLES_spectrum5nm(i, static_cast<std::size_t>(w.SAMPLES_Number)) = s[i];
        ASSERT_TRUE(w.input_PROCESS(w.SAMPLES_Number));
        const int row = static_cast<int>(w.SAMPLES_Number);
        w.appendRow(name.isEmpty() ? QStringLiteral("Ambient-%1").arg(row + 1) : name);
        w.displayUpdate();
    }

    // A CGATS file of spectra at 5 or 10 nm, with sample names when given.
    std::string write(const std::string& file, const std::vector<CRIProcessing::Spectrum5nm>& spectra, int step,
                      const std::vector<std::string>& sampleNames = {}) {
        const auto path = dir.path() / file;
        std::ostringstream out;
        out.precision(17);
        out << "CGATS.17\nORIGINATOR\t\"CRI tests\"\nNUMBER_OF_FIELDS\t" << (step == 5 ? 71 : 36) + 1 + !sampleNames.empty()
            << "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        if (!sampleNames.empty()) out << "\tSAMPLE_NAME";
        for (int nm = 380; nm <= 730; nm += step) out << "\tSPECTRAL_NM" << nm;
        out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << spectra.size() << "\nBEGIN_DATA\n";
        for (std::size_t j = 0; j < spectra.size(); ++j) {
            out << j + 1;
            if (!sampleNames.empty()) out << "\t" << sampleNames[j];
            for (int i = 0; i < 71; i += step / 5) out << "\t" << spectra[j][i];
            out << "\n";
        }
        out << "END_DATA\n";
        TestSupport::writeFile(path, out.str());
        return path.string();
    }
    std::vector<QString> names() {
        std::vector<QString> out;
        for (int r = 0; r < window().MeasList->ListCount(); ++r) out.push_back(window().MeasList->Cell(r, 2));
        return out;
    }
    std::vector<int> checkedRows() {
        std::vector<int> out;
        for (int r = 0; r < window().MeasList->ListCount(); ++r)
            if (window().MeasList->CellCheck(r, 0)) out.push_back(r);
        return out;
    }
    std::vector<int> selectedRows() {
        std::vector<int> out;
        for (int r = 0; r < window().MeasList->ListCount(); ++r)
            if (window().MeasList->Selected(r)) out.push_back(r);
        return out;
    }
};

}  // namespace CriTest
