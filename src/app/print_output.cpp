#include "app/print_output.h"

#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

PrintOutput::PrintOutput(QPrinter& printer) : printer_(printer) {
    if (!toFile(printer)) return;
    file_ = printer.outputFileName().toStdString();
    // The printer's own PDF engine writes straight to the file and does not
    // see a failed write; the PDF is made in memory instead.
    bytes_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&bytes_);
    pdf_->setPdfVersion(printer.pdfVersion());
    pdf_->setResolution(printer.resolution());
    pdf_->setPageLayout(printer.pageLayout());
    pdf_->setTitle(printer.docName());
    pdf_->setCreator(printer.creator());
}

PrintOutput::~PrintOutput() = default;

bool PrintOutput::toFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QPagedPaintDevice& PrintOutput::device() {
    if (pdf_) return *pdf_;
    return printer_;
}

void PrintOutput::begin(QPainter& g) {
    if (!g.begin(&device())) throw std::runtime_error("The printer could not be opened.");
}

ReportSave::Outcome PrintOutput::finish(QPainter& g) {
    if (!pdf_) {
        if (!g.end() || printer_.printerState() == QPrinter::Error)
            throw std::runtime_error("The page could not be sent to the printer.");
        return ReportSave::Outcome::Saved;
    }
    if (!g.end()) throw std::runtime_error("The PDF could not be made.");
    const QByteArray& pdf = bytes_.data();
    return ReportSave::write(file_, std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}
