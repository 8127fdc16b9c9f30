// What the screen reader Orca itself says of CRI's lamp list (support/
// orca_reader.h: Orca 43 on the test's desktop, keys pressed on its
// keyboard), after a load of 12 lamps and then one of 50,000 more through
// the Open dialog: the list then shows its last lamps, the last one its
// bottom row, and that row is the list's current one. With the keys on
// Load..., whose line on the screen the bottom row shares, flat review's
// "read the line" (the keypad's 8, KP_Up with Num Lock off) reads that
// line, the bottom row in it; "the line before" (7, KP_Home), pressed
// until the list's heading is read, reads each row above it in turn: every
// row the list shows is said once over those lines, and no other. With
// the keys on the list (its current cell, the bottom row's), 8 reads the
// same line. The rows shown are found on the bus from the cells' places
// on the screen (LampsOnBus::rowsShown). Each reading begins once Orca
// has presented all it was told (the reader's press waits for it), and a failure says
// what Orca said and when (support/orca_trail.h) and where the test was.
// Mended fault: the list's bottom edge named its bottom row, which Orca
// reads up to and not including: the last lamp was never said ("Load...
// TM-30-20 Rf: 100 Header value 4 100"), and with the keys on the last
// lamp 8 read another line ("Spectrum plot", "menu bar").
#include <gtest/gtest.h>

#include <signal.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/lamps_file.h"
#include "support/lamps_heard_by_orca.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/orca_reader.h"
#include "support/orca_trail.h"
#include "support/progress_marks.h"
#include "support/x_focus.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Whether a line holds the words, one after another.
bool says(const std::string& line, const std::vector<std::string>& these) {
    const std::vector<std::string> all = words(line);
    return !these.empty() && std::search(all.begin(), all.end(), these.begin(), these.end()) != all.end();
}

std::string joined(const std::vector<std::string>& lines, const char* between = " | ") {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : between) + l;
    return out;
}

class LoadRowsHeardByOrca : public LampsHeardByOrca {
protected:
    // What a row's cells say, in order ("12 Spectrum-12 x 12 Spectrum-12":
    // the check box's name, then the number and the name), which Orca says
    // of the row in a line.
    std::vector<std::string> rowWords(const AtspiObject& table, int row) {
        std::string said;
        for (int c = 0; c < tableInt(table, "NColumns"); ++c)
            said += ' ' + client.name(cellAt(table, row, c)).toStdString();
        return words(said);
    }

    // Presses a key of Orca's and gives the line it said: one of Orca's
    // commands, handled within the time (its end in Orca's log into `end`).
    std::optional<std::string> line(const char* key, std::size_t& end) {
        const OrcaKeyPress press = orca->press(key, 60s);
        EXPECT_TRUE(press.handled) << key << ": Orca never handled the key";
        EXPECT_TRUE(press.command) << key << ": not taken as Orca's command, saying " << joined(press.said);
        if (!press.handled || !press.command) return std::nullopt;
        end = press.end;
        return joined(press.said, " ");
    }

    // Where the test has come, told as it goes; and, where it failed, what
    // the program's list then was and what Orca had done and said.
    ProgressMarks marks;
    struct SaidOnFailure {
        std::function<std::string()> what;
        ~SaidOnFailure() {
            if (::testing::Test::HasFailure()) std::cout << what() << std::endl;
        }
    };
};

