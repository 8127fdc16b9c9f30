#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <string>

#include "platform/message_service.h"
#include "refdata/colour_decks.h"
#include "refdata/deck_database.h"
#include "refdata/deck_store.h"
#include "refdata/reference_loaders.h"
#include "refdata_support.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;
using namespace refdata_test;

namespace {

// While it lives, the lock calls of SQLite's file layer fail with ENOLCK for
// the files under a folder, as on an NFS home whose lock manager does not
// run; every other call goes through as before.
class LocksRefusedUnder {
public:
    explicit LocksRefusedUnder(const std::filesystem::path& folder) : vfs_(sqlite3_vfs_find("unix")) {
        prefix() = std::filesystem::weakly_canonical(folder).string() + "/";
        real() = vfs_->xGetSystemCall(vfs_, "fcntl");
        vfs_->xSetSystemCall(vfs_, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&refusing));
    }
    ~LocksRefusedUnder() { vfs_->xSetSystemCall(vfs_, "fcntl", real()); }
    LocksRefusedUnder(const LocksRefusedUnder&) = delete;
    LocksRefusedUnder& operator=(const LocksRefusedUnder&) = delete;

private:
    static std::string& prefix() {
        static std::string p;
        return p;
    }
    static sqlite3_syscall_ptr& real() {
        static sqlite3_syscall_ptr call = nullptr;
        return call;
    }
    static int refusing(int fd, int command, ...) {
        va_list args;
        va_start(args, command);
        void* argument = va_arg(args, void*);
        va_end(args);
        if (command == F_SETLK || command == F_SETLKW || command == F_GETLK) {
            char path[4096] = {};
            const std::string link = "/proc/self/fd/" + std::to_string(fd);
            if (::readlink(link.c_str(), path, sizeof path - 1) > 0 && std::string(path).rfind(prefix(), 0) == 0) {
                errno = ENOLCK;
                return -1;
            }
        }
        return reinterpret_cast<int (*)(int, int, ...)>(real())(fd, command, argument);
    }
    sqlite3_vfs* vfs_;
};

class StartupSequence : public ::testing::Test {
protected:
    void SetUp() override {
        RealQuit = false;
        DeckNames.assign(10, "");
        HVC_HueName = {};
        HVC_Data = Array2D<double>(7, 651);
        CCTuv = {};
        graphicData = 7;
        Custom_SpaceCode = "22000000";
        space1ID = 1;
        space2ID = 22;
    }
    void TearDown() override { RealQuit = false; }
    TempDir dir;
    ScopedEnv home{"HOME", dir.path().string()};
    ScopedEnv xdg{"XDG_DATA_HOME", (dir / "xdg").string()};
    Messages::Recorder messages;
};

TEST_F(StartupSequence, LoadsEverythingFromTheWorkingCopy) {
    EXPECT_TRUE(Loaders::loadReferenceData());
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(RealQuit);
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg" / "Orvanel" / "ColorDecks_R2.kzq"));
    EXPECT_EQ(illuminantID, 7);
    EXPECT_EQ(spaceID, 24);
    EXPECT_EQ(spaceIDStr[24], "sRGB");
    EXPECT_EQ(CIEdata[0][0], 0.1741f);
    EXPECT_EQ(PlanckX.size(), 21u);
    EXPECT_EQ(DeckNames.size(), 6u);
    EXPECT_EQ(DeckNames[0], "Munsell Renotation (real)");
    EXPECT_EQ(HVC_Data.cols(), 4753u);
    EXPECT_EQ(graphicData, 0);
    EXPECT_EQ(illuminantID2, 3);
    EXPECT_EQ(CCTuv[0][1846], 100000.0);
}

// Mended fault: a home whose file system refuses locks (an NFS home without
// its lock manager) could not start: SQLite could not lock the working copy
// and the start ended with EM-19. The copy is now opened without SQLite's
// locks (the program's own lock keeps to one running copy), the standard
// error says so once, and the start goes on; later uses, writes too, work
// without a further word, and the copy is not taken for a damaged one.
TEST_F(StartupSequence, AHomeThatRefusesLocksOpensTheCopyWithoutThem) {
    const auto folder = dir / "xdg" / "Orvanel";
    const auto copy = folder / "ColorDecks_R2.kzq";
    std::filesystem::create_directories(folder);
    const LocksRefusedUnder refused(folder);
    {
        // SQLite itself, with its locks, cannot read a database there.
        makeDatabase(dir / "elsewhere.kzq", {"CREATE TABLE t (x INTEGER)"});
        std::filesystem::copy_file(dir / "elsewhere.kzq", folder / "plain.kzq");
        sqlite3* plain = nullptr;
        ASSERT_EQ(sqlite3_open_v2((folder / "plain.kzq").c_str(), &plain, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(plain, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_BUSY);
        sqlite3_close_v2(plain);
    }
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Loaders::loadReferenceData());
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_FALSE(RealQuit);
    EXPECT_EQ(DeckNames.size(), 6u);
    EXPECT_EQ(HVC_Data.cols(), 4753u);
    {
        Decks::Database db(copy, Decks::Database::Mode::ReadWrite);
        ASSERT_TRUE(db.ok()) << db.errorMessage();
        using Update = Decks::FlagUpdate;
        Decks::Failure failure;
        EXPECT_TRUE(Decks::updateFlags(db, 2, {{Update::Column::Default, 0, Update::Where::All, 0, {}}}, failure))
            << failure.message;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string note = "WARNING: The file system of \"" + folder.string() + "\" refuses file locks";
    EXPECT_NE(said.find(note), std::string::npos) << said;
    EXPECT_EQ(said.find(note), said.rfind(note)) << "said more than once:\n" << said;
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".damaged"));
}

// A damaged copy in the application-data folder used to end every start
// with EM-19; it is kept aside and copied again from the shipped file.
TEST_F(StartupSequence, DamagedWorkingCopyIsReplacedAndStartUpGoesOn) {
    const auto copy = dir / "xdg" / "Orvanel" / "ColorDecks_R2.kzq";
    std::filesystem::create_directories(copy.parent_path());
    writeFile(copy, "damaged: not an SQLite file, only some text here");
    EXPECT_TRUE(Loaders::loadReferenceData());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{Decks::keptAsideText(copy.string() + ".damaged")});
    EXPECT_FALSE(RealQuit);
    EXPECT_EQ(readFile(copy.string() + ".damaged"), "damaged: not an SQLite file, only some text here");
    EXPECT_EQ(DeckNames.size(), 6u);
    EXPECT_EQ(HVC_Data.cols(), 4753u);
}

// The deck-name loader's fatal message used to be followed by the Munsell
// loader's and by the rest of start-up.
TEST_F(StartupSequence, StopsAfterTheFirstFatalMessage) {
    const auto damaged = dir / "ColorDecks_R2.kzq";
    writeFile(damaged, "damaged: not an SQLite file, only some text here");
    EXPECT_FALSE(Loaders::loadReferenceData(damaged));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
        "(EM-19) Velquor cannot open the ColorDecks database. This program will terminate.\n" + damaged.string()});
    EXPECT_TRUE(RealQuit);
    EXPECT_EQ(HVC_HueName[0], "");   // the Munsell loader did not run
    EXPECT_EQ(graphicData, 7);       // nor the default modes
    EXPECT_EQ(CCTuv[0][0], 0.0);     // nor the CCT table
}

}  // namespace
