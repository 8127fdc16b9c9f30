#include "file_dialog/bounded_write.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/message_service.h"

namespace FileDialog {
namespace {

// Whether the application still takes what is posted to it: a write's
// thread may answer as the program ends.
struct Application {
    std::mutex lock;
    bool ending = false;
};
Application& application() {
    static Application* kept = new Application;  // outlives every thread that asks
    return *kept;
}
void applicationEnds() {
    const std::lock_guard<std::mutex> hold(application().lock);
    application().ending = true;
}

// A refusal whose asker has gone: told by the program's message service,
// from the event loop, as the dialog it was asked from can no longer say it.
void tellAlone(const QString& why) {
    if (why.isEmpty()) return;
    const std::lock_guard<std::mutex> hold(application().lock);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || application().ending) return;
    QMetaObject::invokeMethod(
        app, [why] { Messages::show(Messages::Icon::Caution, why.toStdString(), {}); }, Qt::QueuedConnection);
}

}  // namespace

struct BoundedWrite::Job {
    bool ready = false;  // its answer is in
    bool late = false;   // the asker no longer waits: the answer is posted
    QString why;
};

// What the writes' threads share with their asker: the asker while it
// lives (taken away under the lock as it goes) and each write's state.
struct BoundedWrite::Shared {
    std::mutex lock;
    std::condition_variable answered;
    BoundedWrite* asker = nullptr;
    std::unordered_map<quint64, Job> jobs;
};

BoundedWrite::BoundedWrite(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->asker = this;
    if (QCoreApplication::instance()) {
        const std::lock_guard<std::mutex> hold(application().lock);
        static bool watched = false;
        if (!watched || application().ending) {
            watched = true;
            application().ending = false;
            qAddPostRoutine(applicationEnds);
        }
    }
}

BoundedWrite::~BoundedWrite() {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->asker = nullptr;
    // Answers posted to this asker and not yet taken would be dropped with
    // it: told alone. Those still out are told by their threads.
    for (auto it = shared_->jobs.begin(); it != shared_->jobs.end();) {
        if (it->second.ready) {
            tellAlone(it->second.why);
            it = shared_->jobs.erase(it);
        } else {
            ++it;
        }
    }
}

BoundedWrite::Started BoundedWrite::run(const QStringList& entries, int ms, std::function<QString()> write,
                                        std::function<void(const QString&)> later) {
    for (const QString& entry : entries)
        if (out_.contains(entry)) return {true, std::nullopt};
    const quint64 id = ++next_;
    {
        const std::lock_guard<std::mutex> hold(shared_->lock);
        shared_->jobs.emplace(id, Job{});
    }
    for (const QString& entry : entries) out_.insert(entry);
    // The thread holds only what it owns and the shared part: it may come
    // back after its asker, or the program, has ended.
    std::thread([shared = shared_, id, write = std::move(write)] {
        const QString why = write();
        const std::lock_guard<std::mutex> hold(shared->lock);
        const auto it = shared->jobs.find(id);
        if (it == shared->jobs.end()) return;
        it->second.why = why;
        it->second.ready = true;
        shared->answered.notify_all();
        if (!it->second.late) return;  // the asker waits for it
        if (BoundedWrite* asker = shared->asker) {
            QMetaObject::invokeMethod(asker, [asker, id] { asker->deliver(id); }, Qt::QueuedConnection);
        } else {
            tellAlone(why);
            shared->jobs.erase(it);
        }
    }).detach();
    std::unique_lock<std::mutex> hold(shared_->lock);
    Job& job = shared_->jobs.at(id);
    if (!shared_->answered.wait_for(hold, std::chrono::milliseconds(ms), [&] { return job.ready; })) {
        job.late = true;
        hold.unlock();
        waiting_.insert(id, {entries, std::move(later)});
        return {};
    }
    const QString why = job.why;
    shared_->jobs.erase(id);
    hold.unlock();
    for (const QString& entry : entries) out_.remove(entry);
    return {false, why};
}

void BoundedWrite::deliver(quint64 id) {
    QString why;
    {
        const std::lock_guard<std::mutex> hold(shared_->lock);
        const auto it = shared_->jobs.find(id);
        if (it == shared_->jobs.end() || !it->second.ready) return;
        why = it->second.why;
        shared_->jobs.erase(it);
    }
    const Waiting waiting = waiting_.take(id);
    for (const QString& entry : waiting.entries) out_.remove(entry);
    if (waiting.later) waiting.later(why);
}

}  // namespace FileDialog
