// A list box with the framework's cell events. Every mouse press goes first
// to MouseDown (list coordinates); only when it answers false does the press
// reach CellClick (row, column of the press), and only when that answers
// false does the list do its own handling (toggling a check box, selecting).
// A check-box column shows a box in every row; cells are plain text unless
// made editable, and an editable cell opens its editor through EditCell.
// While a cell is edited each key goes to CellKeyDown first (true: the key
// is consumed), each change of its text raises CellTextChange and the end of
// editing raises CellLostFocus. Keys while the list has the focus and no
// cell is edited go to KeyDown. Keys reach the handlers as the framework's
// one-character strings (Return 13, Enter 3, Tab 9, arrows 28-31). Files
// dropped on the list go to DropFiles, in the order the drop delivered them.
// Cells carry their own text and background colours.
#pragma once
#include <QColor>
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <QUrl>
#include <functional>
#include <vector>

class QLineEdit;
class QKeyEvent;

class ListBox : public QTableWidget {
    Q_OBJECT
public:
    enum CellTypes { TypeDefault = 0, TypeCheckbox = 2, TypeEditable = 3 };

    explicit ListBox(QWidget* parent = nullptr);

    // Columns, their headings, widths and alignment.
    void setColumnCount(int columns);
    int ColumnCount() const { return columnCount(); }
    void setHeading(int column, const QString& text);
    void setHasHeading(bool on);
    // Pixel widths of the first columns; the last listed width -1 lets the
    // column take the rest of the list's width.
    void setColumnWidths(const std::vector<int>& widths);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setColumnType(int column, CellTypes type);
    void setDefaultRowHeight(int pixels);
    void setGridLines(bool horizontal, bool vertical);

    // Rows. AddRow appends a row with its texts (missing cells stay empty).
    void AddRow(const QStringList& cells);
    void RemoveRow(int row);
    void DeleteAllRows();
    int RowCount() const { return rowCount(); }
    int LastIndex() const { return rowCount() - 1; }

    // Cells.
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool CellCheck(int row, int column = -1) const;  // -1: the check-box column
    void setCellCheck(int row, bool on, int column = -1);
    CellTypes CellType(int row, int column) const;
    void setCellType(int row, int column, CellTypes type);
    // Opens the editor of an editable cell, all its text selected.
    void EditCell(int row, int column);
    bool isEditing() const { return editor_ != nullptr; }
    int editingRow() const { return editRow_; }
    int editingColumn() const { return editColumn_; }
    QLineEdit* cellEditor() const { return editor_; }
    void setCellBackground(int row, int column, const QColor& colour);
    void setCellTextColor(int row, int column, const QColor& colour);
    QColor CellBackground(int row, int column) const;
    QColor CellTextColor(int row, int column) const;

    // Selection (any number of rows).
    bool Selected(int row) const;
    void setSelected(int row, bool on);
    int SelCount() const;
    void deselectAll();

    // Row and column under a point in list coordinates; -1 outside the cells.
    int RowFromXY(int x, int y) const;
    int ColumnFromXY(int x, int y) const;

    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<bool(int row, int column, const QString& key)> CellKeyDown;
    std::function<void(int row, int column)> CellTextChange;
    std::function<void(int row, int column)> CellLostFocus;
    std::function<bool(const QString& key)> KeyDown;
    std::function<void(const QList<QUrl>& urls)> DropFiles;

    // Accepts dropped files (local file URLs only).
    void setAcceptFileDrops(bool on);

    // The framework's key string of a key event; empty when it has none.
    static QString keyString(const QKeyEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* item_(int row, int column);
    void closeEditor_(bool raise);
    int checkColumn_ = -1;
    std::vector<CellTypes> columnTypes_;
    std::vector<Qt::Alignment> alignments_;
    int rowHeight_ = 15;
    QLineEdit* editor_ = nullptr;
    int editRow_ = -1;
    int editColumn_ = -1;
    bool closing_ = false;
};
