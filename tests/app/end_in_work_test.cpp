// An end of the program asked for in a long work's first moment, before its
// progress shows, while the work lets the windows' events in between its
// steps: a signal (SIGTERM, SIGINT, SIGHUP) or the session manager's save
// and quit. The end waits for the work: its next step gives up as by
// Cancel, its window stays whole until it has unwound, then the quit runs
// as it does once the progress shows (the preferences and the windows'
// record written, the lock removed, status 0); a save keeps the files it
// had written whole and begins no other.
// Mended fault: the end's quit ran inside the work's pass of events (no
// menu, dialog or nested loop held it there), so the work's window was
// closed and freed under it, and the end asked no more, leaving the work
// uncancelled: CRI's load and save, ISO 3664+'s import and MI's listing
// ended by SIGSEGV or SIGABRT, their lock left behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/end_requests.h"
#include "app/load_progress.h"
#include "app/print_output.h"
#include "app_fixture.h"
#include "platform/held_input.h"
#include "support/fresh_process.h"
#include "support/lamps_file.h"
#include "support/load_clock.h"
#include "support/startup_probe_run.h"
#include "support/x_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace AppTestSupport;
using TestSupport::ProbeRun;

namespace {

using TestSupport::lockOf;
using TestSupport::prefsOf;

// The line of a preferences text that holds `key`, empty where none.
std::string prefLine(const std::string& text, const std::string& key) {
    const auto at = text.find("\n" + key + ": ");
    if (at == std::string::npos) return {};
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// A saved file's text without its CREATED line (the time of its save).
std::string withoutTime(const std::string& text) {
    const auto at = text.find("\nCREATED\t");
    return at == std::string::npos ? text : text.substr(0, at) + text.substr(text.find('\n', at + 1));
}

// The files of a folder by name, each without its time.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& f : fs::directory_iterator(folder))
        files[f.path().filename().string()] = withoutTime(TestSupport::readFile(f.path()));
    return files;
}

// A file of `n` flat reflectance spectra, 380-730 nm at 10 nm.
bool writeReflectances(const fs::path& path, int n) {
    std::ostringstream out;
    out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    for (int nm = 380; nm <= 730; nm += 10) out << "\tSPECTRAL_NM" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << n << "\nBEGIN_DATA\n";
    for (int i = 0; i < n; ++i) {
        out << i + 1;
        for (int nm = 380; nm <= 730; nm += 10) out << '\t' << 0.2 + 0.6 * (i % 7) / 7.0;
        out << '\n';
    }
    out << "END_DATA\n";
    return TestSupport::writeFile(path, out.str());
}

// A home of the ordinary user, made by a first start, whose CRI saves
// every row's Ra in a CGATS file of its own.
void prepareHome(const fs::path& home) {
    TestSupport::giveToProbeUser(home);
    {
        ProbeRun first(home, {.ordinaryUser = true});
        ASSERT_TRUE(first.end(60s)) << first.output();
    }
    std::string text = TestSupport::readFile(prefsOf(home));
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"PrefCRI_FileOptions", "\"0\""},
                                     {"PrefExport_FileType", "\"CGATS\""},
                                     {"PrefCRI_DataSelect", "\"All rows\""},
                                     {"PrefCRI_CRIfields", "\"Ra\""}}) {
        const auto at = text.find("\n" + key + ": ");
        ASSERT_NE(at, std::string::npos) << key;
        const auto end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + ": " + value);
    }
    ASSERT_TRUE(TestSupport::writeFile(prefsOf(home), text));
    TestSupport::giveToProbeUser(home);
}

// A prepared home (prepareHome) with the files the works read in its
// folder "files": 20,000 lamps, 200 named lamps and 5,000 reflectances.
void prepareWorkHome(const fs::path& home) {
    ASSERT_NO_FATAL_FAILURE(prepareHome(home));
    const fs::path files = home / "files";
    fs::create_directories(files);
    ASSERT_TRUE(TestSupport::writeLampsFile(files / "lamps.txt", 20000));
    ASSERT_TRUE(TestSupport::writeLampsFile(files / "few-lamps.txt", 200, /*named=*/true));
    ASSERT_TRUE(writeReflectances(files / "spectra.txt", 5000));
    TestSupport::giveToProbeUser(home);
}

