// Shared set-up of the ISO 3664 window tests: the shell's fixture, the
// tool's preferences at their first-run values, and spectrum files.
#pragma once
#include <sstream>

#include "app/app_fixture.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_window.h"
#include "tools/iso3664/iso_spectra.h"

namespace IsoTest {

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        GlobalVariables::ST_GUI_ISO = "312060120601206009";
        GlobalVariables::PrefViewCondISO.clear();
        GlobalVariables::PrefISO_GridSelect = 0;
        GlobalVariables::PrefLastFolderISO.clear();
    }

    // The target sizes stored in the preferences (0: none), and no file type.
    static void storedTargets(int width, int height, int diameter) {
        GlobalVariables::PrefISO_MonitorWidth = width;
        GlobalVariables::PrefISO_MonitorHeight = height;
        GlobalVariables::PrefISO_TargetDiam = diameter;
        GlobalVariables::PrefISO_TargetFileType.clear();
    }

    ISO3664& window() {
        ISO3664& w = ISO3664::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // A CGATS file of one spectrum at 10 nm (or, step 5, at 5 nm by linear steps).
    std::string write(const std::string& file, const ISO3664Model::Spectrum10nm& s, int step = 10) {
        const auto path = dir.path() / file;
        std::ostringstream out;
        out.precision(17);
        out << "CGATS.17\nNUMBER_OF_FIELDS\t" << (step == 5 ? 72 : 37) << "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        for (int nm = 380; nm <= 730; nm += step) out << "\tSPECTRAL_NM" << nm;
        out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1";
        for (int nm = 380; nm <= 730; nm += step) {
            const std::size_t i = static_cast<std::size_t>((nm - 380) / 10);
            out << "\t" << (nm % 10 == 0 ? s[i] : (s[i] + s[i + 1]) / 2);
        }
        out << "\nEND_DATA\n";
        TestSupport::writeFile(path, out.str());
        return path.string();
    }

    void load(const std::string& path) {
        messages.queue(Messages::Answer{0, path});
        window().ISO_loadData->click();
    }

    QPoint placeOf(const QWidget& w) { return w.mapTo(window().ISO_BrightGroup->parentWidget(), QPoint(0, 0)); }
};

}  // namespace IsoTest