TEST_F(LoadRowsHeardByOrca, FlatReviewSaysEachRowInViewOnceTheBottomRowAndTheFocusedOneAfterLoadsOf12And50000Lamps) {
    ASSERT_TRUE(writeLampsFile(folder / "twelve.txt", 12));
    ASSERT_TRUE(writeLampsFile(folder / "many.txt", 50000));
    marks.mark("Orca up, the program starting");
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    client.beforeEachCall([&] { program.drain(); });
    const SaidOnFailure trail{[&] { return "What Orca did, by its log:\n" + orcaTrail(orca->log()); }};
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> lamps = openCrisLamps(*app);
    ASSERT_TRUE(lamps);
    const AtspiObject window = client.windowOf(*lamps);
    const std::string title = client.name(window).toStdString();
    const std::optional<AtspiObject> load =
        client.waitForObject(window, QStringLiteral("push button"), QStringLiteral("Load..."));
    ASSERT_TRUE(load);
    ASSERT_TRUE(client.listen({QStringLiteral("window:")}, *app));  // the Open dialog's closing
    marks.mark("CRI's list of lamps on the bus");
    const auto focusOn = [&](const AtspiObject& o) {
        return client.call(o, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus")).type() ==
                   QDBusMessage::ReplyMessage &&
               client.waitFor([&] { return (client.states(o) & kFocused) != 0; }, 60s);
    };
    // The keys reach Orca through the window that has the X input focus.
    const auto keysInWindow = [&] {
        return client.waitFor([&] { return focusedWindowTitle(desktop.display()) == title; }, 60s);
    };
    for (const auto& [file, rows] : {std::pair{"twelve.txt", 12}, std::pair{"many.txt", 50012}}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(focusOn(*load)) << "Load... never took the keys";
        std::string why = openByDialog(client, *app, QString::fromLatin1(file));
        ASSERT_TRUE(why.empty()) << why;
        marks.mark(std::string(file) + " chosen in the Open dialog, which closed");
        // The load done: every lamp listed, the last one shown.
        const std::vector<int> shown = rowsShownOnceAllCame(*lamps, rows);
        ASSERT_FALSE(shown.empty()) << "the lamps never all came, or the last never showed: "
                                    << tableInt(*lamps, "NRows") << " rows listed";
        ASSERT_GE(shown.size(), 3u) << "the list shows too few rows";
        ASSERT_TRUE(client.waitFor([&] { return (client.states(*load) & kFocused) != 0; }, 60s))
            << "the keys never came back to Load...";
        marks.mark("every lamp listed, rows " + std::to_string(shown.front()) + "-" + std::to_string(shown.back()) +
                   " shown, the keys on Load...");

        // The rows that could be read: those shown and the few above them,
        // under the heading.
        std::vector<std::pair<int, std::vector<std::string>>> near;
        for (int r = std::max(0, shown.front() - 6); r < rows; ++r) near.emplace_back(r, rowWords(*lamps, r));
        const auto rowsIn = [&](const std::string& line) {
            std::vector<int> in;
            for (const auto& [r, w] : near)
                if (says(line, w)) in.push_back(r);
            return in;
        };
        std::string headings;
        for (int c = 0; c < tableInt(*lamps, "NColumns"); ++c) {
            const QDBusMessage heading =
                client.call(*lamps, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("GetColumnHeader"), {c});
            headings += ' ' + client.name(AtspiClient::reference(heading)).toStdString();
        }
        const std::vector<std::string> headingWords = words(headings);  // "x # Name"
        const std::string bottom = client.name(cellAt(*lamps, rows - 1, 0)).toStdString();
        const auto selected = [&] {
            return client.name(AtspiClient::reference(client.call(*lamps, QStringLiteral("org.a11y.atspi.Selection"),
                                                                  QStringLiteral("GetSelectedChild"), {0})))
                .toStdString();
        };

        // The keys given to an object (of Orca's name for it) and Orca's
        // focus moved there with them, from another object where it has
        // them already, and Orca done presenting the move and every other
        // event it was told: it then answers the next key at once. (A key
        // pressed while Orca still spoke of the move waited for its answer
        // longer than Qt's bridge does on a loaded machine, and reached the
        // program too, the same in each reading made anew.)
        const auto keysTo = [&](const AtspiObject& from, const std::string& fromName, const AtspiObject& to,
                                const std::string& toName) {
            const auto move = [&](const AtspiObject& o, const std::string& name) {
                const std::size_t since = orca->log().size();
                EXPECT_TRUE(focusOn(o)) << name << " never took the keys";
                EXPECT_TRUE(orca->waitForFocus([&](const std::string& f) { return f == name; }, 120s, since))
                    << "Orca's focus never came to " << name << ": " << orcaFocus(orca->log());
            };
            if (client.states(to) & kFocused) move(from, fromName);
            move(to, toName);
            EXPECT_TRUE(keysInWindow()) << "the X input focus is on " << focusedWindowTitle(desktop.display());
        };
        // Reads with the keys on an object, from its line: Orca's lines for
        // the keys, pressed while `more` gives one. A reading is made anew
        // where Orca began its review anew before it ended (its focus
        // moved): a key Orca took as its command then also reached the
        // program (Qt's bridge hands the program a key whose answer from
        // the registry takes over 100 ms, as on a busy machine: 8 moved
        // the keys from Load... to Close, and the line before was then
        // read from there; on the list it moved the current row up).
        const auto read = [&](const std::function<void()>& keysThere, const std::string& where,
                              const std::function<const char*(const std::vector<std::string>&)>& more) {
            std::vector<std::string> lines;
            for (int attempt = 0; attempt < 5; ++attempt) {
                lines.clear();
                keysThere();
                const std::size_t from = orca->log().size();
                std::size_t end = from;
                for (const char* key = more(lines); key; key = more(lines)) {
                    const std::optional<std::string> said = line(key, end);
                    if (!said) return std::vector<std::string>{};
                    lines.push_back(*said);
                }
                if (!orcaReviewDropped(std::string_view(orca->log()).substr(from, end - from))) return lines;
            }
            ADD_FAILURE() << "every reading from " << where << " gave the program a key: " << joined(lines);
            return std::vector<std::string>{};
        };
        const std::string onLoad = "[push button | Load...]", onBottom = "[table cell | " + bottom + "]";
        // The list as the program then had it, where the test failed.
        const SaidOnFailure state{[&] {
            const auto listed = [](const std::vector<int>& rs) {
                std::string out;
                for (const int r : rs) out += ' ' + std::to_string(r);
                return out;
            };
            return std::string(file) + ": the list then held " + std::to_string(tableInt(*lamps, "NRows")) +
                   " rows and showed" + listed(rowsShown(*lamps)) + " (before the readings" + listed(shown) +
                   "), its current lamp " + selected() + "; Load... " +
                   ((client.states(*load) & kFocused) ? "had" : "did not have") + " the keys, the X input focus was on \"" +
                   focusedWindowTitle(desktop.display()) + "\", Orca's on " + orcaFocus(orca->log()) + ", at " +
                   ProgressMarks::timeOfDay();
        }};

        // From Load...: its line, then each line before it up to the heading's.
        const std::vector<std::string> heard = read(
            [&] { keysTo(*lamps, onBottom, *load, onLoad); }, onLoad,
            [&](const std::vector<std::string>& lines) -> const char* {
                if (lines.empty()) return "KP_Up";
                return says(lines.back(), headingWords) || lines.size() > 3 * shown.size() + 6 ? nullptr : "KP_Home";
            });
        ASSERT_FALSE(heard.empty());
        marks.mark("read from Load... to the heading in " + std::to_string(heard.size()) + " lines");
        EXPECT_TRUE(says(heard.front(), {"Load..."})) << "KP_8 read another line than Load...'s: " << heard.front();
        EXPECT_EQ(rowsIn(heard.front()), std::vector<int>{rows - 1}) << "KP_8 on Load... said: " << heard.front();
        ASSERT_TRUE(says(heard.back(), headingWords)) << "KP_7 never reached the heading: " << joined(heard);
        std::vector<int> said;  // each row once for each line that names it
        for (const std::string& l : heard)
            for (const int r : rowsIn(l)) said.push_back(r);
        std::sort(said.begin(), said.end());
        EXPECT_EQ(said, shown) << "the lines read from Load... to the heading: " << joined(heard);

        // The keys on the list: its current cell, the last lamp's.
        // (A key that reached the list moved its current row up: Down,
        // as a person would press it, takes it back to the last lamp.)
        const auto keysOnBottom = [&] {
            for (int step = 0; step < 5 && selected() != bottom; ++step) {
                const std::string was = selected();
                EXPECT_TRUE(focusOn(*lamps) && keysInWindow() && pressOnDesktop(desktop.display(), "Down"));
                EXPECT_TRUE(client.waitFor([&] { return selected() != was; }, 60s)) << "Down moved nothing";
            }
            EXPECT_EQ(selected(), bottom) << "the last lamp is no longer the current one";
            keysTo(*load, onLoad, *lamps, onBottom);
        };
        const std::vector<std::string> focused = read(
            keysOnBottom, onBottom,
            [&](const std::vector<std::string>& lines) -> const char* { return lines.empty() ? "KP_Up" : nullptr; });
        ASSERT_EQ(focused.size(), 1u);
        marks.mark("read the last lamp's line");
        EXPECT_EQ(focused.front(), heard.front()) << "KP_8 on the last lamp";
    }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
