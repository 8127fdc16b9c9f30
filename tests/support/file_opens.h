// Watches for a test of a file list that must open none of the files it
// lists: the opens of a folder's files (inotify), a pipe's sentinel that
// notes an open of a pipe with no writer (which would wait for one for
// good), and a freeze watch that ends a run whose main thread froze.
#pragma once
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QFileInfo>
#include <QFileSystemModel>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/file_name_kinds.h"

namespace TestSupport {

// The names of the folder's files that were opened since the last call.
class Opens {
public:
    explicit Opens(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~Opens() {
        if (fd_ >= 0) ::close(fd_);
    }
    Opens(const Opens&) = delete;
    Opens& operator=(const Opens&) = delete;
    bool watching() const { return fd_ >= 0; }
    std::set<std::string> files() {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && !(e->mask & IN_ISDIR)) names.insert(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        return names;
    }

private:
    int fd_;
};

// A pipe without a writer: whoever opens it to read waits until a writer
// comes. The sentinel is that writer: it notes an open and lets it go on.
class PipeSentinel {
public:
    explicit PipeSentinel(std::string path) : path_(std::move(path)) {
        thread_ = std::thread([this] {
            while (!done_) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~PipeSentinel() {
        done_ = true;
        thread_.join();
    }
    PipeSentinel(const PipeSentinel&) = delete;
    PipeSentinel& operator=(const PipeSentinel&) = delete;
    bool opened() const { return opened_; }

private:
    std::string path_;
    std::atomic<bool> done_{false}, opened_{false};
    std::thread thread_;
};

// A frozen main thread cannot fail a test: past its time, this names the
// freeze and ends the run.
class FreezeWatch {
public:
    FreezeWatch(std::string what, std::chrono::seconds limit) {
        thread_ = std::thread([this, what = std::move(what), limit] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
            std::fprintf(stderr, "FAILED: %s: the program froze\n", what.c_str());
            std::_Exit(1);
        });
    }
    ~FreezeWatch() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }
    FreezeWatch(const FreezeWatch&) = delete;
    FreezeWatch& operator=(const FreezeWatch&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

// Whether every file list inside the window (the file system models of its
// file dialogs and name completers) judges kinds by name alone, with the
// program's provider; false where it holds none.
inline bool listsFilesByName(const QWidget& window) {
    const QList<QFileSystemModel*> models = window.findChildren<QFileSystemModel*>();
    for (const QFileSystemModel* model : models)
        if (model->iconProvider() != &Messages::FileNameKinds::shared()) return false;
    return !models.isEmpty();
}

// Whether the model has listed the path with its type: the point where the
// kind of the file was judged.
inline bool listedWithType(QFileSystemModel& model, const QString& path) {
    const QModelIndex at = model.index(path);
    return at.isValid() && !model.type(at).isEmpty();
}

}  // namespace TestSupport
