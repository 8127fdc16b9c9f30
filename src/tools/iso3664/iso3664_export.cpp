// "Save to file...": the ISO 3664 Test Report of the selected test through
// the shared report save, with the launcher's button poll off around it.
#include "app/file_types.h"
#include "instruments/poll_pause.h"
#include "app/report_save.h"
#include "instruments/instrument_display_name.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/iso3664/iso3664_report.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;

ISOReport::Snapshot ISO3664::reportSnapshot() const {
    ISOReport::Snapshot s;
    s.store = &store;
    s.test = store.ISO_test;
    s.grid5x5 = GV::PrefISO_GridSelect != 0;
    s.testText = ISO_testSel->Text().toStdString();
    s.targetText = ISO_targetSel->Text().toStdString();
    s.criText = ISO_CRIsel->Text().toStdString();
    s.miText = ISO_MIsel->Text().toStdString();
    s.version = std::string(Build::versionString);
    s.instrument = Instruments::displayName(GV::InstrumentNameInternal, GV::PrefInstrument);
    s.serial = GV::Instrument_SN;
    const std::string& n = GV::InstrumentNameInternal;
    s.showFilter = n == "i1Pro" || n == "i1ProNoAmb" || n == "i1Pro2" || n == "i1Pro2NoAmb";
    s.uvFilter = GV::Instrument_UVfilter;
    return s;
}

void ISO3664::Export_Action() {
    PollPause pause;  // the poll comes back on every way out, an exception included
    ISO_export();
}

void ISO3664::ISO_export() {
    ISOReport::Snapshot s = reportSnapshot();
    if (!ISOReport::hasData(s)) {
        Messages::show("There is no data to export!\nPlease make at least one measurement.");
        return;
    }
    const auto build = [s]() mutable {
        const ReportSave::Stamp now = ReportSave::now();
        s.date = now.date;
        s.time = now.time;
        return ISOReport::build(s, "\n");
    };
    ReportSave::save(build, "Viewing_Conditions_Report", FileTypes::qtFilter(FileTypes::Text().displayName));
}
