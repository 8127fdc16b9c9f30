// The Open dialog's Detail View with a column hidden and another moved, as
// a screen reader reads it over the real accessibility bus: the program on
// a desktop of its own (support/lamps_on_bus.h), its file dialogs left with
// Size hidden and Date Modified before Type (support/detail_columns_home.h),
// CRI's "Load...". The table tells what the screen shows: three columns,
// their headings in the order drawn, each cell of a row in its column under
// its heading and at its point, the children and their indices in that
// layout, no cell at a fourth column nor any of the hidden sizes; and the
// keys' move to a file is told as the focus on that file's name, and its
// row's cells as shown are the selection.
// Beside the toolkit's own dialog in the same state (its QFileDialog on its
// widgets, run on the same desktop: the oracle), a reader's points along a
// row find the same cells in the same order. Changed on purpose: the
// toolkit's table tells the model's four columns, its hidden Size among
// them (not showing), in the model's order.
// Mended fault: the table told the model's four columns in the model's
// order (Size among them, a reader's row "name, type, date" where the
// screen shows "name, date, type"), and the view's focus event named
// another cell of the row than the one the keys were on.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusMessage>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "support/atspi_bus.h"
#include "platform/program_on_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/detail_columns_home.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/spawn_child.h"
#include "support/temp_files.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;
using namespace std::chrono_literals;

namespace {

// A cell's role as the bus names it: the program's table's, the toolkit's
// tree's "tree item".
bool isCell(const QString& role) { return role == QLatin1String("cell") || role == QLatin1String("tree item"); }

class FileDetailColumnsOnBus : public LampsOnBus {
protected:
    void SetUp() override {
        LampsOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(keepDetailColumnsMoved(home.path(), folder));
    }
    QDBusMessage table(const AtspiObject& t, const char* member, const QVariantList& args) {
        return client.call(t, QStringLiteral("org.a11y.atspi.Table"), QLatin1String(member), args);
    }
    int tableNumber(const AtspiObject& t, const char* member, const QVariantList& args) {
        const QDBusMessage reply = table(t, member, args);
        return reply.arguments().isEmpty() ? -2 : reply.arguments().first().toInt();
    }
    AtspiObject childAt(const AtspiObject& o, int i) {
        return AtspiClient::reference(
            client.call(o, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildAtIndex"), {i}));
    }
    // CRI's Open dialog (the program's application into `app`), once its
    // Detail View lists the three files (into `files`).
    void openWithFiles(ProbeRun& program, AtspiObject& app, std::optional<AtspiObject>& files) {
        files = openCrisLoadDialog(program, app);
        ASSERT_TRUE(files) << "no Open dialog showing its files";
        ASSERT_TRUE(client.waitFor([&] { return tableInt(*files, "NRows") == 3; }, 60s)) << "the three files never came";
    }
    AtspiObject atPoint(const AtspiObject& o, QPoint p) {
        return AtspiClient::reference(client.call(o, QStringLiteral("org.a11y.atspi.Component"),
                                                  QStringLiteral("GetAccessibleAtPoint"), {p.x(), p.y(), 0u}));
    }
};

TEST_F(FileDetailColumnsOnBus, OnlyTheShownColumnsAreToldInTheirOrderOnTheScreen) {
    SKIP_UNLESS_XDOTOOL();
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    AtspiObject app;
    std::optional<AtspiObject> files;
    ASSERT_NO_FATAL_FAILURE(openWithFiles(program, app, files));
    const QStringList headings = detailColumnsShown();
    ASSERT_EQ(tableInt(*files, "NColumns"), 3) << "the hidden Size told as a column";
    EXPECT_EQ(client.property(*files, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("ChildCount")).toInt(),
              4 * 4)
        << "a corner and a row heading before each row, the heading row first";
    QRect left;  // the heading before
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(headings[column].toStdString());
        const AtspiObject heading = AtspiClient::reference(table(*files, "GetColumnHeader", {column}));
        EXPECT_EQ(client.name(heading), headings[column]);
        EXPECT_EQ(table(*files, "GetColumnDescription", {column}).arguments().value(0).toString(), headings[column]);
        EXPECT_EQ(childAt(*files, column + 1), heading) << "the heading row's child";
        const QRect drawn = client.extents(heading);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_GT(drawn.left(), left.right()) << "not right of the heading before";
        EXPECT_EQ(atPoint(*files, drawn.center()), heading) << "another heading at its point";
        left = drawn;
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            const AtspiObject cell = cellAt(*files, row, column);
            ASSERT_FALSE(cell.isNull());
            const QString name = client.name(cell);
            EXPECT_FALSE(name.contains(QLatin1String("bytes"))) << "a hidden size told: " << name.toStdString();
            if (column == 0) {
                EXPECT_EQ(name, detailFileOfRow(row));
            } else if (column == 1) {
                EXPECT_TRUE(name.contains(QLatin1String("Feb")) && name.contains(QLatin1String("2001")))
                    << "not the date: " << name.toStdString();
            } else {
                EXPECT_TRUE(!name.isEmpty() && !name.contains(QLatin1String("2001"))) << "not the type: " << name.toStdString();
            }
            const QRect at = client.extents(cell);
            EXPECT_EQ(at.left(), drawn.left()) << "not under its heading";
            EXPECT_EQ(at.width(), drawn.width()) << "not under its heading";
            EXPECT_EQ(atPoint(*files, at.center()), cell) << "another cell at its point";
            const int index = tableNumber(*files, "GetIndexAt", {row, column});
            EXPECT_EQ(childAt(*files, index), cell);
            EXPECT_EQ(tableNumber(*files, "GetColumnAtIndex", {index}), column);
            EXPECT_EQ(tableNumber(*files, "GetRowAtIndex", {index}), row);
        }
    }
    EXPECT_TRUE(cellAt(*files, 0, 3).isNull()) << "a cell told at a fourth column";

