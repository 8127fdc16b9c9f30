// What the screen reader Orca itself says as a file dialog opens
// (support/orca_reader.h: Orca 43 on the test's desktop), as a blind person
// meets it: CRI > Load..., the Open dialog said by its name and then the
// box that has the keys, by its label. Orca says a window's labels that
// label nothing with the window's name (its "unrelated labels": a label of
// three words or more, shown, with no relation), so each label of the
// dialog is the label of its control on the bus, and the control labelled
// by it.
// The name typed there completes in a list that leaves the keys with the
// box; each row Down and Up step onto is said as they reach it, as the
// toolkit's completer had it: the list's row is the focus the reader
// follows, the box keeping the keys.
// Mended faults: the kit's labels held no label-for relation to their
// buddies, and Orca opened every file dialog with "Open dialog Files of
// type:" (the two labels of fewer words were left out by Orca's own rule);
// the rows of the completions were never told as the keys stepped onto
// them, and Orca said only the box's new text on the first step, nothing
// on the others.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/lamps_heard_by_orca.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/orca_reader.h"
#include "support/temp_files.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

constexpr unsigned kLabelFor = 1, kLabelledBy = 2;           // ATSPI_RELATION_LABEL_FOR, _LABELLED_BY

// An object's relations on the bus (GetRelationSet, a(ua(so))): each kind
// with its targets.
std::vector<std::pair<unsigned, AtspiObject>> relationsOf(AtspiClient& client, const AtspiObject& o) {
    std::vector<std::pair<unsigned, AtspiObject>> out;
    const QDBusMessage reply = client.call(o, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRelationSet"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return out;
    const QDBusArgument set = reply.arguments().first().value<QDBusArgument>();
    set.beginArray();
    while (!set.atEnd()) {
        unsigned kind = 0;
        set.beginStructure();
        set >> kind;
        set.beginArray();
        while (!set.atEnd()) {
            AtspiObject target;
            QDBusObjectPath path;
            set.beginStructure();
            set >> target.service >> path;
            set.endStructure();
            target.path = path.path();
            out.emplace_back(kind, target);
        }
        set.endArray();
        set.endStructure();
    }
    set.endArray();
    return out;
}

bool relates(const std::vector<std::pair<unsigned, AtspiObject>>& relations, unsigned kind, const AtspiObject& to) {
    for (const auto& [k, target] : relations)
        if (k == kind && target == to) return true;
    return false;
}

class FileDialogHeardByOrca : public LampsHeardByOrca {};

TEST_F(FileDialogHeardByOrca, TheOpenDialogOpensSayingItsNameAndTheBoxWithTheKeysAndNoneOfItsLabelsBeside) {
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
    const std::size_t since = orca->log().size();
    (void)client.press(*load, 200ms);
    const std::optional<AtspiObject> files = shownFilesView(client, *app);
    ASSERT_TRUE(files) << "no Open dialog showing its files";
    const AtspiObject dialog = client.windowOf(*files);
    const std::string title = client.name(dialog).toStdString();
    ASSERT_FALSE(title.empty());

    // On the bus: each label shown labels a control that names it back.
    const std::vector<AtspiObject> labels = client.find(dialog, [&](const AtspiObject& o) {
        return client.roleName(o) == QLatin1String("label") && (client.states(o) & kShowing);
    });
    std::vector<std::string> captions;
    for (const AtspiObject& label : labels) captions.push_back(client.name(label).toStdString());
    for (const char* caption : {"Look in:", "File name:", "Files of type:"})
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << "no label " << caption;
    for (const AtspiObject& label : labels) {
        const std::string caption = client.name(label).toStdString();
        SCOPED_TRACE(caption);
        int labelled = 0;
        for (const auto& [kind, control] : relationsOf(client, label)) {
            if (kind != kLabelFor) continue;
            ++labelled;
            EXPECT_TRUE(relates(relationsOf(client, control), kLabelledBy, label))
                << client.name(control).toStdString() << " is not labelled by the label that labels it";
        }
        EXPECT_EQ(labelled, 1) << "a label that labels no control is said with the dialog's name";
    }

    // Orca: the dialog by its name, then the box with the keys; no label.
    ASSERT_TRUE(orca->waitForFocus([](const std::string& f) { return f.find("File name") != std::string::npos; }, 120s,
                                   since))
        << "Orca's focus never came to the name box: " << orcaFocus(orca->log());
    const std::string dialogSaid = title + " dialog";
    std::vector<std::string> said;
    ASSERT_TRUE(client.waitFor(
        [&] {
            said = orcaUtterances(std::string_view(orca->log()).substr(since));
            for (const std::string& s : said)
                if (s.rfind(dialogSaid, 0) == 0) return true;
            return false;
        },
        60s))
        << "Orca never said the dialog";
    std::string all;
    for (const std::string& s : said) all += "[" + s + "] ";
    for (const std::string& s : said) {
        if (s.rfind(dialogSaid, 0) == 0) {
            EXPECT_TRUE(s == dialogSaid || s == dialogSaid + ".") << "the dialog said with more than its name: " << all;
        }
        EXPECT_EQ(s.find("Files of type"), std::string::npos) << "the type's label said as the dialog opened: " << all;
    }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

TEST_F(FileDialogHeardByOrca, EachCompletionTheArrowsStepOntoIsSaidAsTheFocusWhileTheNameBoxKeepsTheKeys) {
    for (const char* name : {"lamp-01.txt", "lamp-02.txt", "lamp-03.txt", "lamp-04.txt"})
        ASSERT_TRUE(writeFile(folder / name, ""));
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
    const std::optional<AtspiObject> files = shownFilesView(client, *app);
    ASSERT_TRUE(files) << "no Open dialog showing its files";
    const AtspiObject dialog = client.windowOf(*files);
    const std::optional<AtspiObject> box = client.waitForObject(dialog, QStringLiteral("text"), QStringLiteral("File name"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(client.waitFor([&] { return (client.states(*box) & kFocused) != 0; }, 60s)) << "the name box has no keys";
    ASSERT_TRUE(orca->waitForFocus([](const std::string& f) { return f.find("File name") != std::string::npos; }, 120s))
        << "Orca's focus never came to the name box: " << orcaFocus(orca->log());
    const auto boxText = [&] {
        return client.call(*box, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1})
            .arguments()
            .value(0)
            .toString()
            .toStdString();
    };
    ASSERT_TRUE(typeOnDesktop(desktop.display(), "lamp-0", 30));
    std::optional<AtspiObject> list;
    ASSERT_TRUE(client.waitFor(
        [&] {
            list = client.waitForObject(*app, QStringLiteral("table"), QStringLiteral("Completions"), 1s);
            return boxText() == "lamp-0" && list && (client.states(*list) & kShowing) &&
                   tableInt(*list, "NRows") == 4;
        },
        60s))
        << "the completions never showed, the box holding " << boxText();
    struct Step {
        const char* key;
        const char* row;
    };
    for (const Step step : {Step{"Down", "lamp-01.txt"}, Step{"Down", "lamp-02.txt"}, Step{"Down", "lamp-03.txt"},
                            Step{"Up", "lamp-02.txt"}}) {
        SCOPED_TRACE(std::string(step.key) + " onto " + step.row);
        const std::size_t since = orca->log().size();
        ASSERT_TRUE(pressOnDesktop(desktop.display(), step.key));
        ASSERT_TRUE(client.waitFor([&] { return boxText() == step.row; }, 60s))
            << "the row never came into the box, which holds " << boxText();
        EXPECT_TRUE(orca->waitForFocus(
            [&](const std::string& f) { return f.find("table cell | " + std::string(step.row)) != std::string::npos; }, 60s,
            since))
            << "Orca's focus is " << orcaFocus(orca->log());
        std::vector<std::string> said;
        EXPECT_TRUE(client.waitFor(
            [&] {
                said = orcaUtterances(std::string_view(orca->log()).substr(since));
                for (const std::string& s : said)
                    if (s.rfind(step.row, 0) == 0) return true;
                return false;
            },
            60s))
            << "the row never said";
        EXPECT_TRUE((client.states(*box) & kFocused) != 0) << "the box lost the keys";
    }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
