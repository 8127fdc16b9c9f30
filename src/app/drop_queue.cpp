#include "app/drop_queue.h"

#include <QFileInfo>
#include <filesystem>
#include <ios>

#include "app/desktop.h"
#include "app/end_requests.h"
#include "app/exception_text.h"
#include "app/tool_window.h"
#include "app/top_window.h"
#include "app/window_registry.h"
#include "platform/busy_work.h"
#include "platform/message_service.h"

DropQueue::DropQueue(QObject* parent, int delayMs) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(delayMs);
    connect(&timer_, &QTimer::timeout, this, [this] { DropTimer_Action(); });
}

bool DropQueue::onlyMainWindowsOpen() {
    for (QWidget* w : WindowRegistry::instance().windows()) {
        if (!w->isVisible()) continue;
        if (!qobject_cast<ToolWindow*>(w) && !qobject_cast<TopWindow*>(w)) return false;
    }
    return true;
}

bool DropQueue::drop(const QList<QUrl>& urls) {
    if (!onlyMainWindowsOpen() || BusyWork::running()) {
        Desktop::beep();
        return false;
    }
    QStringList files;
    for (const QUrl& url : urls)
        if (url.isLocalFile()) files.push_back(url.toLocalFile());
    const bool first = !timer_.isActive();
    try {
        if (first && Begin) Begin();
    } catch (const std::exception& e) {
        Errors::showReport(openingErrorText(e, files.isEmpty() ? QString() : files.back()));
        if (End) End();
        return false;
    } catch (...) {
        if (End) End();  // the poll and inputs back on this way out too
        throw;
    }
    files_ += files;
    timer_.start();
    return true;
}

void DropQueue::DropTimer_Action() {
    timer_.stop();
    // Other long work runs (the timer came between its steps): the files
    // wait for its end, and load after it.
    if (BusyWork::running()) {
        timer_.start();
        return;
    }
    const BusyWork::Scope busy;
    const QStringList files = std::exchange(files_, {});
    QString current;
    try {
        if (Start) Start();
        for (const QString& f : files) {
            if (EndRequests::endRequested()) break;  // the program ends: no further file
            current = f;
            if (LoadFile) LoadFile(f);
        }
        if (Finish) Finish();
    } catch (const std::exception& e) {
        Errors::showReport(openingErrorText(e, current));
    } catch (...) {
        if (End) End();  // the poll and inputs back on this way out too
        throw;
    }
    if (End) End();
}

bool DropQueue::checkFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        Messages::show("You cannot drag and drop folders!\nFolder name: < " + info.fileName().toStdString() + " >");
        return false;
    }
    if (!info.isReadable()) {
        Messages::show("(File not readable) The < " + info.fileName().toStdString() +
                       " > file may be opened in another program, or access may be restricted.\nThe file was NOT opened!");
        return false;
    }
    return true;
}

std::string DropQueue::openingErrorText(const std::exception& e, const QString& file) {
    if (dynamic_cast<const std::ios_base::failure*>(&e) || dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return "(IO Exception) The < " + QFileInfo(file).fileName().toStdString() +
               " > file may be opened in another program, or access may be restricted.\nThe file was NOT opened!";
    return Errors::exceptionReport("(Exception error) An Exception error occured when opening the file.", e);
}
