// The one reader of the files a person chooses: a regular file read whole in
// pieces with a step between each two; everything else refused with its
// reason (a named pipe, a device, a folder, a file the kernel makes as it is
// read; chosen_file_open_test.cpp watches that no such name is opened, nor
// read where it changes hands at its open); and a file that grows past its
// limit refused while it is read.
#include "platform/chosen_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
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

// A file that grows past its limit while it is read (another program
// writing to it between two pieces) is refused as one above the limit is
// before its read; one that grows up to its limit is read whole.
TEST(ChosenFile, AFileThatGrowsPastItsLimitWhileItIsReadIsRefused) {
    const TestSupport::TempDir dir;
    const fs::path grown = dir / "grown.txt";
    for (const std::size_t added : {2 * ChosenFile::kPiece + 1, ChosenFile::kPiece}) {
        SCOPED_TRACE(added);
        ASSERT_TRUE(TestSupport::writeFile(grown, std::string(ChosenFile::kPiece, 'x')));
        ChosenFile file(grown, 2 * ChosenFile::kPiece);
        const auto growOnce = [&, grew = false](std::uint64_t, std::uint64_t) mutable {
            if (std::exchange(grew, true)) return;
            std::ofstream(grown, std::ios::binary | std::ios::app) << std::string(added, 'y');
        };
        std::string read;
        try {
            read = file.readAll(growOnce);
        } catch (const Files::ReadRefused& refused) {
            EXPECT_GT(ChosenFile::kPiece + added, 2 * ChosenFile::kPiece) << "a file at its limit was refused";
            EXPECT_EQ(refused.why, Why::TooLarge);
            EXPECT_STREQ(refused.what(), "is larger than 131072 bytes");
            continue;
        }
        EXPECT_EQ(read.size(), 2 * ChosenFile::kPiece) << "a file past its limit was read";
    }
}

}  // namespace
