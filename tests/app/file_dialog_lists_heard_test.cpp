// What the screen reader Orca itself says of the Open dialog's side bar and
// of its name box's completions (support/orca_reader.h: Orca 43 on the
// test's desktop, keys pressed on its keyboard), as a blind person meets
// them. The dialog opens in the folder of lamps, which is no place of the
// side bar: Shift+Tab from the name box to the files, again to the side bar,
// whose current place (framed on the screen, the one its menu's "Remove"
// acts on) is said as the bar takes the keys, and each place the arrows
// step onto as they reach it. The completions of a typed name (closed by
// Escape once, and shown again by an edit) are read in flat review while
// their list shows (read the line, the line before, the
// line after: the keypad's 8, 7 and 9), and once Escape closes it the
// reader is back on the name box.
// Mended faults: Orca said "Sidebar. table with 2 rows 1 column" and no
// place (the bar's own focus was told after its place's, and a reader keeps
// the later one; the place is current but not selected, so the reader did
// not go on to it), then "Remove." of a place never named; flat review of
// the completions said "blank" and the line before and after nothing (the
// framework tells no show of a window of the tooltip's kind, so the reader
// kept the list as hidden from its first hide on), and after Escape the
// reader stayed on the hidden list's row.
#include <gtest/gtest.h>

#include <signal.h>

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/lamps_heard_by_orca.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/orca_reader.h"
#include "support/said_lines.h"
#include "support/temp_files.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

bool saysStarting(const std::vector<std::string>& said, const std::string& text) {
    for (const std::string& s : said)
        if (s.rfind(text, 0) == 0) return true;
    return false;
}

class FileDialogListsHeardByOrca : public LampsHeardByOrca {
protected:
    // The program up, CRI's Open dialog open with the keys in its name box
    // and Orca there; the dialog's window (into `dialog`).
    void openDialog(ProbeRun& program, AtspiObject& app, AtspiObject& dialog) {
        const std::optional<AtspiObject> files = openCrisLoadDialog(program, app);
        ASSERT_TRUE(files) << "no Open dialog showing its files";
        dialog = client.windowOf(*files);
        const std::optional<AtspiObject> box =
            client.waitForObject(dialog, QStringLiteral("text"), QStringLiteral("File name"));
        ASSERT_TRUE(box);
        ASSERT_TRUE(client.waitFor([&] { return (client.states(*box) & kFocused) != 0; }, 60s)) << "the name box has no keys";
        ASSERT_TRUE(orca->waitForFocus([](const std::string& f) { return f.find("File name") != std::string::npos; }, 120s))
            << "Orca's focus never came to the name box: " << orcaFocus(orca->log());
    }

    // Presses the key and waits until Orca's focus is on the cell named
    // `row` and Orca has said it.
    void expectSaidOnKey(const char* key, const std::string& row) {
        SCOPED_TRACE(std::string(key) + " onto " + row);
        const std::size_t since = orca->log().size();
        ASSERT_TRUE(pressOnDesktop(desktop.display(), key));
        EXPECT_TRUE(orca->waitForFocus(
            [&](const std::string& f) { return f.find("table cell | " + row + "]") != std::string::npos; }, 60s, since))
            << "Orca's focus is " << orcaFocus(orca->log());
        std::vector<std::string> said;
        EXPECT_TRUE(client.waitFor(
            [&] {
                said = orcaUtterances(std::string_view(orca->log()).substr(since));
                return saysStarting(said, row);
            },
            60s))
            << "never said; Orca said " << joined(said);
    }
};

