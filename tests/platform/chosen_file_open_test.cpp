// The chosen file's name judged before its open, and what was opened judged
// again after it, as the program's own open and read meet them (a probe
// that reads one chosen file, support/chosen_file_probe.cpp), watched from
// outside: a shim preloaded on the probe's opens notes each open of the
// name and can swap its file at the open (support/open_watch_shim.cpp),
// and the kernel log's guard notes and refuses any open of /proc/kmsg.
// - A named pipe, a folder and a file of the kernel's (/proc/kmsg, a link
//   to it, /proc/self/wchan) are refused with their reason before any open:
//   the open of a pipe without a writer waits for one, a device's acts on
//   it, a read of /proc/kmsg takes the kernel's messages and then waits.
// - A name that is a regular file when it is judged and another file when
//   it is opened (swapped between the two, as another program may do): a
//   named pipe without a writer, one whose writer is silent, a link to a
//   file of the kernel's. The open does not wait, and what was opened is
//   refused with its reason before any read (the reader of a silent pipe
//   would wait for its next byte).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/preload_shim.h"
#include "support/startup_probe_run.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What the probe said of the name, with the shims on its opens.
struct Read {
    bool ended = false;  // it ended by itself (else it waited, and was ended)
    std::string said;    // its lines: the shims' and its own
    bool has(const std::string& line) const {
        return said.starts_with(line + "\n") || said.find("\n" + line + "\n") != std::string::npos;
    }
    bool opened() const { return has("OPENED") || has("KMSG OPENED"); }
};

Read probeRead(const fs::path& name, const fs::path& swappedIn = {}) {
    std::string why;
    std::vector<std::string> environment = TestSupport::preloadShims({VELQUOR_OPEN_WATCH_SHIM, VELQUOR_KMSG_GUARD_SHIM}, why);
    if (environment.empty()) {
        ADD_FAILURE() << why;
        return {};
    }
    environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    environment.push_back("VELQUOR_CHOSEN_FILE=" + name.string());
    environment.push_back("VELQUOR_WATCHED_OPEN=" + name.string());
    if (!swappedIn.empty()) environment.push_back("VELQUOR_SWAPPED_IN=" + swappedIn.string());
    const TestSupport::TempDir home;
    TestSupport::ProbeRun run(home.path(), {.environment = environment, .program = VELQUOR_CHOSEN_FILE_PROBE});
    // The deadline only ends a probe that waits for good (a name's open or
    // read that waits): a probe that answers ends on its own, however late.
    Read read;
    read.ended = run.end(30s);
    read.said = run.output();
    return read;
}

// Whether the name is a file of the kernel's, regular as stat() judges it,
// on this system (a container may hide /proc/kmsg behind /dev/null).
bool regularKernelFile(const fs::path& name) {
    struct stat s {};
    return ::stat(name.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

TEST(ChosenFileOpen, WhatIsNoRegularFileOfARealFileSystemIsRefusedBeforeAnyOpen) {
    const TestSupport::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.txt");
    fs::create_symlink("/proc/kmsg", dir / "kmsg.txt");
    struct Case {
        fs::path name;
        bool here;  // the name is there to be judged on this system
        const char* refusal;
    };
    const Case cases[] = {
        {dir / "pipe.txt", true, "REFUSED NotRegular is not a regular file"},
        {dir / "folder.txt", true, "REFUSED NotRegular is not a regular file"},
        {"/proc/kmsg", regularKernelFile("/proc/kmsg"), "REFUSED SystemFile is a file that the system makes as it is read"},
        {dir / "kmsg.txt", regularKernelFile("/proc/kmsg"),
         "REFUSED SystemFile is a file that the system makes as it is read"},
        {"/proc/self/wchan", regularKernelFile("/proc/self/wchan"),
         "REFUSED SystemFile is a file that the system makes as it is read"},
    };
    int judged = 0;
    for (const Case& c : cases) {
        if (!c.here) continue;
        SCOPED_TRACE(c.name.string());
        const Read read = probeRead(c.name);
        ASSERT_TRUE(read.ended) << "the probe waited:\n" << read.said;
        EXPECT_TRUE(read.has(c.refusal)) << read.said;
        EXPECT_FALSE(read.opened()) << "the name was opened before it was judged:\n" << read.said;
        ++judged;
    }
    EXPECT_GE(judged, 3) << "no file of the kernel's was judged: neither /proc/kmsg nor /proc/self/wchan is here";
}

// A silent writer holds the pipe open (both its ends: its open waits for no
// reader) with the start of a measurement file in it and nothing after.
class SilentWriter {
public:
    explicit SilentWriter(const fs::path& pipe) : fd_(::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {
        static const char start[] = "CGATS.17\n";
        if (fd_ >= 0 && ::write(fd_, start, sizeof start - 1) != ssize_t(sizeof start - 1)) ::close(std::exchange(fd_, -1));
    }
    ~SilentWriter() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentWriter(const SilentWriter&) = delete;
    SilentWriter& operator=(const SilentWriter&) = delete;
    bool writing() const { return fd_ >= 0; }

private:
    int fd_;
};

TEST(ChosenFileOpen, AnotherFileSwappedInAtTheOpenIsRefusedBeforeAnyReadAndNothingWaits) {
    const TestSupport::TempDir dir;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;  // the file swapped in
        bool silentWriter;
        const char* refusal;
    };
    const Case cases[] = {
        {"a named pipe without a writer", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, false,
         "REFUSED NotRegular is not a regular file"},
        {"a named pipe whose writer is silent", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, true,
         "REFUSED NotRegular is not a regular file"},
        {"a link to a file of the kernel's", [](const fs::path& p) { fs::create_symlink("/proc/self/status", p); }, false,
         "REFUSED SystemFile is a file that the system makes as it is read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path name = dir / "spectra.txt";
        const fs::path other = dir / "other";
        fs::remove(name);
        ASSERT_TRUE(TestSupport::writeFile(name, "CGATS.17\nBEGIN_DATA\nEND_DATA\n"));
        c.make(other);
        ASSERT_TRUE(fs::exists(fs::symlink_status(other)));
        std::optional<SilentWriter> writer;
        if (c.silentWriter) {
            ASSERT_TRUE(writer.emplace(other).writing());
        }
        const Read read = probeRead(name, other);
        ASSERT_TRUE(read.ended) << "the probe waited in the open or the read of what was swapped in:\n" << read.said;
        EXPECT_TRUE(read.has("OPENED")) << "the name was not opened, so nothing was swapped in:\n" << read.said;
        EXPECT_TRUE(read.has(c.refusal)) << read.said;
        EXPECT_FALSE(fs::exists(fs::symlink_status(other))) << "nothing was swapped in";
    }
}

}  // namespace
