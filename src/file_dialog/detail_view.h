// The Detail View of a file dialog: the folder model's rows as the kit's
// table, a row a file, its columns Name, Size, Type and Date Modified.
// Its rows are all of one height, set from the font (never a row
// measured), each name on one line; a click on a heading sorts by that
// column through the model (a merge over its kept orders), the heading
// showing the sort; Size, Type and Date Modified as wide as their headings
// and the texts drawn, Name as its names drawn before them (column_widths.h),
// a name that does not fit cut in its middle. Only the rows in view are drawn
// or measured, so that a folder of any size costs the view what a screen
// of rows costs. The dialog sets the model and its selection model and
// connects activated() (a double click, Return).
#pragma once
#include <QTableView>

namespace FileDialog {

class ColumnWidths;
class DetailHeading;
class ViewCells;

class DetailView : public QTableView {
    Q_OBJECT
public:
    explicit DetailView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // How it draws its cells (and what that cost, ViewCells::work).
    const ViewCells& cells() const { return *cells_; }
    ColumnWidths& columnWidths() const { return *widths_; }
    // Its heading, with the columns' menu (detail_heading.h).
    DetailHeading& heading() const;

    // The row height the font gives (every row's).
    int rowHeightShown() const;

protected:
    // Home and End (with Ctrl or without) go to the first and the last file,
    // as in any list of files, not to the row's first and last column.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitRows();

    ViewCells* cells_;
    ColumnWidths* widths_ = nullptr;
};

}  // namespace FileDialog
