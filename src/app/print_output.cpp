#include "app/print_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <QPainter>
#include <cerrno>
#include <cstring>
#include <stdexcept>

PrintOutput::PrintOutput(QPrinter& printer) : printer_(printer) {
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

void PrintOutput::begin(QPainter& g) {
    if (!g.begin(&printer_)) throw std::runtime_error("The printer could not be opened.");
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
