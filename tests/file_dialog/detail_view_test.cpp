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
#include <QAbstractButton>
#include <QFileDialog>
#include <QMap>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "file_dialog/column_widths.h"
#include "file_dialog/one_line_name.h"
#include "file_dialog/view_cells.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/drawn_names.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/views_on_folder.h"
#include "support/screen_set_to.h"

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



// The names a person met cut at their end, alike there, and one wider than
// any screen shows.
const QStringList kLongNames = {
    "ColorChecker_measurement_2024-12-01_booth1_M0_a.txt", "ColorChecker_measurement_2024-12-02_booth2_M1_b.txt",
    "ColorChecker_measurement_2024-12-03_booth3_M2_a.txt", "measurement_2024_booth_a.txt",
    "measurement_2024_booth_b.txt", "measurement_2024_booth_c.txt",
    "ColorChecker_" + QString(200, QLatin1Char('m')) + "_booth3_M2_c.txt"};

// What the Detail View (or the toolkit's) draws of each name, by name.
QMap<QString, QString> drawnNames(const QAbstractItemView& view) {
    QMap<QString, QString> shown;
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = model.index(row, 0, view.rootIndex());
        shown[index.data().toString()] = FolderTest::drawnName(view, index);
    }
    return shown;
}

TEST(DetailView, LongNamesAreCutInTheirMiddleToldApartAndNameHasItsRoomBeforeTheOthersAsInTheToolkitsDialog) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (const QString& name : kLongNames) ASSERT_TRUE(dir.file(name, 2048, 86400 * 400));
    struct Case {
        int points;
        QSize screen;
    };
    for (const Case c : {Case{12, {1280, 720}}, Case{20, {1024, 768}}, Case{28, {1024, 768}}}) {
        SCOPED_TRACE(testing::Message() << c.points << " pt on " << c.screen.width() << "x" << c.screen.height());
        TestSupport::ScreenSetTo screen;
        screen.set(c.screen);
        QFont font = QApplication::font();
        font.setPointSize(c.points);
        FileDialog::Setup setup;
        setup.title = QStringLiteral("Load");
        setup.folder = dir.path();
        FileDialog::Dialog d(setup);
        d.setFont(font);
        d.show();
        ASSERT_TRUE(FolderTest::listedAt(d, dir.path()));
        d.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"))->click();
        auto* detail = d.findChild<FileDialog::DetailView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(detail && detail->isVisible());
        const QHeaderView& heading = *detail->horizontalHeader();
        // Each name whole where the view is as wide as it needs, else cut in
        // its middle; every one told apart.
        const auto needs = [&](const QString& name) {
            for (int r = 0; r < d.model().rowCount(); ++r)
                if (d.model().index(r, 0).data().toString() == name)
                    return detail->itemDelegate()->sizeHint(FolderTest::cellAsDrawn(*detail, d.model().index(r, 0)), d.model().index(r, 0)).width();
            return 0;
        };
        QMap<QString, QString> shown;
        const auto rightlyShown = [&] {
            shown = drawnNames(*detail);
            if (QSet<QString>(shown.begin(), shown.end()).size() != kLongNames.size()) return false;
            for (auto it = shown.begin(); it != shown.end(); ++it) {
                const bool fits = needs(it.key()) <= detail->viewport()->width();
                if (fits ? it.value() != it.key() : !FolderTest::cutInItsMiddle(it.value(), it.key())) return false;
            }
            return true;
        };
        const auto described = [&] {
            QStringList out;
            for (auto it = shown.begin(); it != shown.end(); ++it) out << it.key() + " as \"" + it.value() + '"';
            return (out.join(", ") + QStringLiteral(" with Name %1 px of %2").arg(heading.sectionSize(0)).arg(detail->viewport()->width())).toStdString();
        };
        EXPECT_TRUE(waitFor(rightlyShown, 10000)) << described();
        EXPECT_TRUE(FolderTest::cutInItsMiddle(shown.value(kLongNames.last()), kLongNames.last())) << described();
        // Name first, the others to its right, reached by the keys: Right
        // to Date Modified scrolls it into view, Home back.
        EXPECT_EQ(heading.visualIndex(0), 0);
        EXPECT_EQ(heading.sectionPosition(int(Column::Size)), heading.sectionSize(0));
        detail->setFocus();
        detail->setCurrentIndex(d.model().index(0, 0));
        for (int i = 0; i < 3; ++i) FolderTest::key(*detail, Qt::Key_Right);
        EXPECT_EQ(detail->currentIndex().column(), int(Column::Modified));
        const auto inView = [&](Column column) {
            const int at = heading.sectionViewportPosition(int(column));
            return at >= 0 && at + heading.sectionSize(int(column)) <= detail->viewport()->width();
        };
        EXPECT_TRUE(waitFor([&] { return inView(Column::Modified); }, 5000)) << "Date Modified out of view";
        for (int i = 0; i < 3; ++i) FolderTest::key(*detail, Qt::Key_Left);
        EXPECT_TRUE(waitFor([&] { return heading.sectionViewportPosition(0) == 0; }, 5000)) << "Name not scrolled back to";
        // By the mouse: the scroll bar's page clicked to its end, then its
        // arrow. A column's texts are measured as they are drawn, so the
        // bar's end may move on a little under its handle as Date Modified
        // first shows, and a person then clicks the arrow.
        QScrollBar& across = *detail->horizontalScrollBar();
        if (across.maximum() > 0) {
            for (int i = 0; i < 50 && across.value() < across.maximum(); ++i)
                QTest::mouseClick(&across, Qt::LeftButton, {}, QPoint(across.width() - across.height() - 3, across.height() / 2));
            const auto atTheEnd = [&] {
                if (across.value() < across.maximum())
                    QTest::mouseClick(&across, Qt::LeftButton, {}, QPoint(across.width() - across.height() / 2, across.height() / 2));
                return across.value() == across.maximum() && inView(Column::Modified);
            };
            EXPECT_TRUE(waitFor(atTheEnd, 5000))
                << "Date Modified out of view at the scroll bar's end: the bar at " << across.value() << " of "
                << across.maximum() << ", Date Modified at " << heading.sectionViewportPosition(int(Column::Modified))
                << " and " << heading.sectionSize(int(Column::Modified)) << " px wide, the heading " << heading.length()
                << " px long in a viewport " << detail->viewport()->width() << " px wide";
        }

        // The toolkit's dialog, on the same screen at the same font, cut
        // what it cut in the middle. (Its Name stays as wide as 26 "w"s
        // whatever its names; this one widens Name to its names.)
        QFileDialog kit(nullptr, QStringLiteral("Load"), dir.path());
        kit.setOption(QFileDialog::DontUseNativeDialog);
        kit.setFont(font);
        kit.setViewMode(QFileDialog::Detail);
        kit.show();
        auto* tree = kit.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(tree);
        QMap<QString, QString> kits;
        EXPECT_TRUE(waitFor([&] {
            // (Its dialog is shorter at a large font: rows out of view.)
            kits = drawnNames(*tree);
            int inView = 0;
            for (auto it = kits.begin(); it != kits.end(); ++it) {
                if (it.value().isEmpty()) continue;
                ++inView;
                if (it.value() != it.key() && !FolderTest::cutInItsMiddle(it.value(), it.key())) return false;
            }
            return inView >= 4;
        }, 10000)) << "the toolkit's cut elsewhere than in the middle: " << QStringList(kits.values()).join(", ").toStdString();
        EXPECT_TRUE(FolderTest::cutInItsMiddle(kits.value(kLongNames.last()), kLongNames.last()));
    }
}

}  // namespace
