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
// Every print paints its pages here, one page at a time, so that what the
// print dialog chose is what is printed: the pages of its range, in its
// order, in its number of copies, collated or not (print_sequence.h).
//
// A print of many pages (999 copies of a report) is long work like a load
// or a save: its pages are painted under the program's one progress
// (app/load_progress.h, titled "Printing"), which between the pages
// answers the window system and a screen reader, shows itself after a
// second and takes Cancel; Cancel, or an end of the program asked for
// meanwhile (a signal, the session's end), stops the print at the next
// page, and a print to a file then writes nothing: the file there stays as
// it was and no temporary file is left. A print to a printer is the
// exception: the framework sends its job as the painter ends, with the
// pages painted by then, and cannot withdraw it, so its progress offers no
// Cancel and an end asked for waits for the job to be whole.
//
// How to use it: PrintOutput out(printer, window) after the dialog; lay the pages
// out for the printer's page (its metrics, before any painting); then
// out.print(pageCount, paintPage) paints the chosen pages and delivers them.
#pragma once
#include <QPrinter>
#include <functional>
#include <string>
#include <thread>

#include "app/report_save.h"

class QPainter;
class QWidget;

class PrintOutput {
public:
    // `over`: the window the progress stands over (null: the active one).
    explicit PrintOutput(QPrinter& printer, QWidget* over = nullptr);
    ~PrintOutput();
    PrintOutput(const PrintOutput&) = delete;
    PrintOutput& operator=(const PrintOutput&) = delete;

    // Whether the printer was set to print to a PDF file: the dialog's
    // "Print to File (PDF)" with a file name.
    static bool toFile(const QPrinter& printer);

    // Paints one page of the document (from 0) at the top left of the
    // printable area; every page starts from the painter's first state.
    using PagePainter = std::function<void(QPainter& g, int page)>;

    // Paints the pages the print dialog chose of a document of `pageCount`
    // pages, each as often and where the choice puts it, and delivers them;
    // throws std::runtime_error when the printer cannot be opened or reports
    // an error. A print to a file is then written whole through the report
    // save, which has told any failure by the time this returns (Saved,
    // Refused or Failed). Where no chosen page is in the document nothing is
    // printed and no file written: a message says why (Refused). A print
    // given up under its progress (Cancel, an end asked for) writes no file
    // and says nothing (Cancelled).
    ReportSave::Outcome print(int pageCount, const PagePainter& paintPage);

    // The progress's texts: its title, and its label for a print to the
    // file or printer named.
    static const char* const kProgressTitle;
    static QString progressLabel(bool toFile, const QString& name);

    // The message of a range that holds no page of the document.
    static std::string noPagesText(int pageCount, int from, int to);

    // The file a print to a file writes; empty for a printer.
    const std::string& file() const { return file_; }

private:
    // Ends the painter and delivers the pages.
    ReportSave::Outcome finish(QPainter& g);
    // Ends the painter of a print given up; a file's pages are dropped.
    ReportSave::Outcome giveUp(QPainter& g);
    // Closes the pipe's writing end, waits for the drain and gives the
    // printer its file name back.
    void collect();

    QPrinter& printer_;
    QWidget* over_;
    std::string file_;
    int writeEnd_ = -1;
    std::thread drain_;
    std::string bytes_;
    int drainError_ = 0;
};
