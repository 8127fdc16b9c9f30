// The rows of CRI's lamp list that a screen reader's flat review reads,
// asked on the real accessibility bus as Orca 43 asks them (support/
// reader_rows.h: three points at the list's left edge, a cell's row by its
// index in the table, whether its cells are showing), after a load of 12
// lamps and then one of 50,000 more through the Open dialog: the list then
// shows its last lamps, the last one its bottom row, and the focus (the
// Selection's first cell) is on it. The rows read are those the list shows,
// from its top row (cut or whole) to its bottom row, each once, the focused
// one among them; no point asked is answered with no child (which sends
// Orca through every child of the list). The rows shown are found from the
// cells' extents on the screen, below the heading and above the bottom
// edge, not from their states.
// Mended fault: the list's bottom edge named its bottom row, which Orca
// reads up to and not including, so that the last lamp was never read and,
// with the focus on it, flat review read the menu bar.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusMessage>
#include <QRect>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/reader_rows.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

// The roles whose row Orca asks for.
constexpr unsigned kTableCell = 56, kTableColumnHeader = 57, kColumnHeader = 10;

class LoadRowsReadOnBus : public LampsOnBus {
protected:
    QRect extents(const AtspiObject& o) { return client.extents(o); }
    // What Orca asks of the list, on the bus.
    ReaderAsks<AtspiObject> asks(const AtspiObject& table) {
        ReaderAsks<AtspiObject> ask;
        ask.box = extents(table);
        ask.rowCount = tableInt(table, "NRows");
        ask.at = [this, table](QPoint p) -> std::optional<AtspiObject> {
            const QList<QVariant> point{p.x(), p.y(), 0u};
            const AtspiObject child = AtspiClient::reference(client.call(
                table, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetAccessibleAtPoint"), point));
            return child.isNull() ? std::nullopt : std::optional(child);
        };
        // Orca's coordinatesForCell: a cell or heading's row from its index
        // in the table (the bridge offers no TableCell); anything else none.
        ask.rowOf = [this, table](const AtspiObject& child) {
            const unsigned role = client.role(child);
            if (role != kTableCell && role != kTableColumnHeader && role != kColumnHeader) return -1;
            const QDBusMessage index =
                client.call(child, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetIndexInParent"));
            if (index.arguments().isEmpty()) return -1;
            const QDBusMessage row = client.call(table, QStringLiteral("org.a11y.atspi.Table"),
                                                 QStringLiteral("GetRowAtIndex"), {index.arguments().first().toInt()});
            return row.arguments().isEmpty() ? -1 : row.arguments().first().toInt();
        };
        ask.height = [this](const AtspiObject& child) { return extents(child).height(); };
        const int columns = tableInt(table, "NColumns");
        ask.showing = [this, table, columns](int row) {
            for (int c = 0; c < columns; ++c)
                if (const std::uint64_t s = client.states(cellAt(table, row, c)); (s & kShowing) && (s & kVisible))
                    return true;
            return false;
        };
        return ask;
    }
};

TEST_F(LoadRowsReadOnBus, AReaderReadsTheRowsInViewToTheBottomRowAfterLoadsOf12And50000Lamps) {
    ASSERT_TRUE(writeLampsFile(folder / "twelve.txt", 12));
    ASSERT_TRUE(writeLampsFile(folder / "many.txt", 50000));
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> lamps = openCrisLamps(*app);
    ASSERT_TRUE(lamps);
    ASSERT_TRUE(client.listen({QStringLiteral("window:")}, *app));  // the Open dialog's closing
    for (const auto& [file, rows] : {std::pair{"twelve.txt", 12}, std::pair{"many.txt", 50012}}) {
        SCOPED_TRACE(file);
        std::string why = openByDialog(client, *app, QString::fromLatin1(file));
        ASSERT_TRUE(why.empty()) << why;
        // The load done: every lamp listed, the last one shown.
        const std::vector<int> shown = rowsShownOnceAllCame(*lamps, rows);
        ASSERT_FALSE(shown.empty()) << "the lamps never all came, or the last never showed";
        ASSERT_GE(shown.size(), 3u) << "the list shows too few rows";
        const ReaderRows read = readerRows(asks(*lamps));
        EXPECT_EQ(read.rows, shown) << "rows read of " << rows;
        EXPECT_EQ(read.walks, 0) << "a point named no child: the reader goes through every child";
        // The focus: the Selection's first cell, the last lamp's.
        const AtspiObject focused = AtspiClient::reference(client.call(
            *lamps, QStringLiteral("org.a11y.atspi.Selection"), QStringLiteral("GetSelectedChild"), {0}));
        ASSERT_FALSE(focused.isNull());
        EXPECT_EQ(asks(*lamps).rowOf(focused), rows - 1) << "the focus is not on the bottom row";
    }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
