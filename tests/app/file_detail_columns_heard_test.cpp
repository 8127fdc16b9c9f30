// What the screen reader Orca itself says of the Open dialog's Detail View
// with Size hidden and Date Modified moved before Type
// (support/detail_columns_home.h; support/orca_reader.h: Orca 43 on the
// test's desktop, keys pressed on its keyboard), as a blind person meets
// it: from the name box, Shift+Tab onto the files ("3 columns", as the
// screen shows them), Shift+Tab onto the heading row, said by its role and
// its first heading, with what its menu does; Shift+F10 opens the menu, its
// first row said; Escape gives the heading the keys back, said again; Tab
// to the files and Down onto a file: its row said in the order the screen
// shows it, no size among it; and flat review's line (the keypad's 8) and
// its words (4, 5, 6) read along the row as drawn.
// Mended faults: Orca said "table with 3 rows 4 columns" and a row as
// "lamp-02.txt. | plain text document. | 2 Feb 2001 00:00:00." (the
// model's order) where the screen shows the date before the type; and the
// heading row taking the keys was silent (the kit's own heading is no
// object of the table, of no role a reader says).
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
#include "support/detail_columns_home.h"
#include "support/lamps_heard_by_orca.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/orca_reader.h"
#include "support/said_lines.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

// Whether each text was said after the one before.
bool saidInOrder(const std::string& said, const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& t : texts) {
        at = said.find(t, at);
        if (at == std::string::npos) return false;
        at += t.size();
    }
    return true;
}

class FileDetailColumnsHeardByOrca : public LampsHeardByOrca {
protected:
    void SetUp() override {
        LampsHeardByOrca::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(keepDetailColumnsMoved(home.path(), folder));
    }
    // Presses the key and waits until what Orca says after it holds `holds`;
    // what it said.
    std::string saidOnKey(const char* key, const std::function<bool(const std::string&)>& holds) {
        const std::size_t since = orca->log().size();
        EXPECT_TRUE(pressOnDesktop(desktop.display(), key)) << key;
        std::string said;
        EXPECT_TRUE(client.waitFor(
            [&] {
                said = joined(orcaUtterances(std::string_view(orca->log()).substr(since)));
                return holds(said);
            },
            60s))
            << key << ": Orca said " << said;
        return said;
    }
};

TEST_F(FileDetailColumnsHeardByOrca, TheHeadingIsSaidAsItTakesTheKeysAndARowIsReadAsTheScreenShowsIt) {
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    AtspiObject app;
    const std::optional<AtspiObject> files = openCrisLoadDialog(program, app);
    ASSERT_TRUE(files) << "no Open dialog showing its files";
    ASSERT_TRUE(client.waitFor([&] { return tableInt(*files, "NRows") == 3; }, 60s)) << "the three files never came";
    const AtspiObject dialog = client.windowOf(*files);
    const std::optional<AtspiObject> box = client.waitForObject(dialog, QStringLiteral("text"), QStringLiteral("File name"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(client.waitFor([&] { return (client.states(*box) & kFocused) != 0; }, 60s)) << "the name box has no keys";
    ASSERT_TRUE(orca->waitForFocus([](const std::string& f) { return f.find("File name") != std::string::npos; }, 120s))
        << "Orca's focus never came to the name box: " << orcaFocus(orca->log());

    // The files: a table of the columns shown.
    const std::string table =
        saidOnKey("shift+Tab", [](const std::string& s) { return s.find("table with 3 rows") != std::string::npos; });
    EXPECT_NE(table.find("3 rows 3 columns"), std::string::npos) << table;
    // The heading row: its role and first heading, and what its menu does.
    const auto heading = [](const std::string& s) { return s.find("Name table column header") != std::string::npos; };
    (void)saidOnKey("shift+Tab", [&](const std::string& s) {
        return heading(s) && s.find("Its menu shows or hides the columns") != std::string::npos;
    });
    // Its menu, on its first row; Escape back to the heading.
    (void)saidOnKey("shift+F10", [](const std::string& s) { return s.find("[Show Size") != std::string::npos; });
    (void)saidOnKey("Escape", heading);
    // A file's row, as the screen shows it.
    (void)saidOnKey("Tab", [](const std::string& s) { return s.find("Files.") != std::string::npos; });
    // Said cell by cell: once the last shown (the type) is.
    const std::string row =
        saidOnKey("Down", [](const std::string& s) { return s.find("plain text document") != std::string::npos; });
    ASSERT_NE(row.find("lamp-0"), std::string::npos) << row;
    const std::string file = row.substr(row.find("lamp-0"), 11);
    EXPECT_TRUE(saidInOrder(row, {file, "Feb 2001", "plain text document"})) << "not in the order shown: " << row;
    EXPECT_EQ(row.find("bytes"), std::string::npos) << "a hidden size said: " << row;
    // Flat review: the line, then its words along it from the file's name.
    struct Review {
        const char* key;
        std::vector<std::string> said;
    };
    for (const Review& review : {Review{"KP_Up", {file, "Feb", "2001", "plain text document"}}, Review{"KP_Begin", {file}},
                                 Review{"KP_Right", {}}, Review{"KP_Right", {"Feb"}}}) {
        SCOPED_TRACE(review.key);
        const OrcaKeyPress press = orca->press(review.key, 60s);
        ASSERT_TRUE(press.handled) << "Orca never handled the key";
        EXPECT_TRUE(press.command) << "not taken as Orca's command: " << joined(press.said);
        EXPECT_TRUE(saidInOrder(joined(press.said), review.said)) << "Orca said " << joined(press.said);
        EXPECT_EQ(joined(press.said).find("bytes"), std::string::npos) << "a hidden size said: " << joined(press.said);
    }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
