// A folder of the test's own in the temporary folder, with files of given
// names, sizes and dates, links, pipes and sub-folders; removed with the
// test. And the wait for a folder model's listing to reach a state.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QTimer>
#include <QDir>
#include <functional>

#include "file_dialog/folder_model.h"
#include "support/temp_files.h"

namespace FolderTest {

class FolderOnDisk {
public:
    // The run's own temporary folder: its sweeper removes it where the run
    // ends before this does (a test killed).
    FolderOnDisk() : path_(QDir::cleanPath(QFile::decodeName(dir_.path().c_str()))) {}
    bool valid() const { return QDir(path_).exists(); }
    QString path() const { return path_; }
    QString at(const QString& name) const { return path_ + u'/' + name; }

    // A file of size bytes, modified at seconds after the epoch (0: now).
    bool file(const QString& name, qint64 size = 0, qint64 seconds = 0) const {
        QFile f(at(name));
        if (!f.open(QIODevice::WriteOnly)) return false;
        if (size > 0 && !f.resize(size)) return false;
        f.close();
        return seconds == 0 || date(name, seconds);
    }
    // The file replaced by one of size bytes, as a save does (written
    // beside it, then renamed over it).
    bool replace(const QString& name, qint64 size) const {
        const QString beside = QStringLiteral(".%1.part").arg(name);
        return file(beside, size) && ::rename(QFile::encodeName(at(beside)).constData(), QFile::encodeName(at(name)).constData()) == 0;
    }
    bool date(const QString& name, qint64 seconds) const {
        const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
        return utimensat(AT_FDCWD, QFile::encodeName(at(name)).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    }
    bool folder(const QString& name) const { return QDir(path()).mkdir(name); }
    bool link(const QString& name, const QString& target) const {
        return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at(name)).constData()) == 0;
    }
    bool pipe(const QString& name) const { return ::mkfifo(QFile::encodeName(at(name)).constData(), 0600) == 0; }

private:
    TestSupport::TempDir dir_;
    QString path_;
};

// How often a wait wakes to look again with no event come.
constexpr int kWakeMs = 10;

// Runs the event loop until done() holds or the deadline passes, asleep
// while no event comes: a timer wakes it every few milliseconds, so that a
// state another thread or the disk changes, with no event here, is seen,
// and the deadline kept. (processEvents with a time never waits for an
// event: it takes WaitForMoreEvents away, and so spun the thread.)
inline bool waitFor(const std::function<bool()>& done, int ms = 60000) {
    QDeadlineTimer deadline(ms);
    QTimer wake;
    wake.setInterval(kWakeMs);
    wake.start();
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Then the events in hand, as many as come within a while.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// Every shown row's name, in the model's order.
inline QStringList namesOf(const FileDialog::FolderModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) names << model.entryAt(row)->name;
    return names;
}

}  // namespace FolderTest