TEST_F(FileDialogListsHeardByOrca, TheSideBarsCurrentPlaceIsSaidAsItTakesTheKeysInAFolderThatIsNoPlaceAndEachStep) {
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    AtspiObject app, dialog;
    ASSERT_NO_FATAL_FAILURE(openDialog(program, app, dialog));
    // The places: Computer, then the home, by its folder's name.
    const std::string homeName = home.path().filename().string();
    const std::optional<AtspiObject> bar = client.waitForObject(dialog, QStringLiteral("table"), QStringLiteral("Sidebar"));
    ASSERT_TRUE(bar);
    ASSERT_EQ(tableInt(*bar, "NRows"), 2) << "Computer and the home";
    ASSERT_EQ(client.name(cellAt(*bar, 1, 0)).toStdString(), homeName);
    ASSERT_TRUE(pressOnDesktop(desktop.display(), "shift+Tab"));  // the files
    ASSERT_TRUE(orca->waitForFocus([](const std::string& f) { return f.find("| Files]") != std::string::npos; }, 60s))
        << "Orca's focus is " << orcaFocus(orca->log());
    // The Detail View's heading, a stop of its own before the rows (its
    // menu's by the keys): the files lose the keys to it.
    // The view of the files with the keys (the other view, hidden, has the
    // same name), no table's cells walked.
    const auto filesWithKeys = [&] {
        return client.find(
            dialog,
            [&](const AtspiObject& o) {
                return client.name(o) == QLatin1String("Files") && (client.states(o) & kFocused) != 0;
            },
            [&](const AtspiObject& o) { return client.roleName(o) != QLatin1String("table"); });
    };
    ASSERT_EQ(filesWithKeys().size(), 1u) << "no view of the files has the keys";
    ASSERT_TRUE(pressOnDesktop(desktop.display(), "shift+Tab"));
    ASSERT_TRUE(client.waitFor([&] { return filesWithKeys().empty(); }, 60s)) << "the files kept the keys";
    // Into the side bar: its current place, the home, the first with a folder.
    ASSERT_NO_FATAL_FAILURE(expectSaidOnKey("shift+Tab", homeName));
    EXPECT_TRUE(client.waitFor([&] { return (client.states(*bar) & kFocused) != 0; }, 60s)) << "the bar has no keys";
    ASSERT_NO_FATAL_FAILURE(expectSaidOnKey("Up", "Computer"));
    ASSERT_NO_FATAL_FAILURE(expectSaidOnKey("Page_Down", homeName));
    ASSERT_NO_FATAL_FAILURE(expectSaidOnKey("Up", "Computer"));
    ASSERT_NO_FATAL_FAILURE(expectSaidOnKey("Down", homeName));
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

TEST_F(FileDialogListsHeardByOrca, TheCompletionsRowsAreReadInFlatReviewWhileTheyShowAndEscapeGoesBackToTheBox) {
    for (const char* name : {"lamp-01.txt", "lamp-02.txt", "lamp-03.txt", "lamp-04.txt"})
        ASSERT_TRUE(writeFile(folder / name, ""));
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    AtspiObject app, dialog;
    ASSERT_NO_FATAL_FAILURE(openDialog(program, app, dialog));
    std::optional<AtspiObject> list;
    const auto waitForList = [&](bool shows) {
        return client.waitFor(
            [&] {
                list = client.waitForObject(app, QStringLiteral("table"), QStringLiteral("Completions"), 1s);
                return list && ((client.states(*list) & kShowing) != 0) == shows && (!shows || tableInt(*list, "NRows") == 4);
            },
            60s);
    };
    // Typed, closed by Escape (its hide told to the reader), and edited:
    // it shows again.
    ASSERT_TRUE(typeOnDesktop(desktop.display(), "lamp-0", 30));
    ASSERT_TRUE(waitForList(true)) << "the completions never showed";
    ASSERT_TRUE(pressOnDesktop(desktop.display(), "Escape"));
    ASSERT_TRUE(waitForList(false)) << "the completions never hid";
    ASSERT_TRUE(pressOnDesktop(desktop.display(), "BackSpace"));
    ASSERT_TRUE(waitForList(true)) << "the completions never showed again";
    ASSERT_NO_FATAL_FAILURE(expectSaidOnKey("Down", "lamp-01.txt"));
    ASSERT_NO_FATAL_FAILURE(expectSaidOnKey("Down", "lamp-02.txt"));
    // Flat review: the line, the line before, the line after.
    struct Review {
        const char* key;
        const char* line;
    };
    for (const Review review : {Review{"KP_Up", "lamp-02.txt"}, Review{"KP_Home", "lamp-01.txt"},
                                Review{"KP_Prior", "lamp-02.txt"}}) {
        SCOPED_TRACE(review.key);
        const OrcaKeyPress press = orca->press(review.key, 60s);
        ASSERT_TRUE(press.handled) << "Orca never handled the key";
        EXPECT_TRUE(press.command) << "not taken as Orca's command: " << joined(press.said);
        EXPECT_TRUE(saysStarting(press.said, review.line)) << "Orca said " << joined(press.said);
    }
    // Escape closes the list: the reader is on the box again.
    const std::size_t since = orca->log().size();
    ASSERT_TRUE(pressOnDesktop(desktop.display(), "Escape"));
    ASSERT_TRUE(client.waitFor([&] { return (client.states(*list) & kShowing) == 0; }, 60s)) << "the list still shows";
    EXPECT_TRUE(orca->waitForFocus([](const std::string& f) { return f.find("File name") != std::string::npos; }, 60s,
                                   since))
        << "Orca's focus is " << orcaFocus(orca->log());
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
