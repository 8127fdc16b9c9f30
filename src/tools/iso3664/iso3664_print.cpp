#include "tools/iso3664/iso3664_print.h"

#include <QPainter>
#include <QPrinter>
#include <stdexcept>

#include "app/exception_text.h"
#include "app/page_setup.h"
#include "app/print_dialog.h"
#include "app/print_output.h"
#include "instruments/display/system_queries.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_report_data_set.h"

namespace GV = GlobalVariables;

namespace ISOPrint {

namespace {

std::optional<std::string>& pdfFile() {
    static std::optional<std::string> f;
    return f;
}

std::function<double()>& versionHook() {
    static std::function<double()> hook;
    return hook;
}

int& resolutionSeen() {
    static int r = 0;
    return r;
}

}  // namespace

void setPdfFile(std::optional<std::string> path) { pdfFile() = std::move(path); }
void setAppKitVersion(std::function<double()> version) { versionHook() = std::move(version); }
int lastResolution() { return resolutionSeen(); }

int resolutionFor(double appKitVersion) { return appKitVersion <= 1138 ? 600 : 300; }

void print(const Job& job) {
    try {
        std::unique_ptr<ISOLayout::LaidOutReport> report = job.build();
        ISOdataSet data;
        QPrinter printer;
        if (!job.hasData()) {
            Messages::show(kNoData);
            return;
        }
        // AppKit 1138 is macOS 10.7: that system and older print at 600 dpi.
        const double version = versionHook() ? versionHook()() : GV::appKitVersionNumber();
        printer.setResolution(resolutionFor(version));
        resolutionSeen() = printer.resolution();

        job.fill(*report);

        if (!GV::PrinterSettings.empty()) PageSetup::apply(printer, GV::PrinterSettings);
        PageSetup::ask(printer);

        if (const auto& pdf = pdfFile()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(*pdf));
        }
        if (PrintDialog::ask(printer) != QDialog::Accepted) return;

        PrintOutput out(printer);
        if (!report->Run(&data, printer)) {
            Messages::show(kNotRendered);
            return;
        }
        const Reports::ReportDocument& document = report->Document();
        out.print(document.PageCount(), [&document](QPainter& g, int page) { document.PrintPage(g, page); });
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport(kHeadline, e));
    } catch (...) {
        Errors::showReport(Errors::unknownExceptionReport(kHeadline));
    }
}

}  // namespace ISOPrint
