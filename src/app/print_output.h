// Where the pages of every print go once the print dialog is accepted: to
// the printer it chose, or, for a print to a PDF file, into a PDF made whole
// in memory and then written through the report save. The painting code
// never sees the difference; a print to a file that cannot be written says
// so with the system's reason and leaves an existing file as it was. The
// print dialog has asked already whether to replace the file, so the save
// asks nothing.
//
// How to use it: PrintOutput out(printer) after the dialog; lay out on and
// paint on out.device() (a painter begun by out.begin); out.finish(painter)
// ends the painter and delivers the pages.
#pragma once
#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <memory>
#include <string>

#include "app/report_save.h"

class QPainter;
class QPdfWriter;

class PrintOutput {
public:
    explicit PrintOutput(QPrinter& printer);
    ~PrintOutput();
    PrintOutput(const PrintOutput&) = delete;
    PrintOutput& operator=(const PrintOutput&) = delete;

    // Whether the printer was set to print to a PDF file: the dialog's
    // "Print to File (PDF)" with a file name.
    static bool toFile(const QPrinter& printer);

    // The device the pages are laid out and painted on: the printer, or the
    // PDF writer of a print to a file, with the printer's page layout,
    // resolution and document name.
    QPagedPaintDevice& device();

    // Begins the painter on the device; throws std::runtime_error when it
    // cannot.
    void begin(QPainter& g);

    // Ends the painter and delivers the pages. To a printer: throws
    // std::runtime_error when the printer reports an error. To a file: the
    // whole PDF is written through the report save, which has told any
    // failure by the time this returns (Saved, Refused or Failed).
    ReportSave::Outcome finish(QPainter& g);

    // The file a print to a file writes; empty for a printer.
    const std::string& file() const { return file_; }

private:
    QPrinter& printer_;
    std::string file_;
    QBuffer bytes_;
    std::unique_ptr<QPdfWriter> pdf_;
};
