// The List View of a file dialog: the folder model's names in columns, top
// to bottom and wrapping, as the kit's list, each column as wide as its
// widest name at the font shown (so that every name stands whole), a name
// wider than the view cut in its middle. The kit's list lays the rows out
// in columns as items of one size (one item measured, never every name on
// a switch or as the folder comes in); this view keeps that layout's rows
// and columns and gives each column its own width, measured as it is
// drawn (list_columns.h: a column never drawn takes a guessed width), so
// that a folder of any size costs it what the columns in view cost. Each
// name is on one line; a folder of few names shows no scroll bar. The
// dialog sets the model and its selection model and connects activated()
// (a double click, Return).
#pragma once
#include <QFont>
#include <QHash>
#include <QListView>
#include <QPersistentModelIndex>
#include <QRegion>
#include <vector>

#include "file_dialog/list_columns.h"
#include "file_dialog/name_width.h"

namespace FileDialog {

class ViewCells;

class ListView : public QListView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // How it draws its cells (and what that cost, ViewCells::work).
    const ViewCells& cells() const { return *cells_; }

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = {}) override;

public:

    // The most names whose widths it keeps; a full table starts anew.
    static constexpr qsizetype kMostKept = 4096;
    // The names measured so far (for the tests that count the work).
    quint64 namesMeasured() const { return namesMeasured_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void updateGeometries() override;
    int horizontalOffset() const override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // How the kit's layout places the rows: so many to a column, each so far
    // below the one before.
    struct Shape {
        int perColumn = 0;  // 0: no rows laid out
        int top = 0;
        int step = 1;
        int height = 0;
    };
    const Shape& shape() const;
    int rowCount() const;
    // The column's width made that of its widest name (measured once per
    // name and font); whether it changed.
    bool measure(int column, const QStyleOptionViewItem& base);
    int guessedWidth() const;
    // Between the columns' places (from the first column's start) and the
    // viewport's, mirrored right to left.
    long long contentWidth() const;
    int toViewport(long long x, int width) const;
    long long toContent(int x) const;
    // The scroll bar and the view made to the widths measured, after a paint
    // that drew drawn.
    void refitLater(const QRegion& drawn);

    ViewCells* cells_;
    mutable ListColumns columns_;
    mutable Shape shape_;
    mutable quint64 shapeLayout_ = ~quint64(0);
    mutable int shapeRows_ = -1;
    quint64 layouts_ = 0;  // the kit's layouts done
    QHash<QString, int> nameWidths_;
    QFont measuredFont_;
    QSize measuredIcon_;
    NameWidth nameWidth_;
    quint64 namesMeasured_ = 0;
    quint64 changes_ = 0;           // the changes of names in rows the layout kept
    int measuredAcross_ = -1;       // the view's width the columns were measured at
    std::vector<quint64> stamps_;  // per column: the layouts and changes when measured
    QPersistentModelIndex hover_;
    bool refitPosted_ = false;
    QRegion unrefreshed_;  // the view outside the paints that measured
};

}  // namespace FileDialog
