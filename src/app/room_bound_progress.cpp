#include "app/room_bound_progress.h"

#include <QLabel>
#include <QScreen>
#include <optional>

#include "app/frame_fit.h"
#include "app/window_geometry.h"

namespace {

// The work area of the dialog's screen, as the fit of every dialog reads
// it (app/dialog_on_screen.h), and the frame round the dialog.
std::optional<FrameFit::Room> roomOf(const QWidget& dialog) {
    const QScreen* screen = dialog.screen();
    if (!screen || screen->availableGeometry().isEmpty()) return std::nullopt;
    const std::optional<FrameFit::Room> framed = FrameFit::roomFor(dialog);
    return FrameFit::Room{screen->availableGeometry(), framed ? framed->frame : QMargins(),
                          framed && framed->frameReported};
}

}  // namespace

QSize RoomBoundProgress::sizeHint() const {
    const QSize wanted = QProgressDialog::sizeHint();
    const std::optional<FrameFit::Room> room = roomOf(*this);
    if (!room) return wanted;
    return wanted.boundedTo(room->area.size().shrunkBy(room->frame).expandedTo(QSize(1, 1)));
}

void RoomBoundProgress::setLabelWithin(const QString& text) {
    QLabel* label = findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!label) return setLabelText(text);
    // The text set as the toolkit sets it, with no growth of its own: that
    // would come at the place the dialog stands, past the area's edge.
    label->setText(text);
    if (!isVisible()) return resize(sizeHint());
    // Grown as the toolkit grows it, never shrunk while shown (the person's
    // size kept), and moved onto the area in the same step.
    const QSize size = sizeHint().expandedTo(this->size());
    if (size == this->size()) return;
    QRect to(WindowGeometry::place(*this), size);
    if (const std::optional<FrameFit::Room> room = roomOf(*this)) {
        const QRect outer = to.marginsAdded(room->frame);
        to.moveTopLeft(WindowGeometry::fittedTopLeft(outer, room->area) +
                       QPoint(room->frame.left(), room->frame.top()));
    }
    WindowGeometry::setGeometry(*this, to);
}