    // The keys on the files, Down: the focus told on the file's name.
    ASSERT_TRUE(client.listen({QStringLiteral("object:state-changed:")}, app));
    ASSERT_EQ(client.call(*files, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus")).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(client.waitFor([&] { return (client.states(*files) & kFocused) != 0; }, 60s)) << "the files took no keys";
    const auto current = [&] {
        return AtspiClient::reference(
            client.call(*files, QStringLiteral("org.a11y.atspi.Selection"), QStringLiteral("GetSelectedChild"), {0}));
    };
    const AtspiObject before = current();
    ASSERT_TRUE(client.caughtUp(app)) << "the program never answered";  // the focus's events before the key in
    client.clearEvents();
    ASSERT_TRUE(pressOnDesktop(desktop.display(), "Down"));
    AtspiObject on;
    ASSERT_TRUE(client.waitFor([&] {
        on = current();
        return !on.isNull() && on != before;
    }, 60s)) << "Down chose no file";
    ASSERT_TRUE(client.name(on).startsWith(QLatin1String("lamp-0"))) << client.name(on).toStdString();
    // The selection: the file's row, its cells as shown, its name first.
    const int row = detailFileOfRow(0) == client.name(on) ? 0 : detailFileOfRow(1) == client.name(on) ? 1 : 2;
    ASSERT_TRUE(client.waitFor([&] {
        return client.property(*files, QStringLiteral("org.a11y.atspi.Selection"), QStringLiteral("NSelectedChildren"))
                   .toInt() == 3;
    }, 30s)) << "not the three cells of the row shown";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(AtspiClient::reference(client.call(*files, QStringLiteral("org.a11y.atspi.Selection"),
                                                     QStringLiteral("GetSelectedChild"), {i})),
                  cellAt(*files, row, i))
            << "selected child " << i;
    EXPECT_TRUE(client.waitFor([&] {
        for (const AtspiEvent& e : client.events())
            if (e.kind == QLatin1String("object:state-changed:focused") && e.detail1 == 1 && e.source == on) return true;
        return false;
    }, 30s)) << "the focus never told on " << client.name(on).toStdString();
    for (const AtspiEvent& e : client.events()) {
        if (e.kind == QLatin1String("object:state-changed:focused") && e.detail1 == 1 &&
            isCell(client.roleName(e.source))) {
            EXPECT_EQ(e.source, on) << "the focus told on another cell: " << client.name(e.source).toStdString();
        }
    }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

// The names of the cells a reader finds at the points along a row of the
// table, left to right, each once (the toolkit's table gives a new object
// at each request: cells told apart by their names, which differ).
QStringList foundAlong(AtspiClient& client, const AtspiObject& table, const AtspiObject& first) {
    const QRect box = client.extents(table);
    const int y = client.extents(first).center().y();
    QStringList names;
    for (int x = box.left() + 2; x < box.right() - 2; x += 3) {
        const AtspiObject at = AtspiClient::reference(client.call(
            table, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetAccessibleAtPoint"), {x, y, 0u}));
        if (at.isNull()) continue;
        if (!isCell(client.roleName(at))) continue;
        if (const QString name = client.name(at); names.isEmpty() || names.back() != name) names << name;
    }
    return names;
}

TEST_F(FileDetailColumnsOnBus, AlongARowAReaderFindsTheCellsTheToolkitsDialogGivesInTheSameState) {
    // The toolkit's dialog on the desktop, in the folder, its columns so.
    const TempDir toolkitHome;
    const pid_t toolkit =
        spawnChild({VELQUOR_TOOLKIT_FILE_DIALOG_PROBE, folder.string(), "--hide-size-date-before-type"},
                   [&] {
                       std::vector<std::string> env = desktop.environment();
                       for (const std::string& e : {"DISPLAY=" + desktop.display(), std::string("QT_QPA_PLATFORM=xcb"),
                                                    "HOME=" + toolkitHome.path().string(),
                                                    "XDG_CONFIG_HOME=" + toolkitHome.path().string()})
                           env.push_back(e);
                       return env;
                   }());
    ASSERT_GT(toolkit, 0);
    // Ended before the program's dialog opens, and where the test stops before.
    struct Ends {
        pid_t pid;
        ~Ends() { end(); }
        void end() {
            if (pid <= 0) return;
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
    } toolkitEnds{toolkit};
    const auto endToolkit = [&] { toolkitEnds.end(); };
    std::array<QStringList, 2> found;
    {
        const std::optional<AtspiObject> app = client.application(QStringLiteral("ToolkitFileDialog"));
        ASSERT_TRUE(app) << "the toolkit's dialog never came on the bus";
        std::optional<AtspiObject> tree;
        ASSERT_TRUE(client.waitFor([&] {
            const std::vector<AtspiObject> trees = client.find(
                *app, [&](const AtspiObject& o) { return client.roleName(o) == QLatin1String("tree"); },
                [&](const AtspiObject& o) { return client.roleName(o) != QLatin1String("tree"); });
            if (!trees.empty()) tree = trees.front();
            return tree && tableInt(*tree, "NRows") == 3 && client.name(cellAt(*tree, 1, 0)) == detailFileOfRow(1) &&
                   !foundAlong(client, *tree, cellAt(*tree, 1, 0)).empty();
        }, 60s)) << "the toolkit's dialog never showed the folder's files: "
                 << (tree ? std::to_string(tableInt(*tree, "NRows")) + " rows, row 1 " +
                                client.name(cellAt(*tree, 1, 0)).toStdString() + ", found along it " +
                                foundAlong(client, *tree, cellAt(*tree, 1, 0)).join(QLatin1Char('|')).toStdString()
                          : std::string("no tree table among: ") + [&] {
                                std::string roles;
                                for (const AtspiObject& o : client.find(*app, [](const AtspiObject&) { return true; }))
                                    roles += client.roleName(o).toStdString() + ":" + client.name(o).toStdString() + ", ";
                                return roles;
                            }());
        // Its columns moved and hidden by then ("SHOWN"): the row read.
        ASSERT_TRUE(client.waitFor([&] { return foundAlong(client, *tree, cellAt(*tree, 1, 0)).size() == 3; }, 60s))
            << "the toolkit's row never showed three cells: "
            << foundAlong(client, *tree, cellAt(*tree, 1, 0)).join(QLatin1Char('|')).toStdString();
        found[0] = foundAlong(client, *tree, cellAt(*tree, 1, 0));
    }
    endToolkit();
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    AtspiObject app;
    std::optional<AtspiObject> files;
    ASSERT_NO_FATAL_FAILURE(openWithFiles(program, app, files));
    // Once its row is drawn (three cells found, or the time is up).
    (void)client.waitFor([&] { return (found[1] = foundAlong(client, *files, cellAt(*files, 1, 0))).size() >= 3; }, 60s);
    EXPECT_EQ(found[1].join(QLatin1Char('|')).toStdString(), found[0].join(QLatin1Char('|')).toStdString())
        << "the program's dialog's row, then the toolkit's";
    ASSERT_EQ(found[1].size(), 3);
    // The program's table holds them at its columns, in that order.
    for (int column = 0; column < 3; ++column) EXPECT_EQ(client.name(cellAt(*files, 1, column)), found[1][column]);
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