// The real program (the start-up probe, as an ordinary user) ends by each
// end request at a work's first moment: CRI's load of 20,000 lamps as its
// lamps are listed, ISO 3664+'s import as the file is read, MI's import
// as it is read and as its spectra are listed, RAL DESIGN's batch and
// Whiteness's filter file as they are read, and CRI's save of separate
// files at its 20th file. The probe asks for the end at that step and moves
// the loads' clock, which stands still otherwise, so that the work's very
// next pass of events lets the end in before its progress shows, however
// busy the machine.
TEST(EndInWork, AnEndInAWorksFirstMomentCancelsItThenQuitsWithStatusZero) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir prepared;
    ASSERT_NO_FATAL_FAILURE(prepareWorkHome(prepared.path()));

    // The files of the save as it writes them when nothing ends it, in a
    // home of its own.
    TestSupport::TempDir reference;
    fs::copy(prepared.path(), reference.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path whole = reference.path() / "whole";
    fs::create_directories(whole);
    TestSupport::giveToProbeUser(reference.path());
    {
        ProbeRun save(reference.path(), {.hold = true,
                                        .shown = true,
                                        .ordinaryUser = true,
                                        .environment = {"VELQUOR_PROBE_WORK=CRI:Load...,CRI:Save to file...",
                                                        "VELQUOR_PROBE_OPEN=" +
                                                            (reference.path() / "files" / "few-lamps.txt").string(),
                                                        "VELQUOR_PROBE_FOLDER=" + whole.string(),
                                                        "VELQUOR_PROBE_ACCEPT=CRIexport"}});
        ASSERT_TRUE(save.waitForLine("WORK CRI:Save to file...", 120s)) << save.output();
        save.closeInput();
        ASSERT_TRUE(save.end(60s)) << save.output();
    }
    const std::map<std::string, std::string> wholeFiles = filesIn(whole);
    ASSERT_EQ(wholeFiles.size(), 200u);

    constexpr int kSavedBefore = 20;  // the save's step at which the end is asked
    struct Work {
        const char* what;
        const char* token;  // the tool's window, which the quit records as open
        std::string steps;  // the buttons pressed
        std::string file;   // what the Open dialog gives
        std::string label;  // the progress of the step that meets the end
        int step;
        bool saves;
    };
    const Work works[] = {
        {"CRI's load, its lamps listed", "CRI", "CRI:Load...", "lamps.txt", "Loading the spectra", 1, false},
        {"ISO 3664+'s import, its file read", "ISO3664", "ISO3664:Load...", "lamps.txt", "Reading", 1, false},
        {"MI's import, its file read", "MI", "MI:Load reference", "spectra.txt", "Reading", 1, false},
        {"MI's listing of the spectra", "MI", "MI:Load reference", "spectra.txt", "Listing the spectra", 1, false},
        {"RAL DESIGN's batch, its file read", "RAL", "RAL:Load file...", "spectra.txt", "Reading", 1, false},
        {"Whiteness's UV filter file, read", "Whiteness", "Whiteness:Load...", "lamps.txt", "Reading", 1, false},
        {"CRI's save of separate files", "CRI", "CRI:Load...,CRI:Save to file...", "few-lamps.txt", "Saving",
         kSavedBefore, true},
    };
    struct End {
        const char* what;
        std::string signal;  // the probe's VELQUOR_PROBE_SIGNAL
    };
    const End ends[] = {{"SIGTERM", std::to_string(SIGTERM)},
                        {"SIGINT", std::to_string(SIGINT)},
                        {"SIGHUP", std::to_string(SIGHUP)},
                        {"the session manager's save and quit", "session"}};
    for (const Work& w : works) {
        for (const End& e : ends) {
            SCOPED_TRACE(std::string(w.what) + ", " + e.what);
            TestSupport::TempDir home;
            fs::copy(prepared.path(), home.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            const fs::path saved = home.path() / "saved";
            fs::create_directories(saved);
            TestSupport::giveToProbeUser(home.path());
            const auto longAgo = fs::last_write_time(prefsOf(home.path())) - std::chrono::hours(24 * 365);
            fs::last_write_time(prefsOf(home.path()), longAgo);

            ProbeRun run(home.path(),
                         {.hold = true,
                          .shown = true,
                          .ordinaryUser = true,
                          .environment = {"VELQUOR_PROBE_WORK=" + w.steps,
                                          "VELQUOR_PROBE_OPEN=" + (home.path() / "files" / w.file).string(),
                                          "VELQUOR_PROBE_FOLDER=" + saved.string(), "VELQUOR_PROBE_ACCEPT=CRIexport",
                                          "VELQUOR_PROBE_SIGNAL_AT=load", "VELQUOR_PROBE_SIGNAL=" + e.signal,
                                          "VELQUOR_PROBE_SIGNAL_LABEL=" + w.label,
                                          "VELQUOR_PROBE_SIGNAL_STEP=" + std::to_string(w.step)}});
            // Where the work never came to the step that asks the end, when
            // each line came, the program's state and its threads' stacks as
            // they were then (held_end.h): a run that then does not end by
            // its own quit either says where the work stood, not only where
            // the quit did.
            const bool asked = run.waitForLine("SIGNAL load", 120s);
            const std::string stood =
                asked ? std::string() : run.timeline() + "\n" + TestSupport::whyNotEnded(run.pid(), -1);
            if (!asked) run.closeInput();  // the probe's own quit
            ASSERT_TRUE(run.end(120s)) << stood << run.output();
            const std::string& said = run.output();
            EXPECT_NE(said.find("SIGNAL load\n"), std::string::npos) << "the end was never asked:\n" << stood << said;
            EXPECT_EQ(run.signal(), 0) << "ended by " << ::strsignal(run.signal()) << ":\n" << said;
            EXPECT_EQ(run.exitCode(), 0) << said;
            EXPECT_FALSE(fs::exists(lockOf(home.path()))) << "the lock was left:\n" << said;
            // The quit saved the preferences whole, and recorded the work's
            // window, still open then.
            EXPECT_NE(fs::last_write_time(prefsOf(home.path())), longAgo) << "the quit saved nothing:\n" << said;
            const std::string prefs = TestSupport::readFile(prefsOf(home.path()));
            const std::string record = prefLine(prefs, "PrefOpenedWindows");
            EXPECT_NE(record.find(std::string(",") + w.token + ","), std::string::npos) << record << "\n" << said;
            EXPECT_NE(record.find(",TopWindow\""), std::string::npos) << record;
            EXPECT_EQ(prefLine(prefs, "PrefCRI_FileOptions"), "PrefCRI_FileOptions: \"0\"") << prefs;

            // The files the save had written are whole; the rest were not begun.
            const std::map<std::string, std::string> written = filesIn(saved);
            for (const auto& [name, text] : written) {
                const auto full = wholeFiles.find(name);
                EXPECT_TRUE(full != wholeFiles.end() && full->second == text) << name << " is not whole";
            }
            if (w.saves) {
                EXPECT_GE(written.size(), std::size_t(kSavedBefore)) << said;
                EXPECT_LE(written.size(), std::size_t(kSavedBefore + 1)) << "the save went on after the end";
            } else {
                EXPECT_TRUE(written.empty());
            }
        }
    }
}

// The keys of a preferences text, in their order.
std::vector<std::string> prefKeys(const std::string& text) {
    std::vector<std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto colon = line.find(": "); colon != std::string::npos) keys.push_back(line.substr(0, colon));
    return keys;
}

