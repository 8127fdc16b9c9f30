#include "app/frame_fit.h"

#include <QWidget>

#include "app/screens.h"
#include "app/window_geometry.h"
#include "app/window_registry.h"

namespace FrameFit {

std::optional<Room> roomFor(const QWidget& window) {
    const std::optional<QRect> area = Screens::availableAreaFor(window.geometry());
    if (!area || area->isEmpty()) return std::nullopt;
    const std::optional<QMargins> own = Screens::reportedFrame(window);
    std::optional<QMargins> frame = own;
    for (QWidget* w : WindowRegistry::instance().windows()) {
        if (frame) break;
        if (w && w != &window) frame = Screens::reportedFrame(*w);
    }
    return Room{*area, frame.value_or(QMargins()), own.has_value()};
}

bool moveInside(QWidget& window, const Room& room) {
    const QRect g = window.geometry();
    const QRect outer = g.marginsAdded(room.frame);
    const QPoint to = WindowGeometry::fittedTopLeft(outer, room.area);
    if (to == outer.topLeft()) return false;
    WindowGeometry::setGeometry(window, QRect(to + QPoint(room.frame.left(), room.frame.top()), g.size()));
    return true;
}

}  // namespace FrameFit
