// The one reader of the files a person chooses: a regular file read whole in
// pieces with a step between each two; everything else refused with its
// reason, before any open (a named pipe, a device, a folder) or before any
// read (a file the kernel makes as it is read); and a read that would wait,
// a descriptor that cannot be read or a stream past its limit refused
// while it is read, at once.
#include "platform/chosen_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_files.h"

namespace {

using Files::ChosenFile;
using Why = Files::ReadRefused::Why;
namespace fs = std::filesystem;

// The refusal that opening (and reading) the path gives; none where it was read.
std::optional<Files::ReadRefused> refusalOf(const fs::path& path, std::int64_t limit = 1 << 20) {
    try {
        ChosenFile file(path, limit);
        file.readAll();
    } catch (const Files::ReadRefused& refused) {
        return refused;
    }
    return std::nullopt;
}

// The refusal of the read of an adopted descriptor.
std::optional<Files::ReadRefused> readRefusalOf(int descriptor, std::int64_t limit, std::string* read = nullptr) {
    try {
        const std::string bytes = ChosenFile::adopt(descriptor, limit).readAll();
        if (read) *read = bytes;
    } catch (const Files::ReadRefused& refused) {
        return refused;
    }
    return std::nullopt;
}

// A pipe's write end held open (nothing more written unless written): a
// read of the other end waits for data. Should a read wait all the same
// (the reader blocking), the writer is closed after a while, so that the
// read ends and the test fails instead of hanging.
class SilentWriter {
public:
    SilentWriter() {
        int ends[2] = {-1, -1};
        if (::pipe(ends) == 0) {
            read_ = ends[0];
            write_ = ends[1];
        }
        guard_ = std::thread([this] {
            for (int i = 0; i < 2000 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            closeWriter();
        });
    }
    ~SilentWriter() {
        done_ = true;
        guard_.join();
        if (read_ >= 0) ::close(read_);
    }
    int readEnd() const { return read_; }
    void write(const std::string& bytes) {
        if (const int fd = write_; fd >= 0) (void)!::write(fd, bytes.data(), bytes.size());
    }

private:
    void closeWriter() {
        if (const int fd = write_.exchange(-1); fd >= 0) ::close(fd);
    }
    int read_ = -1;
    std::atomic<int> write_{-1};
    std::atomic<bool> done_{false};
    std::thread guard_;
};

TEST(ChosenFile, ARegularFileIsReadWholeInPiecesWithAStepBetween) {
    const TestSupport::TempDir dir;
    std::string bytes;
    for (std::size_t i = 0; i < 3 * ChosenFile::kPiece + 5; ++i) bytes += char('a' + i % 26);
    ASSERT_TRUE(TestSupport::writeFile(dir / "spectra.txt", bytes));
    ChosenFile file(dir / "spectra.txt", 1 << 20);
    EXPECT_EQ(file.size(), bytes.size());
    std::vector<std::uint64_t> steps;
    std::vector<std::size_t> pieces;
    std::string read;
    file.read(
        [&](std::string_view piece) {
            pieces.push_back(piece.size());
            read.append(piece);
        },
        [&](std::uint64_t done, std::uint64_t size) {
            EXPECT_EQ(size, bytes.size());
            steps.push_back(done);
        });
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(pieces, (std::vector<std::size_t>{ChosenFile::kPiece, ChosenFile::kPiece, ChosenFile::kPiece, 5}));
    // A step before each read, the last finding the end.
    EXPECT_EQ(steps, (std::vector<std::uint64_t>{0, ChosenFile::kPiece, 2 * ChosenFile::kPiece,
                                                 3 * ChosenFile::kPiece, bytes.size()}));
    // A step that gives the read up ends it there.
    ChosenFile again(dir / "spectra.txt", 1 << 20);
    int taken = 0;
    EXPECT_THROW(again.read([&](std::string_view) { ++taken; },
                            [](std::uint64_t done, std::uint64_t) {
                                if (done > 0) throw std::runtime_error("given up");
                            }),
                 std::runtime_error);
    EXPECT_EQ(taken, 1);
}

// Mended fault: stat() calls /proc/kmsg a regular file of size 0, and the
// import read it past that size until read() waited for the kernel's next
// message, for good. A file of the kernel's is refused before any read; a
// named pipe, a device and a folder before the open (which may wait, or act
// on the device); a file above the limit before the read.
TEST(ChosenFile, WhatIsNoRegularFileOfARealFileSystemIsRefusedWithItsReason) {
    const TestSupport::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.txt");
    ASSERT_TRUE(TestSupport::writeFile(dir / "large.txt", std::string(101, 'x')));
    struct Case {
        fs::path path;
        Why why;
        const char* reason;
    };
    const Case cases[] = {
        {dir / "missing.txt", Why::CannotOpen, "cannot be opened: No such file or directory"},
        {dir / "pipe.txt", Why::NotRegular, "is not a regular file"},
        {"/dev/null", Why::NotRegular, "is not a regular file"},
        {dir / "folder.txt", Why::NotRegular, "is not a regular file"},
        {"/proc/self/status", Why::SystemFile, "is a file that the system makes as it is read"},
        {"/proc/self/mem", Why::SystemFile, "is a file that the system makes as it is read"},
        {"/sys/kernel/uevent_seqnum", Why::SystemFile, "is a file that the system makes as it is read"},
        {dir / "large.txt", Why::TooLarge, "is larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        if (c.path.string().starts_with("/") && !c.path.string().starts_with(dir.path().string()) && !fs::exists(c.path))
            continue;
        SCOPED_TRACE(c.path.string());
        const auto refused = refusalOf(c.path, 100);
        ASSERT_TRUE(refused) << "read";
        EXPECT_EQ(refused->why, c.why);
        EXPECT_STREQ(refused->what(), c.reason);
    }
    if (::geteuid() != 0) {
        ASSERT_TRUE(TestSupport::writeFile(dir / "locked.txt", "x"));
        ::chmod((dir / "locked.txt").c_str(), 0);
        const auto refused = refusalOf(dir / "locked.txt");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->why, Why::CannotOpen);
        EXPECT_STREQ(refused->what(), "cannot be opened: Permission denied");
    }
}

// A read that would wait is refused at once (the pipe's writer holds it
// open, writing nothing); what came before it was taken. A descriptor that
// cannot be read, and a stream that passes its limit as it is read (a file
// that grew), are refused too.
TEST(ChosenFile, AReadThatWouldWaitIsRefusedAtOnce) {
    {
        SilentWriter writer;
        const auto refused = readRefusalOf(::dup(writer.readEnd()), 1 << 20);
        ASSERT_TRUE(refused) << "the silent pipe was read to its end: the read waited";
        EXPECT_EQ(refused->why, Why::NoAnswer);
        EXPECT_STREQ(refused->what(), "does not answer a read at once");
    }
    {
        SilentWriter writer;
        writer.write("CGATS.17\n");
        std::vector<std::string> taken;
        try {
            ChosenFile::adopt(::dup(writer.readEnd()), 1 << 20).read([&](std::string_view p) { taken.emplace_back(p); });
            ADD_FAILURE() << "the silent pipe was read to its end: the read waited";
        } catch (const Files::ReadRefused& refused) {
            EXPECT_EQ(refused.why, Why::NoAnswer);
        }
        EXPECT_EQ(taken, std::vector<std::string>{"CGATS.17\n"});
    }
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const auto unreadable = readRefusalOf(ends[1], 1 << 20);  // a write end
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->why, Why::CannotRead);
    EXPECT_STREQ(unreadable->what(), "cannot be read: Bad file descriptor");

    const TestSupport::TempDir dir;
    ASSERT_TRUE(TestSupport::writeFile(dir / "grown.txt", std::string(3 * ChosenFile::kPiece, 'x')));
    const auto grown = readRefusalOf(::open((dir / "grown.txt").c_str(), O_RDONLY | O_CLOEXEC), 2 * ChosenFile::kPiece);
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->why, Why::TooLarge);
    std::string read;
    EXPECT_FALSE(readRefusalOf(::open((dir / "grown.txt").c_str(), O_RDONLY | O_CLOEXEC), 3 * ChosenFile::kPiece, &read));
    EXPECT_EQ(read.size(), 3 * ChosenFile::kPiece) << "a file at the limit is read";
}

}  // namespace
