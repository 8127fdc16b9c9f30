// The process list and the checked forced stop.
#include "child_process.h"
#include <iostream>

#include "standins.h"
#include "support/ctype_locale.h"

namespace {

namespace P = Vendor::Processes;

class ProcessList : public InstrumentTest {};

TEST_F(ProcessList, ReadsTheTableInIdOrderWithoutEndedProcesses) {
    fakeProcess(300, "/usr/bin/b --flag value");
    fakeProcess(20, "/usr/bin/a");
    std::filesystem::create_directories(temp_ / "proc" / "7");
    std::ofstream(temp_ / "proc" / "7" / "stat") << "7 (kworker (x)) S 2 0 0 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 55 0 0\n";
    std::ofstream(temp_ / "proc" / "7" / "comm") << "kworker\n";
    std::filesystem::create_directories(temp_ / "proc" / "9");
    std::ofstream(temp_ / "proc" / "9" / "stat") << "9 (gone) Z 1 0 0 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 60 0 0\n";
    std::filesystem::create_directories(temp_ / "proc" / "self");
    std::filesystem::create_directories(temp_ / "proc" / "11");  // no stat: ignored
    EXPECT_EQ(P::listingText(), "7 [kworker]\n20 /usr/bin/a\n300 /usr/bin/b --flag value\n");
    P::Process p;
    ASSERT_TRUE(P::find(7, p));
    EXPECT_EQ(p.startTime, 55u);
    EXPECT_FALSE(P::find(9, p));
}

TEST_F(ProcessList, TheRealTableShowsThisProgram) {
    P::setRoot({});
    P::Process self;
    ASSERT_TRUE(P::find(::getpid(), self));
    EXPECT_NE(self.commandLine.find("test_instruments"), std::string::npos);
}

TEST_F(ProcessList, KillGoesOnlyToTheCheckedProcess) {
    ChildProcess child("/opt/Vendor/I1Tool.app/Contents/MacOS/I1Tool");
    ASSERT_TRUE(child.running());
    fakeProcess(child.pid(), "/opt/Vendor/I1Tool.app/Contents/MacOS/I1Tool 60", child.startTime());
    P::Process listed;
    ASSERT_TRUE(P::find(child.pid(), listed));

    // Refused: the id of this program or of init, a reused id (another start
    // time), a process that no longer carries the name.
    P::Process self = listed, init = listed, reused = listed;
    self.pid = ::getpid();
    init.pid = 1;
    reused.startTime += 1;
    EXPECT_FALSE(P::killChecked(self, "I1Tool.app"));
    EXPECT_FALSE(P::killChecked(init, "I1Tool.app"));
    EXPECT_FALSE(P::killChecked(reused, "I1Tool.app"));
    EXPECT_FALSE(P::killChecked(listed, "Other.app"));
    EXPECT_TRUE(child.running());

    // The letter case folded by ASCII rules, also where the C library's
    // Turkish locale folds "I" to no "i".
    const TestSupport::CtypeLocale turkish("tr_TR.UTF-8");
    if (!turkish.ok()) std::cout << "[ SKIPPED  ] tr_TR.UTF-8 cannot be made here: the name checked in C.UTF-8\n";
    const bool killed = P::killChecked(listed, "i1tool.APP");
    EXPECT_TRUE(killed);
    if (killed) EXPECT_TRUE(child.endedBySigkill());
}

}  // namespace
