// Ends of the program that the desktop asks for: SIGTERM and SIGHUP sent to
// the real program (the start-up probe, as an ordinary user), the signal
// arriving while a question or a file dialog is up, the session manager's
// save and quit at a logout, and the display's connection lost.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "app/end_requests.h"
#include "app_fixture.h"
#include "support/fresh_process.h"
#include "support/startup_probe_run.h"
#include "support/x_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace AppTestSupport;
using TestSupport::ProbeRun;

namespace {

using TestSupport::lockOf;
using TestSupport::prefsOf;

// The lines of the file that the quit's record of the windows writes.
std::string windowRecord(const std::string& text) {
    std::string record;
    for (const char* key : {"PrefOpenedWindows", "PrefOpenWinLeft", "PrefOpenWinTop"}) {
        const std::string start = "\n" + std::string(key) + ": ";
        const auto at = text.find(start);
        if (at == std::string::npos) return "(no " + std::string(key) + ")";
        record += text.substr(at + 1, text.find('\n', at + 1) - at);
    }
    return record;
}

// A home whose preferences open the Graph window beside the launcher at
// the next start, given to the ordinary user.
void prepareHome(const fs::path& home) {
    TestSupport::giveToProbeUser(home);
    {
        ProbeRun first(home, {.ordinaryUser = true});
        ASSERT_TRUE(first.end(60s)) << first.output();
    }
    std::string text = TestSupport::readFile(prefsOf(home));
    const auto set = [&text](const std::string& key, const std::string& value) {
        const auto at = text.find("\n" + key + ": ");
        ASSERT_NE(at, std::string::npos) << key;
        const auto end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + ": \"" + value + "\"");
    };
    set("PrefOpenedWindows", ",Graph,TopWindow");
    set("PrefOpenWinLeft", ",240,10");
    set("PrefOpenWinTop", ",300,106");
    TestSupport::writeFile(prefsOf(home), text);
    TestSupport::giveToProbeUser(home);
}

// A copy of a prepared home for one case, given to the ordinary user, with
// its preferences file dated long ago, so that any save gives it a new time:
// that time, returned.
fs::file_time_type copyHome(const fs::path& prepared, const fs::path& home) {
    fs::copy(prepared, home, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    TestSupport::giveToProbeUser(home);
    const auto longAgo = fs::last_write_time(prefsOf(home)) - std::chrono::hours(24 * 365);
    fs::last_write_time(prefsOf(home), longAgo);
    return longAgo;
}

// Mended faults: SIGTERM (a logout, a shutdown), SIGHUP (a closed terminal)
// and SIGINT (Ctrl+C in the terminal; status 130) ended the program at once,
// without the save of File > Exit, and left its lock behind. Each now quits
// in order as File > Exit does, without its question: the same windows and
// places are saved, no message is shown, the program exits normally and its
// lock is gone.
TEST(EndRequests, SigtermSighupAndSigintQuitAsFileExitDoesWithoutItsQuestion) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    std::string exitRecord;
    {
        TestSupport::TempDir home;
        prepareHome(home.path());
        ProbeRun byExit(home.path(), {.hold = true, .shown = true, .ordinaryUser = true});
        ASSERT_TRUE(byExit.waitForLine("LAUNCHER", 60s)) << byExit.output();
        byExit.closeInput();  // the launcher's close: File > Exit, its question answered Quit
        ASSERT_TRUE(byExit.end(30s)) << byExit.output();
        ASSERT_NE(byExit.output().find("MESSAGE: Do you really want to close the program?"), std::string::npos)
            << byExit.output();
        exitRecord = windowRecord(TestSupport::readFile(prefsOf(home.path())));
    }
    ASSERT_NE(exitRecord.find(",TopWindow\"\n"), std::string::npos) << exitRecord;

    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        TestSupport::TempDir home;
        prepareHome(home.path());
        ProbeRun run(home.path(), {.hold = true, .shown = true, .ordinaryUser = true});
        ASSERT_TRUE(run.waitForLine("LAUNCHER", 60s)) << run.output();
        fs::remove(prefsOf(home.path()));  // read by the start: only the quit's save brings it back
        run.kill(signal);
        ASSERT_TRUE(run.end(30s)) << run.output();
        EXPECT_EQ(run.signal(), 0) << "ended by the signal itself";
        EXPECT_EQ(run.exitCode(), 0) << run.output();
        EXPECT_EQ(run.output().find("MESSAGE:"), std::string::npos) << run.output();
        EXPECT_EQ(windowRecord(TestSupport::readFile(prefsOf(home.path()))), exitRecord);
        EXPECT_FALSE(fs::exists(lockOf(home.path()))) << "the lock was left";
    }
}

