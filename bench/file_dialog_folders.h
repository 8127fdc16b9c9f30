// What the file dialogs' benchmarks share: the folders of 300,000 and of
// 1,000,000 files (temporary ones, made once for the run, as the first case
// needs them: names of the kinds a person keeps beside each other, every
// third with a size), and the main thread measured: its CPU in all and its
// longest pass (one handling of the events that came, a stand-still a
// person meets), and the memory the process holds.
#pragma once
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace FileDialogBench {

struct ManyFiles {
    std::filesystem::path path;
    explicit ManyFiles(int files) {
        std::string pattern = (std::filesystem::temp_directory_path() / "velquor-model-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        static const char* const kinds[] = {".txt", ".csv", ".pdf", ".png", ".tif", ".icc"};
        for (int i = 0; i < files; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/lamp-%06d%s", int((long long)i * 7919 % files), kinds[i % 6]);
            const int fd = ::open((pattern + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) return;
            if (i % 3 == 0) (void)!::ftruncate(fd, i % 4096);
            ::close(fd);
        }
        path = pattern;
    }
    ~ManyFiles() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// The folder of 1,000,000 files, or of 300,000 for any other count.
inline const std::filesystem::path& folder(int files) {
    if (files == 1000000) {
        static const ManyFiles million(1000000);
        return million.path;
    }
    static const ManyFiles some(300000);
    return some.path;
}

inline double threadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The main thread's CPU and longest pass: a step done on it, and the passes
// until done() holds (two minutes at the most), each waiting for the next
// event at most 50 ms.
struct Passes {
    double cpu = 0, longest = 0;
    std::function<int()> rows;  // where set: the rows shown at the longest pass
    int rowsAtLongest = -1;

    void step(const std::function<void()>& step) {
        const double start = threadSeconds();
        step();
        add(threadSeconds() - start);
    }
    void until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done() && std::chrono::steady_clock::now() < end) pass();
    }
    // Until done() holds, then what the views had put off to their next pass.
    void settle(const std::function<bool()>& done) {
        until(done);
        for (int i = 0; i < 3; ++i) {
            QTimer::singleShot(0, [] {});
            pass();
        }
    }
    void pass() {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(50);
        const double start = threadSeconds();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        add(threadSeconds() - start);
    }
    void add(double spent) {
        cpu += spent;
        if (spent > longest && rows) rowsAtLongest = rows();
        longest = std::max(longest, spent);
    }
};

}  // namespace FileDialogBench
