// The program's one busy guard: the work that holds it goes on with its own
// steps (its dialogs, its questions), while what comes in between them (a
// bus press, a timer, a click) starts no file dialog and no window's dialog,
// gets the refusal's beep, and leaves the guard to the work.
#include <gtest/gtest.h>

#include <optional>

#include "platform/busy_work.h"
#include "platform/message_service.h"

namespace {

class BusyGuard : public ::testing::Test {
protected:
    void SetUp() override {
        BusyWork::setRefusal([this] { ++refusals; });
    }
    void TearDown() override { BusyWork::setRefusal({}); }
    int refusals = 0;
};

TEST_F(BusyGuard, OneWorkHoldsItAndWhatComesBetweenItsStepsIsTurnedAway) {
    EXPECT_FALSE(BusyWork::running());
    EXPECT_FALSE(BusyWork::turnAway());
    {
        const BusyWork::Scope work;
        EXPECT_TRUE(work.taken());
        EXPECT_TRUE(BusyWork::running());
        // The work's own steps (a nested entry of the same work) go on.
        EXPECT_FALSE(BusyWork::turnAway());
        {
            const BusyWork::Scope own;
            EXPECT_FALSE(own.taken());
        }
        EXPECT_TRUE(BusyWork::running()) << "a scope that was not taken must not release the guard";
        {
            const BusyWork::LetIn between;
            EXPECT_TRUE(BusyWork::turnAway());
            {
                const BusyWork::LetIn deeper;  // a message box under the step
                EXPECT_TRUE(BusyWork::turnAway());
            }
            EXPECT_TRUE(BusyWork::turnAway());
        }
        EXPECT_FALSE(BusyWork::turnAway());
        EXPECT_EQ(refusals, 3);
    }
    EXPECT_FALSE(BusyWork::running());
    const BusyWork::LetIn idle;  // a dialog with no work running
    EXPECT_FALSE(BusyWork::turnAway());
    EXPECT_EQ(refusals, 3);
}

// A scope of the work that outlives the one that took it (a load's progress
// made by the import and handed over to the window) keeps the program busy
// until it ends.
TEST_F(BusyGuard, AScopeHandedOverOutlivingItsTakerKeepsTheWorkRunning) {
    std::optional<BusyWork::Scope> progress;
    {
        const BusyWork::Scope import;
        EXPECT_TRUE(import.taken());
        progress.emplace();
        EXPECT_FALSE(progress->taken());
    }
    EXPECT_TRUE(BusyWork::running()) << "the progress handed over still runs";
    {
        const BusyWork::LetIn between;
        EXPECT_TRUE(BusyWork::turnAway());
    }
    progress.reset();
    EXPECT_FALSE(BusyWork::running());
    EXPECT_EQ(refusals, 1);
}

// Work begun under a dialog (its caller's) takes that depth as its own.
TEST_F(BusyGuard, WorkBegunUnderADialogTurnsAwayOnlyWhatComesBelowIt) {
    const BusyWork::LetIn callersDialog;
    const BusyWork::Scope work;
    EXPECT_FALSE(BusyWork::turnAway());
    const BusyWork::LetIn between;
    EXPECT_TRUE(BusyWork::turnAway());
    EXPECT_EQ(refusals, 1);
}

// The roads that start a load or a save (the file dialogs) and a window's
// own dialog, asked for between the steps of running work: refused without
// a dialog, empty, rejected, with the beep; the work's own dialogs and
// every message or question still come.
TEST_F(BusyGuard, FileDialogsAndWindowDialogsBetweenTheStepsAreRefused) {
    Messages::Recorder rec;
    Messages::Answer chosen;
    chosen.path = "/tmp/chosen.txt";
    chosen.button = 1;
    for (int k = 0; k < 9; ++k) rec.queue(chosen);
    const auto all = [] {
        std::vector<std::string> got;
        got.push_back(Messages::openFile("Open", "", "All (*)"));
        got.push_back(Messages::saveFile("Save", "", "a.txt", "Text (*.txt)"));
        got.push_back(Messages::chooseFolder("Folder", ""));
        got.push_back(std::to_string(Messages::modal("CRIexport", [] { return 1; })));
        return got;
    };
    std::optional<BusyWork::Scope> work;
    work.emplace();
    {
        const BusyWork::LetIn between;
        EXPECT_EQ(all(), (std::vector<std::string>{"", "", "", "0"}));
        EXPECT_EQ(Messages::ask("Continue?", "", {"Continue", "Cancel"}), 1) << "a question is no work of its own";
    }
    EXPECT_EQ(refusals, 4);
    ASSERT_EQ(rec.requests().size(), 1u);
    EXPECT_EQ(rec.requests()[0].kind, Messages::Kind::Question);
    // The work's own dialogs, and all of them once it has ended.
    EXPECT_EQ(all()[0], "/tmp/chosen.txt");
    work.reset();
    EXPECT_EQ(all(), (std::vector<std::string>{"/tmp/chosen.txt", "/tmp/chosen.txt", "/tmp/chosen.txt", "1"}));
    EXPECT_EQ(refusals, 4);
}

// A file dialog holds the guard while it is up: what comes in under it
// (another window's load or save) is refused.
TEST_F(BusyGuard, AFileDialogHoldsTheGuardWhileItIsUp) {
    Messages::Recorder rec;
    std::string nested = "not asked";
    bool runningUnder = false;
    rec.watch([&](const Messages::Request& r) {
        if (r.title != "Outer") return;
        runningUnder = BusyWork::running();
        nested = Messages::openFile("Inner", "", "All (*)");
    });
    Messages::Answer chosen;
    chosen.path = "/tmp/outer.txt";
    rec.queue(chosen);
    EXPECT_EQ(Messages::saveFile("Outer", "", "a.txt", "Text (*.txt)"), "/tmp/outer.txt");
    EXPECT_TRUE(runningUnder);
    EXPECT_EQ(nested, "");
    EXPECT_EQ(rec.requests().size(), 1u);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(BusyWork::running());
}

}  // namespace
