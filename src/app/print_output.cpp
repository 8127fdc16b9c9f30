#include "app/print_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/load_progress.h"
#include "app/print_sequence.h"
#include "platform/message_service.h"

const char* const PrintOutput::kProgressTitle = "Printing";

QString PrintOutput::progressLabel(bool toFile, const QString& name) {
    return toFile ? QStringLiteral("Printing to < %1 >…").arg(name) : QStringLiteral("Printing on < %1 >…").arg(name);
}

PrintOutput::PrintOutput(QPrinter& printer, QWidget* over) : printer_(printer), over_(over) {
    if (!toFile(printer)) return;
    file_ = printer.outputFileName().toStdString();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("The PDF could not be prepared: ") + std::strerror(errno));
    writeEnd_ = ends[1];
    // Drained while the printer writes, so that it never waits on a full pipe.
    try {
        drain_ = std::thread([this, readEnd = ends[0]] {
            char chunk[65536];
            for (;;) {
                const ssize_t n = ::read(readEnd, chunk, sizeof chunk);
                if (n > 0) bytes_.append(chunk, static_cast<std::size_t>(n));
                else if (n == 0) break;
                else if (errno != EINTR) {
                    drainError_ = errno;
                    break;
                }
            }
            ::close(readEnd);
        });
    } catch (...) {
        ::close(ends[0]);
        ::close(ends[1]);
        throw;
    }
    // The printer opens the pipe by its name as it opens any file.
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(writeEnd_));
}

PrintOutput::~PrintOutput() {
    if (drain_.joinable()) collect();
}

bool PrintOutput::toFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

std::string PrintOutput::noPagesText(int pageCount, int from, int to) {
    PrintSequence::Choice range;
    range.from = from, range.to = to;
    return PrintSequence::noPagesText(pageCount, range);
}

ReportSave::Outcome PrintOutput::print(int pageCount, const PagePainter& paintPage) {
    // The job then holds the pages as they print, the page set and the
    // Pages box applied by the program (print_sequence.h).
    const PrintSequence::Choice choice = PrintSequence::take(printer_);
    const std::vector<int> order = PrintSequence::pages(pageCount, choice);
    if (order.empty()) {
        // No blank page goes to the printer, no file is replaced.
        Messages::show(PrintSequence::noPagesText(pageCount, choice));
        return ReportSave::Outcome::Refused;
    }
    // Declared here, so that it ends before the output on every path.
    QPainter g;
    if (!g.begin(&printer_)) throw std::runtime_error("The printer could not be opened.");
    // Ended before the painter: the progress's last pass of events comes
    // before the pages are delivered.
    const QString name =
        file_.empty() ? printer_.printerName() : QFileInfo(QString::fromStdString(file_)).fileName();
    LoadProgress progress(over_ ? over_ : QApplication::activeWindow(), progressLabel(!file_.empty(), name),
                          static_cast<int>(order.size()), QString::fromLatin1(kProgressTitle));
    // A printer's job goes to the print system as the painter ends, with
    // the pages painted by then: the framework has no way to withdraw it
    // (its abort does nothing), so a print to a printer offers no Cancel.
    if (file_.empty()) progress.keepToTheEnd();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && !printer_.newPage()) throw std::runtime_error("A new page could not be started.");
        g.save();
        paintPage(g, order[i]);
        g.restore();
        // Between the pages the windows are answered and Cancel is taken.
        if (!progress.advance(static_cast<int>(i + 1))) return giveUp(g);
    }
    return finish(g);
}

ReportSave::Outcome PrintOutput::giveUp(QPainter& g) {
    g.end();
    if (drain_.joinable()) collect();
    // What was painted is dropped: nothing of it reaches the file.
    std::string().swap(bytes_);
    return ReportSave::Outcome::Cancelled;
}

void PrintOutput::collect() {
    ::close(writeEnd_);
    writeEnd_ = -1;
    drain_.join();
    printer_.setOutputFileName(QString::fromStdString(file_));
}

ReportSave::Outcome PrintOutput::finish(QPainter& g) {
    if (!g.end() || printer_.printerState() == QPrinter::Error)
        throw std::runtime_error("The page could not be sent to the printer.");
    if (!drain_.joinable()) return ReportSave::Outcome::Saved;
    collect();
    if (drainError_ != 0)
        throw std::runtime_error(std::string("The PDF could not be read back: ") + std::strerror(drainError_));
    // Every failed print says why, a refusal before writing too.
    return ReportSave::write(file_, bytes_, ReportSave::fileErrorText, ReportSave::deniedLine);
}
