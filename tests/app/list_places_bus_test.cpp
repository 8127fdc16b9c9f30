// What a reader asks of places in CRI's list of lamps on the real
// accessibility bus, with no lamps and with some: a point on the list's
// drawn heading (each heading, its corner, the frame above it) names the
// heading drawn there, and each column's heading is its own; a Table
// request for a place where there is no cell (before the first row or
// column, at the count, far past it) answers that there is none, as one
// for a place past the end of a list does.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusMessage>
#include <QRect>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/atspi_bus.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"

using namespace TestSupport;

namespace {

const QString kTable = QStringLiteral("org.a11y.atspi.Table");

class ListPlacesOnBus : public LampsOnBus {
protected:
    // What a point on the screen names in the list.
    AtspiObject at(const AtspiObject& list, QPoint p) {
        return AtspiClient::reference(client.call(list, QStringLiteral("org.a11y.atspi.Component"),
                                                  QStringLiteral("GetAccessibleAtPoint"), {p.x(), p.y(), 0u}));
    }
};

// Mended faults: with no lamps, every point on the drawn heading (its
// headings, its corner, the frame above it) and GetColumnHeader named
// nothing, the heading found only through a cell of the first row; GetAccessibleAt where there
// is no cell, and a row or column asked of the list's corner, answered
// "UnknownObject: No such object path" naming the list itself, with no
// lamps or with some.
TEST_F(ListPlacesOnBus, PointsOnTheHeadingNameItAndPlacesWithNoCellNameNoneWithNoRowsOrSome) {
    ASSERT_TRUE(writeLampsFile(folder / "twelve.txt", 12));
    std::unique_ptr<ProbeRun> program;
    AtspiObject app;
    const std::optional<AtspiObject> lamps = startAndOpenCrisLamps(program, app);
    ASSERT_TRUE(lamps);
    ASSERT_EQ(tableInt(*lamps, "NRows"), 0) << "CRI opened with lamps";
    const int columns = tableInt(*lamps, "NColumns");
    ASSERT_GT(columns, 0);

    const auto check = [&](int rows) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        // Each heading drawn, at its middle, its top and bottom edges and
        // on the frame above it; the list's corner and the heading's name
        // the first heading; the list's empty part below the heading where no row is.
        std::vector<AtspiObject> headings;
        for (const AtspiObject& c : client.children(*lamps))
            if (client.roleName(c) == QLatin1String("column header")) headings.push_back(c);
        ASSERT_EQ(int(headings.size()), columns);
        const QRect box = client.extents(*lamps);
        for (const AtspiObject& heading : headings) {
            const QRect r = client.extents(heading);
            ASSERT_FALSE(r.isEmpty()) << client.name(heading).toStdString();
            for (const QPoint p : {r.center(), QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()),
                                   QPoint(r.center().x(), box.top())})
                EXPECT_EQ(at(*lamps, p).text(), heading.text()) << "the heading \"" << client.name(heading).toStdString() << "\" at "
                                                  << p.x() << "," << p.y();
        }
        // Each heading as its column's, none for a column the list has not.
        for (int c = -1; c <= columns; ++c) {
            const AtspiObject named = AtspiClient::reference(client.call(*lamps, kTable, QStringLiteral("GetColumnHeader"), {c}));
            if (c >= 0 && c < columns) {
                EXPECT_EQ(named.text(), headings[std::size_t(c)].text()) << "GetColumnHeader(" << c << ")";
            } else {
                EXPECT_TRUE(named.isNull()) << "GetColumnHeader(" << c << ")";
            }
        }
        for (const QPoint p : {box.topLeft(), client.extents(headings.front()).topLeft()})
            EXPECT_EQ(at(*lamps, p).text(), headings.front().text()) << "the corner at " << p.x() << "," << p.y();
        if (rows == 0) {  // the list's empty part: no cell, and some object (none sends a reader through every child)
            const AtspiObject empty = at(*lamps, box.center());
            EXPECT_FALSE(empty.isNull()) << "below the heading, where no row is";
            EXPECT_NE(empty.text(), lamps->text()) << "the list itself, below the heading";
            EXPECT_EQ(client.roleName(empty), QStringLiteral("filler")) << "below the heading, where no row is";
        }
        // No cell before the first row or column, at the count or far past
        // it: no object, and no index; the corner in no row or column.
        struct Place {
            int row, column;
        };
        for (const Place p : {Place{-1, 0}, Place{rows, 0}, Place{INT_MAX, 0}, Place{0, -1}, Place{0, columns},
                              Place{-1, -1}}) {
            const std::string where = "(" + std::to_string(p.row) + ", " + std::to_string(p.column) + ")";
            const QDBusMessage cell = client.call(*lamps, kTable, QStringLiteral("GetAccessibleAt"), {p.row, p.column});
            EXPECT_EQ(cell.type(), QDBusMessage::ReplyMessage)
                << "GetAccessibleAt" << where << ": " << cell.errorName().toStdString() << " "
                << cell.errorMessage().toStdString();
            EXPECT_TRUE(AtspiClient::reference(cell).isNull()) << "GetAccessibleAt" << where;
            const QDBusMessage index = client.call(*lamps, kTable, QStringLiteral("GetIndexAt"), {p.row, p.column});
            EXPECT_EQ(index.arguments().value(0, 0).toInt(), -1) << "GetIndexAt" << where;
        }
        for (const char* member : {"GetRowAtIndex", "GetColumnAtIndex"}) {
            const QDBusMessage corner = client.call(*lamps, kTable, QLatin1String(member), {0});
            EXPECT_EQ(corner.type(), QDBusMessage::ReplyMessage)
                << member << " of the corner: " << corner.errorName().toStdString();
            EXPECT_EQ(corner.arguments().value(0, 0).toInt(), -1) << member << " of the corner";
        }
        if (rows > 0) {
            EXPECT_FALSE(cellAt(*lamps, 0, 0).isNull()) << "no first cell";
            EXPECT_FALSE(cellAt(*lamps, rows - 1, columns - 1).isNull()) << "no last cell";
        }
    };
    ASSERT_NO_FATAL_FAILURE(check(0));

    ASSERT_TRUE(client.listen({QStringLiteral("window:")}, app));  // the Open dialog's closing
    const std::string why = openByDialog(client, app, QStringLiteral("twelve.txt"));
    ASSERT_TRUE(why.empty()) << why;
    ASSERT_TRUE(client.waitFor([&] { return tableInt(*lamps, "NRows") == 12; }, 120s)) << "the lamps never came";
    ASSERT_NO_FATAL_FAILURE(check(12));
    EXPECT_EQ(client.name(app), QStringLiteral("Velquor")) << "the program no longer answers";
    program->kill(SIGTERM);
    EXPECT_TRUE(program->end(60s));
}

}  // namespace
