#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/special_files.h"
#include "support/temp_files.h"

namespace fs = std::filesystem;
using TestSupport::readFile;
using TestSupport::TempDir;
using TestSupport::writeFile;

namespace {

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The id of a process that has ended.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

std::string temporaryOf(pid_t pid) { return "data8.kzp." + std::to_string(pid) + "-0123456789abcdef.tmp"; }

TEST(WholeFile, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    TempDir dir;
    const fs::path target = dir / "data8.kzp";
    Files::writeWhole(target, "first");
    EXPECT_EQ(readFile(target), "first");
    Files::writeWhole(target, std::string(100000, 'x'));
    EXPECT_EQ(readFile(target), std::string(100000, 'x'));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"data8.kzp"});
}

// Mended fault: a replaced file of mode 600 became 644.
TEST(WholeFile, AReplacedFileKeepsItsPermissionBits) {
    TempDir dir;
    const fs::path target = dir / "priv.txt";
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604), fs::perms(0755)}) {
        writeFile(target, "older");
        fs::permissions(target, mode);
        Files::writeWhole(target, "newer");
        EXPECT_EQ(readFile(target), "newer");
        EXPECT_EQ(fs::status(target).permissions(), mode) << std::oct << int(mode);
    }
}

TEST(WholeFile, FailureLeavesTheTargetAndNoTemporaryFile) {
    TempDir dir;
    const fs::path target = dir / "data8.kzp";
    fs::create_directories(target / "inner");  // a folder that a file cannot replace
    try {
        Files::writeWhole(target, "text");
        ADD_FAILURE() << "no error";
    } catch (const Files::WriteError& e) {
        EXPECT_NE(e.number, 0);
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"data8.kzp"});
    EXPECT_TRUE(fs::is_directory(target / "inner"));
}

// The temporary file of a killed save is removed by the next save; those of
// saves that may still be running (this process, another running process)
// are left alone.
TEST(WholeFile, NextSaveRemovesTheStraysOfEndedWriters) {
    TempDir dir;
    const fs::path target = dir / "data8.kzp";
    const std::string ended = temporaryOf(endedProcess());
    const std::string running = temporaryOf(getppid());
    const std::string own = temporaryOf(getpid());
    const std::vector<std::string> strays = {ended, running, own, "data8.kzp.tmp", "data8.kzp.bak",
                                             "data8.kzp.1-xyz.tmp", "other.kzp.1-0123456789abcdef.tmp"};
    for (const std::string& name : strays) writeFile(dir / name, "stray");

    Files::writeWhole(target, "saved");
    std::vector<std::string> expected = {"data8.kzp", running, own, "data8.kzp.bak", "data8.kzp.1-xyz.tmp",
                                         "other.kzp.1-0123456789abcdef.tmp"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(dir.path()), expected);
    EXPECT_EQ(readFile(target), "saved");
}

// Mended fault: the temporary name added some 30 bytes to the target's, so
// a target whose name nearly filled the 255 bytes a name may have could not
// be written at all ("File name too long").
TEST(WholeFile, ATargetNameOf255BytesIsWritten) {
    TempDir dir;
    std::string name;
    for (int i = 0; i < 125; ++i) name += "é";
    name += ".txt";  // 254 bytes
    Files::writeWhole(dir / name, "saved");
    EXPECT_EQ(readFile(dir / name), "saved");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{name});
}

// What a write in an exit handler finds: its target, whether the listener
// heard of it, and whether the listener was destroyed before.
struct AtExit {
    fs::path target;
    bool heard = false;
    bool listenerGone = false;
};

// Held by the listener: its destruction marks the listener gone (a moved
// copy passes the mark on).
struct GoneMark {
    bool* gone;
    explicit GoneMark(bool* g) : gone(g) {}
    GoneMark(const GoneMark&) = default;
    GoneMark(GoneMark&& other) noexcept : gone(std::exchange(other.gone, nullptr)) {}
    ~GoneMark() {
        if (gone) *gone = true;
    }
};

// A write in an exit handler registered before the listener of the writes
// came (the display's end saves the preferences so, the listener given at
// the first save dialog) tells that listener: exit destroys the statics
// made since a handler's registration before it runs the handler, and the
// listener lasts.
TEST(WholeFile, AWriteInAnExitHandlerTellsAListenerThatCameAfterTheHandler) {
    TempDir dir;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static AtExit state{dir / "at-exit.txt"};
            ::on_exit(
                [](int, void* given) {
                    AtExit& s = *static_cast<AtExit*>(given);
                    Files::writeWhole(s.target, "saved at the exit");
                    std::fprintf(stderr, "heard %d, listener gone %d\n", int(s.heard), int(s.listenerGone));
                    std::fflush(stderr);
                    TestSupport::removeLiveTempDirs();
                    std::_Exit(s.heard && !s.listenerGone ? 3 : 4);
                },
                &state);
            Files::onWritten([mark = GoneMark(&state.listenerGone)](const fs::path&) {
                (void)mark;
                state.heard = true;
            });
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "heard 1, listener gone 0");
}

// Mended fault: the rename put a regular file in place of a named pipe,
// device or socket named like the target (through a link: in place of the
// link). Each is refused with its reason before anything is written and
// stays what it was; a link to a regular file is written as before.
TEST(WholeFile, APipeDeviceOrSocketTargetIsRefusedWithItsReasonAndKept) {
    TempDir dir(TempDir::Sockets);
    const std::vector<TestSupport::SpecialFile> targets = TestSupport::makeSpecialFiles(dir.path(), "out.pdf");
    ASSERT_GE(targets.size(), 3u);
    const std::vector<std::string> before = entries(dir.path());
    for (const TestSupport::SpecialFile& target : targets) {
        try {
            Files::writeWhole(target.path, "pages");
            ADD_FAILURE() << target.path << ": no error";
        } catch (const Files::WriteError& e) {
            EXPECT_EQ(e.reason(), "It is " + target.kind + ", not a file") << target.path;
            EXPECT_NE(std::string(e.what()).find(target.path.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(TestSupport::typeOf(target.path), target.type) << target.path;
        EXPECT_EQ(Files::specialFileKind(target.path), target.kind) << target.path;
    }
    EXPECT_EQ(entries(dir.path()), before) << "a temporary file left, or a name replaced";

    writeFile(dir / "old.pdf", "old pages");
    fs::create_symlink(dir / "old.pdf", dir / "link.pdf");
    EXPECT_EQ(Files::specialFileKind(dir / "link.pdf"), "");
    Files::writeWhole(dir / "link.pdf", "new pages");
    EXPECT_EQ(readFile(dir / "link.pdf"), "new pages");
    for (const fs::path& plain : {dir / "old.pdf", dir / "missing.pdf", dir.path()})
        EXPECT_EQ(Files::specialFileKind(plain), "") << plain;
}

}  // namespace