// Mended fault: a signal early in the start (0.05 s after it on a quick
// machine) or while a start-up message was up ended the program by SIGSEGV
// and left its lock: Qt runs the events inside a splash's show, where the
// end was read, closed the splash and freed it, and the start then showed
// the freed splash. A signal at each point of the start, raised there by the
// probe itself, now ends it as File > Exit does at that point: status 0, the
// lock gone, no message; nothing written before the preferences are read,
// after them the windows' record saved as read (before the splash) or as
// the finished start shows it; a message up is answered as its Cancel, and
// an unreadable file is not written over.
TEST(EndRequests, ASignalAtEachPointOfTheStartEndsItAsFileExitDoesThere) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir prepared;
    prepareHome(prepared.path());
    {
        // The windows' places as a start settles them on this screen (the
        // Graph window's does not fit): a start that finishes keeps them.
        ProbeRun settling(prepared.path(), {.ordinaryUser = true});
        ASSERT_TRUE(settling.end(60s)) << settling.output();
    }
    const std::string prefsRead = TestSupport::readFile(prefsOf(prepared.path()));
    const std::string recordRead = windowRecord(prefsRead);
    ASSERT_NE(recordRead.find(",Graph,TopWindow\"\n"), std::string::npos) << recordRead;

    enum class Saved { Nothing, RecordAsRead, Unreadable };
    struct Case {
        const char* point;
        int signal;
        Saved saved;
    };
    const Case cases[] = {
        {"start", SIGTERM, Saved::Nothing},        {"busy", SIGTERM, Saved::RecordAsRead},
        {"splash", SIGTERM, Saved::RecordAsRead},  {"splash", SIGHUP, Saved::RecordAsRead},
        {"splash", SIGINT, Saved::RecordAsRead},   {"message", SIGTERM, Saved::Unreadable},
        {"launcher", SIGTERM, Saved::RecordAsRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.point) + ", " + ::strsignal(c.signal));
        TestSupport::TempDir home;
        const auto longAgo = copyHome(prepared.path(), home.path());
        const fs::path prefs = prefsOf(home.path());
        if (c.saved == Saved::Unreadable) fs::permissions(prefs, fs::perms::none);

        ProbeRun run(home.path(), {.hold = true,
                                   .shown = true,
                                   .ordinaryUser = true,
                                   .environment = {"VELQUOR_PROBE_SIGNAL_AT=" + std::string(c.point),
                                                   "VELQUOR_PROBE_SIGNAL=" + std::to_string(c.signal)}});
        ASSERT_TRUE(run.end(60s)) << run.output();
        fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_write);
        const std::string& said = run.output();
        EXPECT_NE(said.find("SIGNAL " + std::string(c.point) + "\n"), std::string::npos) << said;
        EXPECT_EQ(run.signal(), 0) << "ended by " << ::strsignal(run.signal()) << ":\n" << said;
        EXPECT_EQ(run.exitCode(), 0) << said;
        EXPECT_FALSE(fs::exists(lockOf(home.path()))) << "the lock was left:\n" << said;
        EXPECT_EQ(said.find("MESSAGE:"), std::string::npos) << said;
        switch (c.saved) {
        case Saved::Nothing:
            EXPECT_EQ(fs::last_write_time(prefs), longAgo) << "written before they were read";
            EXPECT_EQ(TestSupport::readFile(prefs), prefsRead);
            break;
        case Saved::RecordAsRead:
            EXPECT_NE(fs::last_write_time(prefs), longAgo) << "the quit saved nothing:\n" << said;
            EXPECT_EQ(windowRecord(TestSupport::readFile(prefs)), recordRead);
            break;
        case Saved::Unreadable: {
            // The first message, the one up at the signal, was the only one.
            const auto first = said.find("DIALOG: ");
            EXPECT_NE(first, std::string::npos) << said;
            EXPECT_EQ(said.find("DIALOG: ", first + 1), std::string::npos) << said;
            EXPECT_EQ(TestSupport::readFile(prefs), prefsRead) << "written over";
            break;
        }
        }
    }
}

// A program started with SIGINT ignored (a script's background job, which
// the terminal's Ctrl+C is not meant for) keeps it ignored: it runs on, and
// its own quit still saves and releases the lock.
TEST(EndRequests, ASigintIgnoredFromTheStartStaysIgnored) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir home;
    TestSupport::giveToProbeUser(home.path());
    ProbeRun run(home.path(), {.hold = true, .shown = true, .ordinaryUser = true, .ignoredSignals = {SIGINT}});
    ASSERT_TRUE(run.waitForLine("LAUNCHER", 60s)) << run.output();
    fs::remove(prefsOf(home.path()));  // read by the start: only a quit's save brings it back
    run.kill(SIGINT);
    run.waitForLine("(no such line)", 2s);  // or until it ends
    EXPECT_FALSE(fs::exists(prefsOf(home.path()))) << "it quit at the signal:\n" << run.output();
    run.closeInput();
    ASSERT_TRUE(run.end(30s)) << run.output();
    EXPECT_EQ(run.signal(), 0) << run.output();
    EXPECT_EQ(run.exitCode(), 0) << run.output();
    EXPECT_TRUE(fs::exists(prefsOf(home.path()))) << run.output();
    EXPECT_FALSE(fs::exists(lockOf(home.path()))) << "the lock was left";
}

