// The work of the dialog's views per listing, counted: a folder coming in,
// a change of the folder shown, the current file removed, a sort by each
// column both ways and a switch between the views cost the views the rows
// in view (cells measured and drawn, texts measured for the columns'
// widths, the List View's and the Detail View's) and the model the rows the
// views hold (rows carried, the row after a removed one found by halves),
// never the folder's every row; and the
// listing sorts each entry once. The same moments at 2,000 and at 20,000
// files cost the same, the Detail View or the List View shown (its columns'
// names measured as they are drawn).
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <cstdio>

#include "file_dialog/column_widths.h"
#include "file_dialog/kept_current.h"
#include "file_dialog/view_cells.h"
#include "file_dialog/views_on_folder.h"

namespace {

using FileDialog::Column;
using FolderTest::FolderOnDisk;
using FolderTest::ViewsOnFolder;
using FolderTest::waitFor;

struct Counted {
    quint64 measured = 0, drawn = 0, widths = 0, carried = 0, sorted = 0;
    quint64 listings = 0;  // the listings the model took
    quint64 screens = 0;   // the cells both views show at once
};

// The cells a view shows at once: its rows in view (a list's columns of
// them too), each of its columns.
quint64 cellsInView(const QAbstractItemView& view, int columns) {
    const QRect cell = view.visualRect(view.model()->index(0, 0));
    if (cell.isEmpty()) return 0;
    const QSize port = view.viewport()->size();
    const quint64 down = quint64(port.height() / cell.height() + 2);
    const quint64 across = columns > 1 ? quint64(columns) : quint64(port.width() / cell.width() + 2);
    return down * across;
}

Counted countOf(const ViewsOnFolder& v) {
    Counted c;
    for (const FileDialog::ViewCells* cells : {&v.list->cells(), &v.detail->cells()}) {
        c.measured += cells->work().measured;
        c.drawn += cells->work().drawn;
    }
    c.widths = v.detail->columnWidths().measured() + v.list->namesMeasured();
    c.carried = v.model.work().rowsCarried;
    c.sorted = v.model.listingWork().sorted;
    c.listings = v.model.work().listings;
    c.screens = cellsInView(*v.list, 1) + cellsInView(*v.detail, FileDialog::kColumns);
    return c;
}

// Whether a view has laid out and can place the folder's last row.
bool laidOut(const QAbstractItemView& view) {
    const int rows = view.model()->rowCount();
    return rows > 0 && view.visualRect(view.model()->index(rows - 1, 0)).isValid();
}

// Every moment, on a folder of files files, the List View shown through
// them where listFirst (its columns measured as they are drawn), else the
// Detail View; what the views did counted.
Counted moments(int files, bool listFirst) {
    FolderOnDisk dir;
    EXPECT_TRUE(dir.valid());
    static const char* const kinds[] = {".txt", ".csv", ".pdf", ".png"};
    for (int i = 0; i < files; ++i)
        EXPECT_TRUE(dir.file(QStringLiteral("lamp-%1%2").arg(i * 7919 % files, 6, 10, QLatin1Char('0')).arg(QLatin1String(kinds[i % 4])),
                             i % 5000, 86400 * (1 + i % 977)));
    ViewsOnFolder v;
    QAbstractItemView& first = listFirst ? static_cast<QAbstractItemView&>(*v.list) : *v.detail;
    v.pages->setCurrentWidget(&first);
    const FileDialog::KeptCurrent kept(v.model, v.selection, [] { return true; });
    if (!v.show()) return {};
    EXPECT_TRUE(v.listFolder(dir.path(), files));
    // A file selected and current, as the dialog's name box keeps one: the
    // rows the views hold, carried to where their entries go.
    v.selection.setCurrentIndex(v.model.index(files / 2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const FileDialog::ViewCells& cells = listFirst ? v.list->cells() : v.detail->cells();
    EXPECT_TRUE(waitFor([&] { return laidOut(first) && cells.work().drawn > 0; }, 20000));
    // A change of the folder shown: a file made, read again.
    const quint64 listings = v.model.work().listings;
    EXPECT_TRUE(dir.file(QStringLiteral("new.txt")));
    EXPECT_TRUE(waitFor([&] { return v.model.work().listings > listings && v.model.rowCount() == files + 1; }));
    // The current file removed: the row after it found among the rows
    // shown, its selection carried there.
    const QModelIndex current = v.selection.currentIndex();
    EXPECT_TRUE(current.isValid());
    const QString gone = v.model.entryAt(current.row())->name, next = v.model.entryAt(current.row() + 1)->name;
    EXPECT_TRUE(QFile::remove(dir.at(gone)));
    EXPECT_TRUE(waitFor([&] { return v.model.rowCount() == files; }));
    EXPECT_TRUE(v.selection.currentIndex().isValid() &&
                v.model.entryAt(v.selection.currentIndex().row())->name == next && v.selection.isSelected(v.selection.currentIndex()))
        << "the row after " << gone.toStdString() << " is not current and selected";
    for (const int column : {1, 2, 3, 0})
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            const quint64 before = v.model.work().listings;
            const bool newColumn = column != v.model.sortColumn();
            v.detail->sortByColumn(column, order);
            EXPECT_TRUE(waitFor([&] { return !newColumn || v.model.work().listings > before; }));
        }
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(v.list), static_cast<QAbstractItemView*>(v.detail)}) {
        v.pages->setCurrentWidget(view);
        EXPECT_TRUE(waitFor([&] { return laidOut(*view); }, 20000));
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        view->viewport()->repaint();
    }
    return countOf(v);
}

TEST(ViewsWork, AListingASortAChangeAndASwitchCostTheRowsInViewNotTheFolder) {
    for (const bool listFirst : {false, true}) {
        SCOPED_TRACE(listFirst ? "the List View shown" : "the Detail View shown");
        const Counted few = moments(2000, listFirst);
        const Counted many = moments(20000, listFirst);
        const auto same = [](const char* what, quint64 a, quint64 b) {
            // The same moments, the same rows in view: a tenth more at the most,
            // and a screen's cells for a paint the machine's pace adds.
            EXPECT_LE(b, a + a / 10 + 200) << what << ": " << a << " at 2,000 files, " << b << " at 20,000";
        };
        same("cells measured", few.measured, many.measured);
        // Each listing taken, sort, switch and scroll draws at the most what the
        // views show (how many listings a folder comes in depends on the
        // machine's pace).
        for (const Counted* c : {&few, &many})
            EXPECT_LE(c->drawn, (c->listings + 24) * c->screens)
                << c->drawn << " cells drawn over " << c->listings << " listings, " << c->screens << " cells in view";
        same("texts measured for the widths", few.widths, many.widths);
        same("rows carried", few.carried, many.carried);
        EXPECT_GT(few.drawn, 0u) << "nothing drawn: the test shows nothing";
        // Each entry sorted among those that came with it once in each order
        // kept (the columns', and the code points' for completions), the file
        // made once more.
        constexpr quint64 kOrders = FileDialog::kColumns + 1;
        EXPECT_LE(many.sorted, kOrders * (20000u + 1u));
        std::printf("at 2,000 files: %llu measured, %llu drawn, %llu widths, %llu carried; at 20,000: %llu, %llu, %llu, %llu\n",
                    (unsigned long long)few.measured, (unsigned long long)few.drawn, (unsigned long long)few.widths,
                    (unsigned long long)few.carried, (unsigned long long)many.measured, (unsigned long long)many.drawn,
                    (unsigned long long)many.widths, (unsigned long long)many.carried);
    }
}

}  // namespace
