#include "file_dialog/columns_room.h"

#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <optional>
#include <utility>

#include "app/first_place.h"
#include "app/window_geometry.h"

namespace FileDialog {
namespace {

// The share of its screen a dialog may grow to.
constexpr double kScreenShare = 0.9;

}  // namespace

ColumnsRoom::ColumnsRoom(QDialog& dialog, const QTableView& detail, const QWidget& page,
                         std::function<void()> laidOut)
    : QObject(&dialog), dialog_(dialog), detail_(detail), page_(page), laidOut_(std::move(laidOut)) {
    dialog.installEventFilter(this);
}

bool ColumnsRoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &dialog_ && event->type() == QEvent::Resize) {
        // The program's own resize comes at once with the ask; the window
        // system reports it again later, and reports the person's (a drag
        // of an edge, a maximise) alone.
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        if (!event->spontaneous()) {
            if (asked_.size() == kMostAsked) asked_.erase(asked_.begin());
            asked_.push_back(size);
        } else if (std::find(asked_.begin(), asked_.end(), size) == asked_.end()) {
            personSized_ = true;
        }
    }
    // Its parts are shown and laid out by now, the dialog not yet placed
    // by its keeper on the screen nor mapped by the window system.
    if (watched == &dialog_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        // The window and screen it is first placed over (app/first_place.h),
        // read as its keeper reads them next: later the active window is
        // the dialog, and the pointer may be on another screen.
        over_ = FirstPlace::windowFor(dialog_);
        screen_ = FirstPlace::screenFor(dialog_, over_);
        if (laidOut_) laidOut_();
        dialog_.resize(needed());
    }
    return false;
}

QSize ColumnsRoom::needed() const {
    const QScreen* screen = dialog_.screen();
    if (!screen) return dialog_.size();
    // The view fills its page, its frame and its scroll bar round the columns.
    const int room = page_.width() - 2 * detail_.frameWidth() - detail_.verticalScrollBar()->sizeHint().width();
    const int extra = detail_.horizontalHeader()->length() - room;
    if (extra <= 0) return dialog_.size();
    const QRect area = screen->availableGeometry();
    const int width = std::min(dialog_.width() + extra, int(area.width() * kScreenShare));
    const int height =
        std::min(dialog_.height() * width / std::max(1, dialog_.width()), int(area.height() * kScreenShare));
    return QSize(std::max(width, dialog_.width()), std::max(height, dialog_.height()));
}

namespace {

// The frame round the shown dialog, as the window system reports it.
QMargins frameOf(const QWidget& dialog) {
    const QRect inside = dialog.geometry(), outside = dialog.frameGeometry();
    return QMargins(inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
                    outside.bottom() - inside.bottom());
}

// The dialog's geometry of this size moved up or left, as little as it
// needs, for its frame to lie within the screen's available area.
QRect within(QRect g, const QMargins& frame, const QScreen& screen) {
    g.moveTopLeft(WindowGeometry::fittedTopLeft(g.marginsAdded(frame), screen.availableGeometry()) +
                  QPoint(frame.left(), frame.top()));
    return g;
}

}  // namespace

std::optional<QRect> ColumnsRoom::centred(const QSize& size) const {
    if (!screen_) return std::nullopt;
    return within(FirstPlace::centred(size, over_, *screen_), frameOf(dialog_), *screen_);
}

void ColumnsRoom::give() {
    // A size the person gave it is theirs.
    if (personSized_) return;
    const QSize grown = needed();
    if (grown == dialog_.size()) return;
    if (!dialog_.isVisible()) {
        dialog_.resize(grown);
        return;
    }
    // Still where it was put centred over its window (by the window
    // system's last report, a move of the person's among them, never by the
    // place last asked): centred there at its new size. Else its top left
    // corner stays.
    const QRect kept(dialog_.geometry().topLeft(), grown);
    std::optional<QRect> to = centred(dialog_.size());
    if (to && *to == dialog_.geometry()) to = centred(grown);
    else if (const QScreen* screen = dialog_.screen()) to = within(kept, frameOf(dialog_), *screen);
    else to = kept;
    WindowGeometry::setGeometry(dialog_, *to);
}

}  // namespace FileDialog