class EndRequestsInApp : public AppTest {
protected:
    fs::path prefsFile() const { return prefsOf(dir.path()); }
    // The launcher and the Graph window shown at known places.
    void showWindows() {
        top().Show();
        top().setLeft(33);
        top().setTop(144);
        ToolWindow& graph = ToolTable::window(ToolTable::Graph);
        graph.setLeft(240);
        graph.setTop(300);
        processEvents();
    }
    static constexpr const char* kRecord =
        "PrefOpenedWindows: \",Graph,TopWindow\"\nPrefOpenWinLeft: \",240,33\"\nPrefOpenWinTop: \",300,144\"\n";
};

// A question or a dialog that is up when the signal comes is closed as by
// its Cancel (the quit's own question, which then does not hold the quit;
// an open dialog, which gives no file), and the quit then saves the
// settings changed in the session and the windows. Real Qt dialogs, in a
// process of its own, where the signal is caught.
TEST_F(EndRequestsInApp, ADialogUpAtTheSignalIsCancelledAndTheQuitStillSaves) {
    struct Case {
        const char* what;
        std::function<bool()> ask;  // what the person has open; true when it ended as by Cancel
    };
    const Case cases[] = {
        {"the quit's own question", [this] { return app()._FileQuit_Action(); }},
        {"an open dialog", [] { return Messages::openFile("Open", {}, "Text (*.txt)").empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto session = [this, &c]() -> std::string {
            Messages::setHandler({});  // the real dialogs
            showWindows();
            GlobalVariables::PrefRGBvsRGB_CAT = "Bradford";  // a preference changed in the session
            EndRequests::catchSignals();
            bool dialogUp = false;
            QTimer::singleShot(300, [&dialogUp] {
                dialogUp = QApplication::activeModalWidget() != nullptr;
                ::raise(SIGTERM);
            });
            if (!c.ask()) return "the dialog did not end as by Cancel";
            if (!dialogUp) return "no dialog was up at the signal";
            QElapsedTimer clock;
            clock.start();
            while (TopWindow::exists() && clock.elapsed() < 10000) processEvents();
            if (TopWindow::exists()) return "the launcher is still open";
            if (ToolTable::existing(ToolTable::Graph)) return "the Graph window is still open";
            const std::string saved = readFile(prefsFile());
            if (saved.find(kRecord) == std::string::npos) return "the windows were not recorded:\n" + saved;
            if (saved.find("PrefRGBvsRGB_CAT: \"Bradford\"") == std::string::npos) return "the CAT was not saved";
            return {};
        };
        EXPECT_IN_FRESH_PROCESS(session);
    }
}

// The session manager's quit at the end of a logout (a Quit event to the
// application) used to close every window, so the launcher asked its
// question and held the logout. It is now the quit road without the question.
TEST_F(EndRequestsInApp, TheSessionsQuitAsksNothingAndSaves) {
    showWindows();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    processEvents();
    EXPECT_TRUE(messages.requests().empty()) << messages.requests().front().text;
    EXPECT_FALSE(TopWindow::exists());
    EXPECT_NE(readFile(prefsFile()).find(kRecord), std::string::npos) << readFile(prefsFile());
}

// The logout's save request and the save where the display has gone: what the
// quit saves is written without a message, and nothing is hidden or closed.
// The logout's save leaves the session's own record of the windows as it
// was (a minimised launcher brings back the tools it had); a failure to
// write goes to the standard error only; a quit under way saves nothing more.
TEST_F(EndRequestsInApp, TheSavesWithoutTheDisplayOrAQuestionWriteWhatTheQuitWrites) {
    struct Case {
        const char* what;
        void (*save)();
        bool keepsRecordInMemory;
    };
    for (const Case& c : {Case{"logout", EndRequests::saveForLogout, true},
                          Case{"without the display", EndRequests::saveWithoutDisplay, false}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.path() / "data");
        showWindows();
        GlobalVariables::PrefOpenedWindows = ",MI";
        c.save();
        EXPECT_NE(readFile(prefsFile()).find(kRecord), std::string::npos) << readFile(prefsFile());
        EXPECT_EQ(GlobalVariables::PrefOpenedWindows == ",MI", c.keepsRecordInMemory);
        EXPECT_TRUE(top().isVisible());
        EXPECT_TRUE(ToolTable::window(ToolTable::Graph).isVisible());

        std::filesystem::remove_all(dir.path() / "data");
        writeFile(dir.path() / "data", "a file where the data folder should be");
        testing::internal::CaptureStderr();
        c.save();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("WARNING: Preferences could not be saved."), std::string::npos) << said;
        std::filesystem::remove(dir.path() / "data");

        GlobalVariables::RealQuit = true;
        c.save();
        GlobalVariables::RealQuit = false;
        EXPECT_FALSE(std::filesystem::exists(prefsFile()));
        EXPECT_TRUE(messages.requests().empty()) << messages.requests().front().text;
    }
}

// Mended fault: where the X server ended ("The X11 connection broke"), Qt
// ended the program at once: nothing was saved and the lock stayed. The
// preferences are now saved as far as that needs no display, and the lock
// is released. Needs Xvfb and openbox (skipped without them).
TEST(EndRequests, TheDisplaysEndSavesThePreferencesAndReleasesTheLock) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::XSession x;
    SKIP_OR_FAIL_UNLESS_READY(x);
    TestSupport::TempDir home;
    prepareHome(home.path());
    ProbeRun run(home.path(), {.hold = true, .shown = true, .ordinaryUser = true, .display = x.display()});
    ASSERT_TRUE(run.waitForLine("LAUNCHER", 60s)) << run.output();
    fs::remove(prefsOf(home.path()));  // read by the start: only the save at the end brings it back
    x.endServer();
    ASSERT_TRUE(run.end(30s)) << run.output();
    EXPECT_NE(run.output().find("The X11 connection broke"), std::string::npos) << run.output();
    ASSERT_TRUE(fs::exists(prefsOf(home.path()))) << "nothing was saved";
    EXPECT_NE(windowRecord(TestSupport::readFile(prefsOf(home.path()))).find(",Graph,TopWindow\"\n"),
              std::string::npos)
        << TestSupport::readFile(prefsOf(home.path()));
    EXPECT_FALSE(fs::exists(lockOf(home.path()))) << "the lock was left";
}

