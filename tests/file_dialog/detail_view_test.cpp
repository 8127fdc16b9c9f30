// The Detail View over the dialog's folder model: a click on a heading
// sorts through the model, both ways, its indicator shown; every row of one
// height, each name on one line; Size, Type and Date Modified whole at the
// font shown, bold too, with rows and without; a width the person drags
// kept.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>

#include "file_dialog/column_widths.h"
#include "file_dialog/one_line_name.h"
#include "file_dialog/view_cells.h"
#include "file_dialog/views_on_folder.h"

namespace {

using FileDialog::Column;
using FolderTest::FolderOnDisk;
using FolderTest::namesOf;
using FolderTest::ViewsOnFolder;
using FolderTest::waitFor;

// The cell's text as the view draws it.
struct DrawnText : FileDialog::ViewCells {
    QString of(const QModelIndex& index) const {
        QStyleOptionViewItem cell;
        initStyleOption(&cell, index);
        return cell.text;
    }
};

QPoint middleOf(const QHeaderView& heading, int column) {
    return {heading.sectionViewportPosition(column) + heading.sectionSize(column) / 2, heading.height() / 2};
}

TEST(DetailView, AClickOnAHeadingSortsByItsColumnThroughTheModelBothWaysWithTheIndicatorShown) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(dir.file(QStringLiteral("b.txt"), 300, 86400 * 10));
    ASSERT_TRUE(dir.file(QStringLiteral("a.pdf"), 100, 86400 * 30));
    ASSERT_TRUE(dir.file(QStringLiteral("c.csv"), 200, 86400 * 20));
    ViewsOnFolder v;
    ASSERT_TRUE(v.listFolder(dir.path(), 3));
    ASSERT_TRUE(v.show());
    QHeaderView* heading = v.detail->horizontalHeader();
    EXPECT_TRUE(heading->isSortIndicatorShown());
    EXPECT_EQ(namesOf(v.model), (QStringList{"a.pdf", "b.txt", "c.csv"}));
    struct Case {
        Column column;
        Qt::SortOrder order;
        QStringList names;
    };
    const Case cases[] = {
        {Column::Size, Qt::AscendingOrder, {"a.pdf", "c.csv", "b.txt"}},
        {Column::Size, Qt::DescendingOrder, {"b.txt", "c.csv", "a.pdf"}},
        {Column::Modified, Qt::AscendingOrder, {"b.txt", "c.csv", "a.pdf"}},
        {Column::Modified, Qt::DescendingOrder, {"a.pdf", "c.csv", "b.txt"}},
        {Column::Name, Qt::AscendingOrder, {"a.pdf", "b.txt", "c.csv"}},
        {Column::Name, Qt::DescendingOrder, {"c.csv", "b.txt", "a.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.column) << (c.order == Qt::AscendingOrder ? " up" : " down"));
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, middleOf(*heading, int(c.column)));
        EXPECT_EQ(v.model.sortColumn(), int(c.column)) << "the model was not asked";
        EXPECT_EQ(v.model.sortOrder(), c.order);
        EXPECT_EQ(heading->sortIndicatorSection(), int(c.column));
        EXPECT_EQ(heading->sortIndicatorOrder(), c.order);
        EXPECT_TRUE(waitFor([&] { return namesOf(v.model) == c.names; }, 20000)) << namesOf(v.model).join(", ").toStdString();
    }
}

TEST(DetailView, EveryRowIsOneLineOfOneHeightWhateverItsNameHolds) {
    struct Name {
        QString name, shown;
    };
    const Name names[] = {
        {QStringLiteral("a\nb.txt"), QStringLiteral("a⏎b.txt")},
        {QStringLiteral("c\r\nd"), QStringLiteral("c⏎⏎d")},
        {QStringLiteral("e\u2028f\u2029g\u0085h\vi\fj"), QStringLiteral("e⏎f⏎g⏎h⏎i⏎j")},
        {QStringLiteral("plain.txt"), QStringLiteral("plain.txt")},
    };
    for (const Name& n : names) EXPECT_EQ(FileDialog::oneLineName(n.name), n.shown);

    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (const Name& n : names) ASSERT_TRUE(dir.file(n.name));
    ViewsOnFolder v;
    ASSERT_TRUE(v.listFolder(dir.path(), 4));
    ASSERT_TRUE(v.show());
    DrawnText drawn;
    for (int row = 0; row < v.model.rowCount(); ++row) {
        const QModelIndex name = v.model.index(row, int(Column::Name));
        SCOPED_TRACE(name.data().toString().toStdString());
        EXPECT_FALSE(drawn.of(name).contains(QLatin1Char('\n'))) << "a second line drawn";
        EXPECT_EQ(drawn.of(name), FileDialog::oneLineName(name.data().toString()));
        EXPECT_EQ(v.detail->rowHeight(row), v.detail->rowHeightShown());
    }
    EXPECT_EQ(v.model.entryAt(0)->name, QStringLiteral("a\nb.txt")) << "the name itself stays the file's";
    // At a larger font every row is as tall as its text, still one line.
    const int before = v.detail->rowHeightShown();
    QFont large = v.detail->font();
    large.setPointSize(28);
    v.detail->setFont(large);
    EXPECT_GE(v.detail->rowHeightShown(), QFontMetrics(large).height());
    EXPECT_GT(v.detail->rowHeightShown(), before);
    for (int row = 0; row < v.model.rowCount(); ++row) EXPECT_EQ(v.detail->rowHeight(row), v.detail->rowHeightShown());
}

// The width a heading needs, drawn bold, with the sort indicator beside it.
int boldHeading(const QHeaderView& heading, int column) {
    QFont bold = heading.font();
    bold.setBold(true);
    const QString text = heading.model()->headerData(column, Qt::Horizontal).toString();
    return QFontMetrics(bold).horizontalAdvance(text) +
           heading.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &heading);
}

