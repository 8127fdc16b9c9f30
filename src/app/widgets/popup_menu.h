// A pop-up menu with the framework's events: filling it (AddRow,
// DeleteAllRows) raises nothing; a selection by code (setListIndex) raises
// Change, also when it selects the row already selected; a user's choice of
// another row raises Change. No row is selected (-1) until one is chosen.
#pragma once
#include <QComboBox>

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void AddRow(const QString& text);
    void DeleteAllRows();
    int ListCount() const { return count(); }
    QString List(int row) const { return itemText(row); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int row);
    QString Text() const { return currentText(); }

signals:
    void Change();

private:
    bool filling_ = false;
};
