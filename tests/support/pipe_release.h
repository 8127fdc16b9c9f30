// Releases a reader blocked on a named pipe, for a test of a read that must
// never wait on one: while it lives, every two seconds the pipe's write end
// is opened and closed, so that a blocked open() or read() sees the end of
// the data and the test fails instead of hanging. The open only succeeds
// while a reader holds the pipe open: released() tells that one opened it.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace TestSupport {

class PipeRelease {
public:
    explicit PipeRelease(std::string fifo) : fifo_(std::move(fifo)), thread_([this] { run(); }) {}
    bool released() {
        std::lock_guard lock(mutex_);
        return released_;
    }
    ~PipeRelease() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::seconds(2), [this] { return done_; })) {
            // Fails at once (ENXIO) when no reader has the pipe open.
            if (const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
                ::close(fd);
                released_ = true;
            }
        }
    }
    std::string fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false, released_ = false;
    std::thread thread_;
};

}  // namespace TestSupport