TEST(DetailView, SizeTypeAndDateAreWholeAtEachFontBoldTooWithRowsAndWithout) {
    FolderOnDisk empty, full;
    ASSERT_TRUE(empty.valid() && full.valid());
    ASSERT_TRUE(full.file(QStringLiteral("a.txt"), 5'000'000'000, 4'102'444'800));  // 2100
    ASSERT_TRUE(full.file(QStringLiteral("b.unknownkindofsuffix"), 999, 86400));
    ASSERT_TRUE(full.folder(QStringLiteral("sub")));
    for (const bool rows : {false, true})
        for (const int points : {9, 20, 28})
            for (const bool bold : {false, true}) {
                SCOPED_TRACE(testing::Message() << (rows ? "rows, " : "no rows, ") << points << " pt" << (bold ? " bold" : ""));
                ViewsOnFolder v;
                QFont font = v.window.font();
                font.setPointSize(points);
                font.setBold(bold);
                v.window.setFont(font);
                ASSERT_TRUE(v.listFolder(rows ? full.path() : empty.path(), rows ? 3 : 0));
                ASSERT_TRUE(v.show());
                const QHeaderView* heading = v.detail->horizontalHeader();
                const auto& cells = v.detail->cells();
                ASSERT_TRUE(waitFor([&] { return !rows || cells.work().drawn >= 12; }, 20000)) << "no row drawn";
                // What each drawn text needs in the view's font.
                const auto needs = [&](int row, Column column) {
                    QStyleOptionViewItem cell;
                    cell.initFrom(v.detail);
                    cell.font = v.detail->font();
                    cell.features |= QStyleOptionViewItem::HasDisplay;
                    cell.index = v.model.index(row, int(column));
                    cell.text = cell.index.data().toString();
                    return v.detail->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), v.detail).width();
                };
                const Column kept[] = {Column::Size, Column::Type, Column::Modified};
                const auto whole = [&] {
                    for (const Column column : kept)
                        for (int row = 0; row < v.model.rowCount(); ++row)
                            if (heading->sectionSize(int(column)) < needs(row, column)) return false;
                    return true;
                };
                (void)waitFor(whole, 5000);  // the widening comes after the paint
                for (const Column column : kept) {
                    SCOPED_TRACE(heading->model()->headerData(int(column), Qt::Horizontal).toString().toStdString());
                    EXPECT_GE(heading->sectionSize(int(column)), boldHeading(*heading, int(column))) << "the heading cut";
                    for (int row = 0; row < v.model.rowCount(); ++row)
                        EXPECT_GE(heading->sectionSize(int(column)), needs(row, column))
                            << v.model.index(row, int(column)).data().toString().toStdString() << " cut";
                }
                EXPECT_GE(heading->sectionSize(int(Column::Name)), v.detail->columnWidths().needed(int(Column::Name)));
            }
}

TEST(DetailView, AWidthThePersonDragsIsKeptAsTheFontChanges) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(dir.file(QStringLiteral("a.txt"), 10));
    ViewsOnFolder v;
    ASSERT_TRUE(v.listFolder(dir.path(), 1));
    ASSERT_TRUE(v.show());
    QHeaderView* heading = v.detail->horizontalHeader();
    QWidget* port = heading->viewport();
    const int type = int(Column::Type);
    const int before = heading->sectionSize(type);
    // The right edge of Type held and dragged 60 pixels on.
    const QPoint edge(heading->sectionViewportPosition(type) + before - 1, heading->height() / 2);
    const auto send = [&](QEvent::Type kind, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(kind, at, port->mapToGlobal(at), kind == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    };
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    send(QEvent::MouseMove, edge + QPoint(30, 0), Qt::LeftButton);
    send(QEvent::MouseMove, edge + QPoint(60, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, edge + QPoint(60, 0), Qt::NoButton);
    const int dragged = heading->sectionSize(type);
    ASSERT_GT(dragged, before) << "the drag moved no edge: the test shows nothing";
    EXPECT_TRUE(v.detail->columnWidths().personSized(type));
    EXPECT_FALSE(v.detail->columnWidths().personSized(int(Column::Size)));
    for (const int points : {28, 9}) {
        QFont font = v.detail->font();
        font.setPointSize(points);
        v.detail->setFont(font);
        v.window.resize(v.window.size() + QSize(40, 0));
        EXPECT_TRUE(waitFor([&] { return v.detail->columnWidths().needed(int(Column::Size)) <= heading->sectionSize(int(Column::Size)); }));
        EXPECT_EQ(heading->sectionSize(type), dragged) << points << " pt";
    }
}

}  // namespace
