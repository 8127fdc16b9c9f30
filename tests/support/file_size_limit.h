// A write that fails on the way, without a full disk: while it lives, this
// process may not make a file larger than the given size, so the write that
// crosses it fails with the system's "File too large" (the signal that would
// end the process is ignored meanwhile).
#pragma once
#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <stdexcept>

namespace TestSupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit failed");
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
            std::signal(SIGXFSZ, oldHandler_);
            throw std::runtime_error("setrlimit failed");
        }
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace TestSupport
