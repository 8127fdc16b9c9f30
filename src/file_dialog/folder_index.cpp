#include "file_dialog/folder_index.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "file_dialog/listing_work.h"
#include "file_dialog/name_collation.h"
#include "platform/file_name_kinds.h"

namespace FileDialog {

// One folder's listing: its thread, the work living there, and the index
// it hands its Listings to, until the index lets it go.
class ListingThread {
public:
    ListingThread() {
        thread.setObjectName(QStringLiteral("folder listing"));
        work = new ListingWork([this](std::shared_ptr<const Listing> listing) { hand(std::move(listing)); });
        work->moveToThread(&thread);
        // The work is deleted as the thread finishes, on it: directly, not
        // by a deferred delete, which the thread's end sends only while the
        // application stands (a listing let go as the program ends finishes
        // after it, its watch still open otherwise).
        QObject::connect(&thread, &QThread::finished, &thread, [this] {
            delete work;
            work = nullptr;
        }, Qt::DirectConnection);
    }

    // On the listing's thread: to the main thread, where the index still
    // stands (it is let go under the lock before it goes, and an event
    // posted to it goes with it).
    void hand(std::shared_ptr<const Listing> listing) {
        QMutexLocker locked(&lock);
        if (!index) return;
        FolderIndex* to = index;
        QMetaObject::invokeMethod(to, [to, listing = std::move(listing)]() mutable { to->receive(std::move(listing)); },
                                  Qt::QueuedConnection);
    }

    // Handed nothing more; its work stops once the step of entries it is
    // reading is read (it makes no more keys) and the thread's loop ends
    // once it is back there.
    // Once: the work is deleted as the thread finishes, which only this begins.
    void letGo() {
        {
            QMutexLocker locked(&lock);
            if (let) return;
            let = true;
            index = nullptr;
        }
        work->wanted.store(~quint64(0));
        thread.quit();
    }

    QThread thread;
    ListingWork* work = nullptr;  // lives on thread, until it finishes
    QMutex lock;
    FolderIndex* index = nullptr;
    bool let = false;
};

namespace {

// Every listing's thread not yet finished, current or let go: the program's
// end stops them before its statics go (an end from inside the toolkit, the
// display's by exit(), destroys no dialog, and a thread would go on reading
// with the kinds' tables and the collator's data destroyed under it). Never
// destroyed itself, so that a thread the system still holds at the end is
// left as it is, not destroyed running.
struct Running {
    QMutex lock;
    std::vector<std::shared_ptr<ListingThread>> threads;
    bool ended = false;  // the program's end has stopped them: no more start
};

Running& running() {
    static Running& r = *new Running;
    return r;
}

// How long the end waits for listings' threads that the system holds (a
// folder on a server that does not answer) before it goes on.
constexpr qint64 kMostWait = 2000;

void forget(const ListingThread* gone) {
    std::shared_ptr<ListingThread> last;  // destroyed outside the lock
    QMutexLocker locked(&running().lock);
    auto& threads = running().threads;
    const auto it = std::find_if(threads.begin(), threads.end(), [gone](const auto& t) { return t.get() == gone; });
    if (it == threads.end()) return;
    last = std::move(*it);
    threads.erase(it);
}

void stopAll() {
    std::vector<std::shared_ptr<ListingThread>> threads;
    {
        QMutexLocker locked(&running().lock);
        running().ended = true;
        threads = running().threads;
    }
    const QDeadlineTimer deadline(kMostWait);
    for (const auto& t : threads) t->letGo();
    for (const auto& t : threads)
        if (t->thread.wait(deadline)) forget(t.get());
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

// A new listing's thread, started, handing its Listings to index; none
// once the program's end has stopped the listings.
std::shared_ptr<ListingThread> started(FolderIndex* index) {
    QMutexLocker locked(&running().lock);
    if (running().ended) return nullptr;
    auto t = std::make_shared<ListingThread>();
    t->index = index;
    // Forgotten on the main thread once finished (a finished thread is
    // destroyed without a wait).
    const ListingThread* raw = t.get();
    QObject::connect(&t->thread, &QThread::finished, &t->thread, [raw] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [raw] { forget(raw); }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    running().threads.push_back(t);
    t->thread.start(QThread::LowPriority);
    return t;
}

}  // namespace

FolderIndex::FolderIndex(Receiving receiving, QObject* parent) : QObject(parent), receive_(std::move(receiving)) {
    stopAtTheEnd();
}

FolderIndex::~FolderIndex() {
    // Never waited for: a folder the system holds would hold the dialog's
    // end, and the program's, for as long.
    letGo();
}

void FolderIndex::letGo() {
    if (thread_) thread_->letGo();
    thread_.reset();
}

quint64 FolderIndex::list(const QString& folder, Column column, const EntryFilter& filter) {
    const quint64 generation = ++generation_;
    letGo();
    thread_ = started(this);
    if (!thread_) return generation;
    ListingWork* work = thread_->work;
    work->wanted.store(generation);
    QMetaObject::invokeMethod(work, [work, folder, generation, column, filter] {
        work->list(folder, generation, column, filter);
    }, Qt::QueuedConnection);
    return generation;
}

void FolderIndex::show(Column column, const EntryFilter& filter) {
    if (!thread_) return;
    QMetaObject::invokeMethod(thread_->work, [work = thread_->work, generation = generation_, column, filter] {
        work->show(generation, column, filter);
    }, Qt::QueuedConnection);
}

void FolderIndex::release(std::shared_ptr<const Listing> listing) {
    if (!thread_ || !listing) return;
    // Destroyed with the event where the thread ends first.
    QMetaObject::invokeMethod(thread_->work, [held = std::move(listing)]() mutable { held.reset(); },
                              Qt::QueuedConnection);
}

void FolderIndex::receive(std::shared_ptr<const Listing> listing) {
    if (listing->generation != generation_) return;  // of a folder asked for before
    receive_(std::move(listing));
}

}  // namespace FileDialog