// The temporary files of whole-file writes left in a folder.
std::vector<std::string> temporaryFilesIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const fs::directory_entry& f : fs::directory_iterator(folder))
        if (f.path().extension() == ".tmp") found.push_back(f.path().filename().string());
    return found;
}

// A work of the program that the display's end meets.
struct DisplayEnd {
    const char* what;
    const char* token;        // the tool's window, which the save at the end records as open
    std::string steps;        // VELQUOR_PROBE_WORK
    std::string file;         // what the Open dialog gives, or the file dropped
    int loadsBefore = 0;      // loads let go on before the one the end meets
    enum { FirstMoment, ProgressUp, AfterTheWork } at = FirstMoment;
    std::string fileOption{}; // CRI's PrefCRI_FileOptions, where it is not the prepared one's
    std::string saveAs{};     // what a save dialog gives, relative to the home
    std::string said{};       // what the work says before the end, where it must
};

// The real program on an X server of its own, held in the work (its load's
// first step before its progress shows, or the next step with the progress
// up, or idle after the work) when the server is killed: it ends by the
// display's end as by any end: status 0 or 1 (as the toolkit gives it), no
// sanitizer's report, the lock removed, the preferences saved whole with
// the work's window in their record, no temporary file left.
void endTheDisplayIn(const fs::path& prepared, const DisplayEnd& w) {
    const char* const moments[] = {"at its first moment", "with its progress up", "after it"};
    SCOPED_TRACE(std::string(w.what) + ", " + moments[w.at]);
    TestSupport::XSession x;
    SKIP_OR_FAIL_UNLESS_READY(x);
    TestSupport::TempDir home;
    fs::copy(prepared, home.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path saved = home.path() / "saved";
    fs::create_directories(saved);
    const std::string preparedText = TestSupport::readFile(prefsOf(home.path()));
    if (!w.fileOption.empty()) {
        std::string text = preparedText;
        const std::string from = "\nPrefCRI_FileOptions: \"0\"\n";
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), "\nPrefCRI_FileOptions: \"" + w.fileOption + "\"\n");
        ASSERT_TRUE(TestSupport::writeFile(prefsOf(home.path()), text));
    }
    TestSupport::giveToProbeUser(home.path());
    const auto longAgo = fs::last_write_time(prefsOf(home.path())) - std::chrono::hours(24 * 365);
    fs::last_write_time(prefsOf(home.path()), longAgo);

    std::vector<std::string> environment = {"VELQUOR_PROBE_WORK=" + w.steps,
                                            "VELQUOR_PROBE_OPEN=" + (home.path() / "files" / w.file).string(),
                                            "VELQUOR_PROBE_FOLDER=" + saved.string(),
                                            "VELQUOR_PROBE_ACCEPT=CRIexport", "VELQUOR_PROBE_LOAD=held"};
    if (!w.saveAs.empty()) environment.push_back("VELQUOR_PROBE_SAVE=" + (home.path() / w.saveAs).string());
    ProbeRun run(home.path(),
                 {.hold = true, .shown = true, .ordinaryUser = true, .display = x.display(), .environment = environment});
    // The loads before the one met go on, their clock still: no progress shows.
    for (int load = 1; load <= w.loadsBefore; ++load) {
        ASSERT_TRUE(run.waitForLines("HELD", std::size_t(load), 120s)) << run.output();
        ASSERT_EQ(run.ask("go", 60s), std::optional<std::string>("go")) << run.output();
    }
    if (w.at == DisplayEnd::AfterTheWork) {
        const std::string last = w.steps.substr(w.steps.rfind(',') + 1);
        ASSERT_TRUE(run.waitForLine("WORK " + last, 120s)) << run.output();
        ASSERT_NE(run.output().find(w.said), std::string::npos) << run.output();
    } else {
        ASSERT_TRUE(run.waitForLines("HELD", std::size_t(w.loadsBefore + 1), 120s)) << run.output();
        if (w.at == DisplayEnd::ProgressUp) {
            ASSERT_EQ(run.ask("show held", 60s), std::optional<std::string>("show held")) << run.output();
            ASSERT_TRUE(run.waitForLine("HELD shown", 120s)) << run.output();
        }
    }
    x.endServer();
    ASSERT_TRUE(run.end(120s)) << run.output();
    const std::string& said = run.output();
    EXPECT_NE(said.find("The X11 connection broke"), std::string::npos) << "not ended by the display:\n" << said;
    EXPECT_EQ(said.find("Sanitizer"), std::string::npos) << said;
    EXPECT_EQ(said.find("runtime error:"), std::string::npos) << said;
    EXPECT_EQ(run.signal(), 0) << "ended by " << ::strsignal(run.signal()) << ":\n" << said;
    EXPECT_TRUE(run.exitCode() == 0 || run.exitCode() == 1) << "status " << run.exitCode() << ":\n" << said;
    EXPECT_FALSE(fs::exists(lockOf(home.path()))) << "the lock was left:\n" << said;
    EXPECT_NE(fs::last_write_time(prefsOf(home.path())), longAgo) << "nothing was saved:\n" << said;
    const std::string prefs = TestSupport::readFile(prefsOf(home.path()));
    EXPECT_EQ(prefKeys(prefs), prefKeys(preparedText)) << prefs;
    const std::string record = prefLine(prefs, "PrefOpenedWindows");
    EXPECT_NE(record.find(std::string(",") + w.token + ","), std::string::npos) << record << "\n" << said;
    EXPECT_NE(record.find(",TopWindow\""), std::string::npos) << record;
    EXPECT_EQ(temporaryFilesIn(prefsOf(home.path()).parent_path()), std::vector<std::string>{});
    EXPECT_EQ(temporaryFilesIn(saved), std::vector<std::string>{});
}