// Mended fault: the display lost while the splash showed (a logout, a
// dropped remote session a second or two into a start) saved the windows'
// record of the unfinished start, the launcher alone at 0,0, so the next
// start opened no tool window. Before the start has restored the windows,
// such an end keeps the windows and places that the preferences hold, as a
// signal there does. Needs Xvfb and openbox (skipped without them).
TEST(EndRequests, TheDisplaysEndDuringTheSplashKeepsTheWindowsAndTheirPlaces) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir prepared;
    prepareHome(prepared.path());
    const std::string recordRead = windowRecord(TestSupport::readFile(prefsOf(prepared.path())));
    ASSERT_NE(recordRead.find(",Graph,TopWindow\"\n"), std::string::npos) << recordRead;
    // As the splash shows, and a second into it (its first painting and the
    // window manager's map done): the splash held there by the probe, its
    // timer stopped, so that the end surely comes during it, however long
    // the test's thread takes.
    for (const auto after : {0ms, 1000ms}) {
        SCOPED_TRACE(std::to_string(after.count()) + " ms into the splash");
        TestSupport::XSession x;
        SKIP_OR_FAIL_UNLESS_READY(x);
        TestSupport::TempDir home;
        const auto longAgo = copyHome(prepared.path(), home.path());
        const fs::path prefs = prefsOf(home.path());
        ProbeRun run(home.path(), {.hold = true,
                                   .shown = true,
                                   .ordinaryUser = true,
                                   .display = x.display(),
                                   .environment = {"VELQUOR_PROBE_SPLASH=held"}});
        ASSERT_TRUE(run.waitForLine("SPLASH", 60s)) << run.output();
        std::this_thread::sleep_for(after);  // the splash held: the time only lets its show go on
        x.endServer();
        ASSERT_TRUE(run.end(30s)) << run.output();
        const std::string& said = run.output();
        EXPECT_NE(said.find("The X11 connection broke"), std::string::npos) << said;
        EXPECT_EQ(said.find("LAUNCHER"), std::string::npos) << "the start had finished:\n" << said;
        EXPECT_NE(fs::last_write_time(prefs), longAgo) << "nothing was saved:\n" << said;
        EXPECT_EQ(windowRecord(TestSupport::readFile(prefs)), recordRead) << said;
        EXPECT_FALSE(fs::exists(lockOf(home.path()))) << "the lock was left";
    }
}

}  // namespace
