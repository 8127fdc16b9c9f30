// The common frame of the reference table dialogs: a movable modal dialog of
// fixed size with a close box only, the silver #C0C0C0 background until its
// first activation, read-only value cells that take the focus and drop their
// selection when they lose it, and an OK default button that closes it. A
// closed dialog is destroyed, so each opening builds it anew.
#pragma once
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "app/widgets/text_field.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ReferenceTables {

// A cell's text when a value cannot be shown.
inline const QString kNotAvailable = QStringLiteral("N.A.");

// The light grey of the value cells once the dialog has opened.
inline constexpr QRgb kCellBackground = 0xDADADA;

class ReferenceDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* OK = nullptr;

protected:
    // place: the screen position that the Open event moves the dialog to.
    ReferenceDialog(const QString& title, QSize size, QPoint place);

    // Controls at window coordinates (also inside a group box).
    QPushButton* addOK(QRect r);
    QLabel* addLabel(QWidget* parent, QRect r, const QString& text, Qt::Alignment align, bool bold = false);
    TextField* addCell(QWidget* parent, QRect r);
    // Geometry in window coordinates for a child of parent.
    static QRect local(QWidget* parent, QRect r);
    // A 3 x 3 matrix's cells (3 x row + column) named for a screen reader by
    // the labels of their row and column as they read at the time ("Row Xd,
    // column Xs"), without the signs of the equation between them.
    static void nameMatrix(const std::array<TextField*, 9>& cells, const std::array<QLabel*, 6>& labels);

    // The window's Open event: placed, the cells coloured.
    void Event_Open();
    // An undo or a redo of the person's choices shows the table they give.
    void showOnUndo(std::function<void()> show);

    void changeEvent(QEvent* event) override;

    std::vector<QWidget*> cells_;  // every read-only value area, in creation order

private:
    QPoint place_;
};

// Writes a value with a number mask and the system decimal mark.
QString masked(double value, const char* mask);

}  // namespace ReferenceTables
