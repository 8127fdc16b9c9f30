// A window's whole frame (title bar and borders included) kept inside the
// available area of its screen: the shared step of the tool windows'
// keepOnScreen and of the launcher's.
#pragma once
#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace FrameFit {

struct Room {
    QRect area;          // the available area of the window's screen
    QMargins frame;      // the window's frame, or the best guess of it
    bool frameReported;  // false: fit again once the platform reports the window's own frame
};

// The area of the screen the window is on and the frame around it: its own
// once reported, else that of another shown program window, else none.
// nullopt without a screen.
std::optional<Room> roomFor(const QWidget& window);

// Moves the window so that its frame lies inside the area, up or left only
// as far as it needs (WindowGeometry::fittedTopLeft). True when it moved.
bool moveInside(QWidget& window, const Room& room);

}  // namespace FrameFit