// Mended fault: the X server killed during an import (a logout that ends
// the server first, a crashed server, a dropped remote session) ended the
// program by SIGSEGV, or under the sanitizers by a use after free: the
// toolkit exits from inside the import's pass of events, and the exit's
// handlers destroyed the import's progress, held by a static made at the
// start, after the statics its destructor uses were gone. Now nothing made
// before the exit's save and release is destroyed after them.
TEST(EndInWork, TheDisplaysEndInAnImportOrADropEndsTheProgramAsAnyEndDoes) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir prepared;
    ASSERT_NO_FATAL_FAILURE(prepareWorkHome(prepared.path()));
    for (const auto at : {DisplayEnd::FirstMoment, DisplayEnd::ProgressUp}) {
        const DisplayEnd works[] = {
            {"ISO 3664+'s import", "ISO3664", "ISO3664:Load...", "lamps.txt", 0, at},
            {"MI's import", "MI", "MI:Load reference", "spectra.txt", 0, at},
            {"RAL DESIGN's batch", "RAL", "RAL:Load file...", "spectra.txt", 0, at},
            {"Whiteness's UV filter file", "Whiteness", "Whiteness:Load...", "lamps.txt", 0, at},
            {"a drop on ISO 3664+", "ISO3664", "ISO3664:drop on Load...", "lamps.txt", 0, at},
        };
        for (const DisplayEnd& w : works) endTheDisplayIn(prepared.path(), w);
    }
}

