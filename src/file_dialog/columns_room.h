// A file dialog opened with room for its Detail View's columns at the font
// shown: as the dialog first shows it grows, width and height alike, until
// the columns fit beside the side bar, within nine tenths of its screen,
// before it is placed over its window, so that it opens centred at that
// size with no jump after. Grown later for a column widened to its texts,
// a dialog still centred over its window where it was put grows about its
// centre and stays centred; one the person has moved keeps its top left
// corner. Either moves left and up where the grown dialog would pass its
// screen's right or bottom edge. A dialog the person has sized (an edge
// dragged, maximised) keeps their size.
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QScreen;
class QTableView;
class QWidget;

namespace FileDialog {

class ColumnsRoom : public QObject {
public:
    // page: the views' stack, which the Detail View fills. laidOut: the
    // dialog's own first layout of its parts, made as it first shows,
    // before its room is measured. Made after the dialog is kept on its
    // screen (app/dialog_on_screen.h): a filter installed later sees the
    // dialog's showing first, and so sizes it before that places it.
    ColumnsRoom(QDialog& dialog, const QTableView& detail, const QWidget& page, std::function<void()> laidOut);

    // The shown dialog grown for its columns where they pass its view's room.
    void give();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The size the dialog needs for its columns; its own where it has room.
    QSize needed() const;
    // The dialog of this size centred over its window as it is first put
    // there, within its screen's area; none without a screen.
    std::optional<QRect> centred(const QSize& size) const;

    QDialog& dialog_;
    const QTableView& detail_;
    const QWidget& page_;
    std::function<void()> laidOut_;
    bool shown_ = false;
    // The window it first shows over, and the screen it first shows on.
    QPointer<const QWidget> over_;
    QPointer<QScreen> screen_;
    // The last sizes the program gave it; a size reported besides them is
    // the person's.
    std::vector<QSize> asked_;
    static constexpr std::size_t kMostAsked = 8;
    bool personSized_ = false;
};

}  // namespace FileDialog
