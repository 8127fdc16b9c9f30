#include "file_dialog/folder_index.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <cstdlib>
#include <set>
#include <utility>

#include "file_dialog/listing_work.h"
#include "file_dialog/name_collation.h"
#include "platform/file_name_kinds.h"

namespace FileDialog {
namespace {

// The listings running, which the program's end stops before its statics
// go: an end from inside the toolkit (the display's, by exit()) destroys no
// dialog, and a listing's thread would go on reading with the kinds'
// tables and the collator's data destroyed under it.
struct Running {
    QMutex lock;
    std::set<FolderIndex*> indexes;
};

Running& running() {
    static Running r;
    return r;
}

// How long the end waits for a listing's thread that is held in the system
// (a folder on a server that does not answer) before it goes on.
constexpr qint64 kMostWait = 2000;

void stopAll() {
    QMutexLocker locked(&running().lock);
    for (FolderIndex* index : running().indexes) index->stop(kMostWait);
}

// Once: every static a listing uses made before the handler that stops
// them is registered, so that each outlives it.
void stopAtTheEnd() {
    static const bool registered = [] {
        Messages::FileNameKinds::shared().typeOfName(QStringLiteral("a.txt"), false);
        NameCollation().keyOf(QStringLiteral("a"));
        running();
        return std::atexit(stopAll) == 0;
    }();
    Q_UNUSED(registered);
}

}  // namespace

FolderIndex::FolderIndex(Receiving receiving, QObject* parent) : QObject(parent), receive_(std::move(receiving)) {
    stopAtTheEnd();
    thread_.setObjectName(QStringLiteral("folder listing"));
    work_ = new ListingWork([this](std::shared_ptr<const Listing> listing) {
        // On the listing's thread: to the main thread, where this index
        // still stands (its destructor joins the thread before it goes).
        QMetaObject::invokeMethod(this, [this, listing = std::move(listing)]() mutable { receive(std::move(listing)); },
                                  Qt::QueuedConnection);
    });
    work_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, work_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
    QMutexLocker locked(&running().lock);
    running().indexes.insert(this);
}

FolderIndex::~FolderIndex() {
    {
        QMutexLocker locked(&running().lock);
        running().indexes.erase(this);
    }
    // As the toolkit's own listing does, the dialog's end waits for its
    // thread however long the system holds it.
    stop(-1);
}

void FolderIndex::stop(qint64 most) {
    if (!stopped_) {
        stopped_ = true;
        work_->wanted.store(~quint64(0));  // every step stops at its next entry
        thread_.quit();
    }
    // The listing's work is deleted as the thread finishes, on it.
    thread_.wait(most < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(most));
}

quint64 FolderIndex::list(const QString& folder, Column column, const EntryFilter& filter) {
    const quint64 generation = ++generation_;
    if (stopped_) return generation;
    work_->wanted.store(generation);
    QMetaObject::invokeMethod(work_, [work = work_, folder, generation, column, filter] {
        work->list(folder, generation, column, filter);
    }, Qt::QueuedConnection);
    return generation;
}

void FolderIndex::show(Column column, const EntryFilter& filter) {
    if (stopped_) return;
    QMetaObject::invokeMethod(work_, [work = work_, generation = generation_, column, filter] {
        work->show(generation, column, filter);
    }, Qt::QueuedConnection);
}

void FolderIndex::receive(std::shared_ptr<const Listing> listing) {
    if (listing->generation != generation_) return;  // of a folder asked for before
    receive_(std::move(listing));
}

}  // namespace FileDialog