// Mended fault: the X server killed during CRI's save to one file, or at
// any time after a save dialog gave a file that was not then written,
// ended the program by SIGSEGV with its lock left: the exit's save of the
// preferences told the save dialogs' memory of the files they gave, a
// static made at the first save dialog and so destroyed before the exit's
// handlers ran. What the exit's save reads now outlives them.
TEST(EndInWork, TheDisplaysEndInCrisLoadOrSavesEndsTheProgramAsAnyEndDoes) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir prepared;
    ASSERT_NO_FATAL_FAILURE(prepareWorkHome(prepared.path()));
    const std::string save = "CRI:Load...,CRI:Save to file...";
    for (const auto at : {DisplayEnd::FirstMoment, DisplayEnd::ProgressUp}) {
        const DisplayEnd works[] = {
            {"CRI's load", "CRI", "CRI:Load...", "lamps.txt", 0, at},
            {"CRI's save to one file", "CRI", save, "few-lamps.txt", 1, at, "1", "saved/report.txt"},
            {"CRI's save of separate files", "CRI", save, "few-lamps.txt", 1, at, "0"},
        };
        for (const DisplayEnd& w : works) endTheDisplayIn(prepared.path(), w);
    }
    // The file a save dialog gave stays in its memory where the save then
    // failed (its folder is gone), the program idle.
    endTheDisplayIn(prepared.path(), {"CRI's save to one file that failed", "CRI", save, "few-lamps.txt", 1,
                                      DisplayEnd::AfterTheWork, "1", "no-such-folder/report.txt",
                                      "The data was NOT saved!"});
}

class EndInWorkInApp : public AppTest {};

