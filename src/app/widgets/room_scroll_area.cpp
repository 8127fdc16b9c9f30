#include "app/widgets/room_scroll_area.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

RoomScrollArea::RoomScrollArea(QWidget* parent) : QScrollArea(parent), room_(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) {
    setObjectName(QStringLiteral("roomScroll"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the keys go to the controls, which come into view
    setWidgetResizable(true);
}

void RoomScrollArea::setControls(QWidget* controls) {
    setWidget(controls);
    controls->installEventFilter(this);
}

void RoomScrollArea::setRoom(const QSize& room) {
    const QSize bounded = room.expandedTo(QSize(1, 1));
    if (bounded == room_) return;
    room_ = bounded;
    updateGeometry();
}

QSize RoomScrollArea::controlsLeast() const {
    const QWidget* controls = widget();
    return controls ? controls->minimumSizeHint().expandedTo(controls->minimumSize()) : QSize();
}

bool RoomScrollArea::scrolls() const {
    const QSize least = controlsLeast();
    return least.width() > room_.width() || least.height() > room_.height();
}

QSize RoomScrollArea::within(const QSize& controls) const {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize size = controls;
    bool across = false, down = false;  // the bars below and beside
    // A bar in one direction narrows the view in the other: two rounds.
    for (int round = 0; round < 2; ++round) {
        if (!down && size.height() > room_.height()) down = true, size.rwidth() += bar;
        if (!across && size.width() > room_.width()) across = true, size.rheight() += bar;
    }
    return size.boundedTo(room_);
}

QSize RoomScrollArea::sizeHint() const {
    const QWidget* controls = widget();
    if (!controls) return QScrollArea::sizeHint();
    // At least the least size, as the framework's dialog is never smaller.
    return within(controls->sizeHint().expandedTo(controlsLeast()));
}

QSize RoomScrollArea::minimumSizeHint() const {
    if (!widget()) return QScrollArea::minimumSizeHint();
    return within(controlsLeast());
}

bool RoomScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // The controls' layout changed their sizes (a part shown): the
    // dialog's layout asks the area's anew.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
