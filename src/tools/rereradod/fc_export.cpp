// The "Save to file..." button: the Fluorescence Analysis Report through the
// shared report save, with the launcher's button poll off around it.
#include "app/file_types.h"
#include "app/report_save.h"
#include "instruments/instrument_display_name.h"
#include "instruments/poll_pause.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/rereradod/fc_report.h"
#include "tools/rereradod/fc_window.h"

void FC::Export_Action() {
    const PollPause pause;  // the poll runs again on every way out
    FC_export();
}

void FC::FC_export() {
    if (!sideMeasured(0) && !sideMeasured(1)) {
        Messages::show("There is no data to export!\nPlease acquire at least one data set.");
        return;
    }
    const auto build = [this] {
        const ReportSave::Stamp now = ReportSave::now();
        FcReport::Header h;
        h.version = std::string(Build::versionString);
        h.date = now.date;
        h.time = now.time;
        h.instrument = Instruments::displayName(GlobalVariables::InstrumentNameInternal, GlobalVariables::PrefInstrument);
        h.serial = GlobalVariables::Instrument_SN;
        h.observer2 = FC_Observer[0]->Value();
        h.formula = FC_DeltaSel->Text().toStdString();
        return FcReport::build(data, h, CopyMenu::lineEnding().toStdString());
    };
    ReportSave::save(build, "Fluorescence_Report", FileTypes::qtFilter(FileTypes::Text().displayName));
}
