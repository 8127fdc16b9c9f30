// Where the pages of every print go once the print dialog is accepted: to
// the printer it chose, or, for a print to a PDF file, into memory first and
// then through the report save, which writes the file whole or not at all.
// The printer's own PDF output writes straight to its file and does not see
// a failed write (a full disk left a cut file in place of the old one); here
// it writes into a pipe that this piece drains into memory, so the PDF is
// the printer's own, with every choice of the print dialog (colour mode,
// page size, margins), and a file that cannot be written is told with the
// system's reason (also when it is refused before writing, as a folder that
// cannot be written) while an existing one stays as it was. The print dialog
// has asked already whether to replace the file, so the save asks nothing.
//
// How to use it: PrintOutput out(printer) after the dialog, then a painter
// declared after it (so that it ends first on every path); lay out and
// paint on the printer (out.begin(painter)); out.finish(painter) ends the
// painter and delivers the pages.
#pragma once
#include <QPrinter>
#include <string>
#include <thread>

#include "app/report_save.h"

class QPainter;

class PrintOutput {
public:
    explicit PrintOutput(QPrinter& printer);
    ~PrintOutput();
    PrintOutput(const PrintOutput&) = delete;
    PrintOutput& operator=(const PrintOutput&) = delete;

    // Whether the printer was set to print to a PDF file: the dialog's
    // "Print to File (PDF)" with a file name.
    static bool toFile(const QPrinter& printer);

    // Begins the painter on the printer; throws std::runtime_error when it
    // cannot.
    void begin(QPainter& g);

    // Ends the painter and delivers the pages; throws std::runtime_error when
    // the printer reports an error. A print to a file is then written whole
    // through the report save, which has told any failure by the time this
    // returns (Saved, Refused or Failed).
    ReportSave::Outcome finish(QPainter& g);

    // The file a print to a file writes; empty for a printer.
    const std::string& file() const { return file_; }

private:
    // Closes the pipe's writing end, waits for the drain and gives the
    // printer its file name back.
    void collect();

    QPrinter& printer_;
    std::string file_;
    int writeEnd_ = -1;
    std::thread drain_;
    std::string bytes_;
    int drainError_ = 0;
};
