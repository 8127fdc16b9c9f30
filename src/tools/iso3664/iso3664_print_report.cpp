// "Print report...": the report form of the chosen test, then its printed
// report, with the launcher's button poll off around both.
#include "instruments/poll_pause.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_print.h"
#include "tools/iso3664/iso3664_report_form.h"
#include "tools/iso3664/iso3664_report_full.h"
#include "tools/iso3664/iso3664_report_full_fill.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;

void ISO3664::SaveImage_Action() {
    PollPause pause;  // the poll comes back on every way out, an exception included
    const Integer test = store.ISO_test;
    if (test >= 0 && test <= 2) {
        if (ISOReportForm::showModal(ISOReportForm::Kind::Print)) ISO_printFull();
    } else if (test == 3) {
        if (!ISOReportForm::showModal(ISOReportForm::Kind::Monitor)) return;  // a cancelled print
        if (GV::PrefISO_GridSelect == 0)
            ISO_printMon3x3();
        else
            ISO_printMon5x5();
    }
}

ISOFullReport::Input ISO3664::fullReportInput() const {
    ISOFullReport::Input in;
    in.store = &store;
    in.test = store.ISO_test;
    in.targetText = ISO_targetSel->Text().toStdString();
    in.criText = ISO_CRIsel->Text().toStdString();
    in.miText = ISO_MIsel->Text().toStdString();
    return in;
}

void ISO3664::ISO_printFull() {
    const ISOFullReport::Input in = fullReportInput();
    ISOPrint::Job job;
    job.build = [] { return std::make_unique<ISO3664reportFull>(); };
    job.hasData = [&in] { return ISOFullReport::measuredCount(in) > 0; };
    job.fill = [&in](ISOLayout::LaidOutReport& report) {
        ISOFullReport::Fill fill;
        ISOFullReport::fillAll(report, in, fill);
    };
    ISOPrint::print(job);
}
