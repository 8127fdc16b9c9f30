#include "file_dialog/bounded_look.h"

#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace FileDialog {

// What the looks' threads share with their asker: the asker while it lives
// (taken away under the lock as it goes), the look asked last, and its
// answer once in.
struct BoundedLook::Shared {
    std::mutex lock;
    std::condition_variable answered;
    BoundedLook* asker = nullptr;
    quint64 generation = 0;      // the look asked last
    bool ready = false;          // its answer is in
    bool late = false;           // the asker no longer waits: post the answer
    std::function<void()> act;   // what its answer gives to do
};

BoundedLook::BoundedLook(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->asker = this;
}

BoundedLook::~BoundedLook() {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->asker = nullptr;
    shared_->act = nullptr;
}

bool BoundedLook::waiting() const {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    return shared_->late && !shared_->ready;
}

void BoundedLook::run(int ms, std::function<std::function<void()>()> look) {
    quint64 generation = 0;
    {
        const std::lock_guard<std::mutex> hold(shared_->lock);
        generation = ++shared_->generation;
        shared_->ready = false;
        shared_->late = false;
        shared_->act = nullptr;
    }
    std::thread([shared = shared_, generation, look = std::move(look)] {
        std::function<void()> act = look();
        const std::lock_guard<std::mutex> hold(shared->lock);
        if (generation != shared->generation) return;
        shared->act = std::move(act);
        shared->ready = true;
        shared->answered.notify_all();
        if (shared->late && shared->asker) {
            BoundedLook* asker = shared->asker;
            QMetaObject::invokeMethod(asker, [asker, generation] { asker->deliver(generation); }, Qt::QueuedConnection);
        }
    }).detach();
    std::unique_lock<std::mutex> hold(shared_->lock);
    if (!shared_->answered.wait_for(hold, std::chrono::milliseconds(ms), [&] { return shared_->ready; })) {
        shared_->late = true;
        return;
    }
    std::function<void()> act = std::move(shared_->act);
    shared_->act = nullptr;
    hold.unlock();
    if (act) act();
}

void BoundedLook::deliver(quint64 generation) {
    std::function<void()> act;
    {
        const std::lock_guard<std::mutex> hold(shared_->lock);
        if (generation != shared_->generation || !shared_->ready) return;
        act = std::move(shared_->act);
        shared_->act = nullptr;
    }
    if (!act) return;
    late_ = true;
    act();
    late_ = false;
}

}  // namespace FileDialog
