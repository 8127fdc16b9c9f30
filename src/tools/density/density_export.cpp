// "Save to file...": the Density Report of the data set in force, after the
// scope question, through the shared report save, with the launcher's
// button poll off around it. The two sets differ only in the condition tag,
// three fixed header values of the M3 set and the proposed file name.

#include "app/file_types.h"
#include "app/report_save.h"
#include "instruments/instrument_display_name.h"
#include "instruments/poll_pause.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/density/density_report.h"
#include "tools/density/density_window.h"

void Density::Export_Action() {
    const PollPause pause;  // the poll runs again on every way out
    if (DM3_mode) DM3_export();
    else D_export();
}

void Density::D_export() {
    const std::string tag =
        DensityReport::conditionTag({MeasCondButton[0]->Value(), MeasCondButton[1]->Value(), MeasCondButton[2]->Value()});
    DensityReport::Header h;
    h.instrument = Instruments::displayName(GlobalVariables::InstrumentNameInternal, GlobalVariables::PrefInstrument);
    h.filter = DensityReport::filterWord(GlobalVariables::InstrumentNameInternal, GlobalVariables::Instrument_UVfilter);
    h.condition = tag;
    exportReport(D_data, h);
}

void Density::DM3_export() {
    DensityReport::Header h;
    h.instrument = "i1Pro 3 Plus (XRGA)";
    h.filter = "Polarizer + UVcut";
    h.condition = "M3";
    exportReport(DM3_data, h);
}

void Density::exportReport(const DataSet& set, DensityReport::Header header) {
    const int answer = Messages::ask(Messages::Icon::Caution,
                                     DensityReport::scopeQuestion(header.condition, D_TestSel->Text().toStdString()),
                                     DensityReport::scopeExplanation(), {"All", "Current Meas. type", "Cancel"}, 0, 2);
    if (answer != 0 && answer != 1) return;
    const auto scope = answer == 0 ? DensityReport::Scope::All : DensityReport::Scope::Current;
    if (!DensityReport::hasData(set, scope, test_)) {
        Messages::show(DensityReport::kNoData);
        return;
    }
    DensityReport::Settings s;
    s.test = test_;
    s.absolute = absoluteWhites();
    for (int t = 0; t < 5; ++t) s.formula[t] = D_setting[t][2];
    s.nFactor = D_nFactor;
    const auto build = [&] {
        const ReportSave::Stamp now = ReportSave::now();
        header.version = std::string(Build::versionString);
        header.date = now.date;
        header.time = now.time;
        header.serial = GlobalVariables::Instrument_SN;
        header.status = densitySelect->Text().toStdString();
        return DensityReport::build(set, header, scope, s);
    };
    ReportSave::save(build, DensityReport::fileName(header.condition),
                     FileTypes::qtFilter(FileTypes::Text().displayName));
}
