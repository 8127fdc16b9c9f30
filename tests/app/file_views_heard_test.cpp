// What the screen reader Orca itself says of the Open dialog's files
// (support/orca_reader.h: Orca 43 on the test's desktop, keys pressed on its
// keyboard), in the Detail View and in the List View of a folder of 3,000
// files, as the person meets it: CRI > Load... (the dialog opens in
// that folder), the view chosen by its button, the keys on the files, Down,
// then flat review's "read the line" (the keypad's 8, KP_Up with Num Lock
// off). It says the file the keys are on, in the line the screen shows it
// on: no file out of view, never the heading row for a focused file, and
// the key, Orca's, does not reach the program (support/orca_reader.h). The
// time from the key to Orca's answer is measured and printed (a test
// asserts no duration; every wait is for a state with a deadline).
// Mended faults: the Detail View was the toolkit's tree, whose every child
// (12,004 of this folder) Orca asked whether it showed before it said
// anything (14-26 s, no key answered meanwhile; at 250,000 files nothing
// at all), and "read the line" on a focused file read the heading row.
#include <gtest/gtest.h>

#include <signal.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/lamps_heard_by_orca.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/orca_reader.h"
#include "support/temp_files.h"
#include "support/x_focus.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

constexpr int kFiles = 3000;

std::string fileName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "lamp-%04d.txt", i);
    return name;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Whether a line holds the word (a file's name is one word).
bool says(const std::string& line, const std::string& word) {
    const std::vector<std::string> all = words(line);
    return std::find(all.begin(), all.end(), word) != all.end();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : " ") + l;
    return out;
}

class FileViewsHeardByOrca : public LampsHeardByOrca {};

TEST_F(FileViewsHeardByOrca, FlatReviewReadsTheLineOfTheFocusedFileInEachViewOfAFolderOf3000Files) {
    for (int i = 0; i < kFiles; ++i) ASSERT_TRUE(writeFile(folder / fileName(i), ""));
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> lamps = openCrisLamps(*app);
    ASSERT_TRUE(lamps);
    const std::optional<AtspiObject> load =
        client.waitForObject(client.windowOf(*lamps), QStringLiteral("push button"), QStringLiteral("Load..."));
    ASSERT_TRUE(load);
    (void)client.press(*load, 200ms);
    const std::optional<AtspiObject> first = shownFilesView(client, *app);
    ASSERT_TRUE(first) << "no Open dialog showing its files";
    const std::string title = client.name(client.windowOf(*first)).toStdString();
    const auto focusOn = [&](const AtspiObject& o) {
        return client.call(o, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus")).type() ==
                   QDBusMessage::ReplyMessage &&
               client.waitFor([&] { return (client.states(o) & kFocused) != 0; }, 60s);
    };
    const auto tableInt = [&](const AtspiObject& t, const char* what) {
        return client.property(t, QStringLiteral("org.a11y.atspi.Table"), QLatin1String(what)).toInt();
    };
    const auto current = [&](const AtspiObject& files) {
        return client
            .name(AtspiClient::reference(
                client.call(files, QStringLiteral("org.a11y.atspi.Selection"), QStringLiteral("GetSelectedChild"), {0})))
            .toStdString();
    };
    struct View {
        const char* button;
        int columns;
    };
    for (const View view : {View{"Detail View", 4}, View{"List View", 1}}) {
        SCOPED_TRACE(view.button);
        const std::optional<AtspiObject> shown = shownFilesView(client, *app);
        ASSERT_TRUE(shown) << "the Open dialog went";
        const AtspiObject dialog = client.windowOf(*shown);
        const std::vector<AtspiObject> buttons = client.find(
            dialog, [&](const AtspiObject& o) { return client.name(o) == QLatin1String(view.button); },
            [&](const AtspiObject& o) { return client.name(o) != QLatin1String("Files"); });
        ASSERT_FALSE(buttons.empty()) << "no " << view.button << " button";
        ASSERT_TRUE(client.press(buttons.front()));
        std::optional<AtspiObject> files;
        ASSERT_TRUE(client.waitFor(
            [&] {
                files = shownFilesView(client, *app);
                return files && tableInt(*files, "NColumns") == view.columns && tableInt(*files, "NRows") == kFiles;
            },
            60s))
            << "the view never showed the folder's files";
        // The keys on the files, Down to a file, Orca's focus there.
        ASSERT_TRUE(focusOn(*files)) << "the files never took the keys";
        ASSERT_TRUE(client.waitFor([&] { return focusedWindowTitle(desktop.display()) == title; }, 60s));
        const std::string before = current(*files);
        const std::size_t since = orca->log().size();
        ASSERT_TRUE(pressOnDesktop(desktop.display(), "Down"));
        ASSERT_TRUE(client.waitFor([&] { return !current(*files).empty() && current(*files) != before; }, 60s))
            << "Down chose no file";
        const std::string on = current(*files);
        ASSERT_TRUE(orca->waitForFocus([&](const std::string& f) { return f.find(on) != std::string::npos; }, 120s, since))
            << "Orca's focus never came to " << on << ": " << orcaFocus(orca->log());
        const char* const key = "KP_Up";
        const auto start = std::chrono::steady_clock::now();
        const OrcaKeyPress press = orca->press(key, 120s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::printf("%s, %s: Orca answered in %lld ms: %s\n", view.button, key, (long long)took.count(),
                    joined(press.said).c_str());
        ASSERT_TRUE(press.handled) << "Orca never handled the key";
        EXPECT_TRUE(press.command) << "not taken as Orca's command, saying " << joined(press.said);
        EXPECT_EQ(current(*files), on) << "Orca's key reached the program too";
        const std::string said = joined(press.said);
        EXPECT_TRUE(says(said, on)) << "the focused file not said: " << said;
        EXPECT_FALSE(says(said, fileName(kFiles - 1))) << "a file out of view said: " << said;
        if (view.columns > 1) {
            EXPECT_FALSE(says(said, "Modified")) << "the heading row read for a focused file: " << said;
        }
    }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
