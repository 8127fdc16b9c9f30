// A pop-up menu with the framework's events: filling it (AddRow,
// DeleteAllRows) raises nothing; a selection by code (setListIndex) raises
// Change, also when it selects the row already selected; a user's choice of
// another row raises Change. No row is selected (-1) until one is chosen.
// A choice of the person's is a step of the window's history. The wheel
// chooses only in a pop-up that the person clicked or tabbed into, not one
// that has the keys as its window's first focus; elsewhere it goes on to
// what holds the pop-up (a page that scrolls). After the person's choice
// (by the keys, the wheel or a click in its list) the keys are on the pop-up
// whatever the handler did, and after its undo or redo they stay where they
// were; they go to the next control when the handler disabled or hid it.
// What a screen reader reads of it: accessible_choices.h.
#pragma once
#include <QComboBox>
#include <QPointer>

#include "app/widgets/window_history.h"

class PopupMenu : public QComboBox, public HistoryControl {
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

    QVariant historyState() const override;
    void putHistoryState(const QVariant& state) override;
    void raiseRestored() override;

signals:
    void Change();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QStringList rows() const;
    static void keepKeys(const QPointer<QWidget>& holder, bool entered, const QPointer<QWidget>& left = nullptr);
    bool filling_ = false;
    int shown_ = -1;         // the row selected before the change being handled
    bool entered_ = false;   // the person clicked or tabbed into the pop-up
};
