// The colour-monitor reports of "Print report..." (3x3 and 5x5 grids), on
// the print frame of iso3664_print.h with the shared cell rules.
#include "tools/iso3664/iso3664_monitor_report_fill.h"
#include "tools/iso3664/iso3664_print.h"
#include "tools/iso3664/iso3664_window.h"

void ISO3664::ISO_printMon3x3() {
    const std::string reference = ISO_targetSel->Text().toStdString();
    ISOPrint::Job job;
    job.build = [] { return std::make_unique<ISO3664reportMon3x3>(); };
    job.hasData = [this] { return MonitorReportFill::presence3x3(store).anyTone(); };
    job.fill = [this, &reference](ISOLayout::LaidOutReport& r) { MonitorReportFill::fill3x3(r, store, reference); };
    ISOPrint::print(job);
}

void ISO3664::ISO_printMon5x5() {
    const std::string reference = ISO_targetSel->Text().toStdString();
    ISOPrint::Job job;
    job.build = [] { return std::make_unique<ISO3664reportMon5x5>(); };
    job.hasData = [this] { return MonitorReportFill::presence5x5(store).anyTone(); };
    job.fill = [this, &reference](ISOLayout::LaidOutReport& r) { MonitorReportFill::fill5x5(r, store, reference); };
    ISOPrint::print(job);
}