// The rule itself, in a process of its own (a signal is caught there): an
// end asked for while a load lets events in (by the signal's notifier, or
// by the session's quit event) leaves the windows whole under the load,
// whose next step gives up; once the load has unwound, the quit closes the
// launcher and saves the windows' record.
TEST_F(EndInWorkInApp, AnEndAskedInALoadsPassWaitsForTheLoadThenQuits) {
    struct Case {
        const char* what;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"a signal", [] { ::raise(SIGTERM); }},
        {"the session's quit",
         [] {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &quit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto session = [this, &c]() -> std::string {
            top().Show();
            QPointer<ToolWindow> graph = &ToolTable::window(ToolTable::Graph);
            graph->show();
            processEvents();
            EndRequests::catchSignals();
            TestSupport::LoadClock clock;
            bool askedInPass = false;
            QTimer::singleShot(0, graph, [&] {
                askedInPass = HeldInput::holding();
                c.ask();
            });
            int endSeenAt = -1, gaveUpAt = -1;
            {
                LoadProgress load(nullptr, QStringLiteral("Loading"), 50);
                for (int i = 0; i < 50 && gaveUpAt < 0; ++i) {
                    clock.pass(LoadProgress::kLetInEveryMs);  // every step lets events in
                    if (!load.advance(i)) gaveUpAt = i;
                    if (!TopWindow::exists() || !graph || !graph->isVisible())
                        return "the windows were closed under the load at its step " + std::to_string(i);
                    if (endSeenAt < 0 && EndRequests::endRequested()) endSeenAt = i;
                    if (load.dialog().isVisible()) return "the progress showed";
                }
            }
            if (!askedInPass) return "the end was not asked in the load's pass";
            if (endSeenAt < 0) return "the end was never taken";
            if (gaveUpAt != endSeenAt + 1)
                return "the load gave up at its step " + std::to_string(gaveUpAt) + ", the end taken at " +
                       std::to_string(endSeenAt);
            QElapsedTimer waited;
            waited.start();
            while (TopWindow::exists() && waited.elapsed() < 20000) processEvents();
            if (TopWindow::exists()) return "no quit after the load";
            const std::string prefs = readFile(prefsOf(dir.path()));
            if (prefLine(prefs, "PrefOpenedWindows") != "PrefOpenedWindows: \",Graph,TopWindow\"")
                return "the windows' record: " + prefLine(prefs, "PrefOpenedWindows");
            return {};
        };
        EXPECT_IN_FRESH_PROCESS(session);
    }
}

// A print is long work too: an end asked for between its pages (a signal,
// in the pass of events before its progress shows) stops it at its next
// page; the PDF is not written, nothing is left in its folder, and once the
// print has unwound the quit runs.
TEST_F(EndInWorkInApp, AnEndAskedBetweenAPrintsPagesStopsItWritingNothingThenQuits) {
    const auto session = [this]() -> std::string {
        top().Show();
        processEvents();
        EndRequests::catchSignals();
        TestSupport::LoadClock clock;
        TestSupport::TempDir folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((folder.path() / "print.pdf").string()));
        printer.setCopyCount(50);
        int painted = 0, endSeenAt = -1;
        LoadProgress::testHook() = [&](QProgressDialog&, int done) {
            clock.pass(LoadProgress::kLetInEveryMs);  // every step lets events in
            if (done == 2) ::raise(SIGTERM);
            // Seen at the step after the pass that let it in: the print
            // gives up at that step, painting no further page.
            if (endSeenAt < 0 && EndRequests::endRequested()) endSeenAt = done;
        };
        ReportSave::Outcome outcome;
        {
            PrintOutput out(printer);
            outcome = out.print(1, [&](QPainter& g, int) {
                ++painted;
                g.drawText(QPointF(100, 100), QStringLiteral("page"));
            });
        }
        LoadProgress::testHook() = nullptr;
        if (endSeenAt < 0) return "the end was never taken";
        if (outcome != ReportSave::Outcome::Cancelled) return "the print was not given up";
        if (painted != endSeenAt)
            return "the print stopped after its page " + std::to_string(painted) + ", the end seen at its step " +
                   std::to_string(endSeenAt);
        if (!fs::is_empty(folder.path())) return "the print left a file in its folder";
        QElapsedTimer waited;
        waited.start();
        while (TopWindow::exists() && waited.elapsed() < 20000) processEvents();
        if (TopWindow::exists()) return "no quit after the print";
        return {};
    };
    EXPECT_IN_FRESH_PROCESS(session);
}

// Work that cannot be given up (a printer's job, which the print system
// takes with the pages painted by then): an end asked for between its steps
// lets it run to its end, its window whole under it, and the quit follows.
TEST_F(EndInWorkInApp, AnEndAskedInWorkKeptToItsEndWaitsForItsEndThenQuits) {
    const auto session = [this]() -> std::string {
        top().Show();
        processEvents();
        EndRequests::catchSignals();
        TestSupport::LoadClock clock;
        bool endSeen = false;
        {
            LoadProgress work(nullptr, QStringLiteral("Printing"), 50);
            work.keepToTheEnd();
            for (int i = 1; i <= 50; ++i) {
                clock.pass(LoadProgress::kLetInEveryMs);  // every step lets events in
                if (i == 2) ::raise(SIGTERM);
                if (!work.advance(i)) return "the work was given up at its step " + std::to_string(i);
                if (!TopWindow::exists()) return "the launcher was closed under the work at its step " + std::to_string(i);
                endSeen = endSeen || EndRequests::endRequested();
            }
        }
        if (!endSeen) return "the end was never taken";
        QElapsedTimer waited;
        waited.start();
        while (TopWindow::exists() && waited.elapsed() < 20000) processEvents();
        if (TopWindow::exists()) return "no quit after the work";
        return {};
    };
    EXPECT_IN_FRESH_PROCESS(session);
}

}  // namespace
