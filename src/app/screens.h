// The screens as the window placement sees them: per screen, by index (0 the
// main screen), its Left and its available width and height in pixels.
// Tests set a fixed list instead of the platform's.
#pragma once
#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace Screens {

struct Screen {
    int left = 0;
    int top = 0;
    int availableWidth = 0;
    int availableHeight = 0;
    int width = 0;        // the whole screen, in the platform's units
    int pixelWidth = 0;   // the whole screen in device pixels
    int pixelHeight = 0;
    int availableX = 0;   // where the available area starts, from the screen's Left and Top
    int availableY = 0;
};

// The available area of a screen in global coordinates.
inline QRect availableArea(const Screen& s) {
    return QRect(s.left + s.availableX, s.top + s.availableY, s.availableWidth, s.availableHeight);
}

// The main screen first, then the others in the platform's order.
std::vector<Screen> list();
// The available area of the screen a window is on: the one holding its
// top-left corner, else the one it overlaps most, else the main screen;
// nullopt when there is no screen.
std::optional<QRect> availableAreaFor(const QRect& window);
void setOverride(std::optional<std::vector<Screen>> screens);

// The frame (title bar and borders) that the platform reports around a
// shown window; nullopt while it reports none or one not yet whole (a side
// below 0): before the window is shown, and on X11 until the window
// manager has framed it, which comes after the show (its frame, created
// 1 by 1, read meanwhile against the window's size). Tests set a report of
// their own instead of the platform's reading (empty: the platform's),
// judged the same way.
std::optional<QMargins> reportedFrame(const QWidget& window);
// The frame as the platform (or the test's report) reads it, unjudged: a
// side may be below 0 while the frame is still being made.
std::optional<QMargins> frameAsRead(const QWidget& window);
void setFrameReport(std::function<std::optional<QMargins>(const QWidget&)> report);

// Whether the window system tells where a window is: Wayland does not (Qt
// reports every window at its screen's corner there). Tests set the answer
// instead (nullopt: the platform's).
bool placesTold();
void setPlacesTold(std::optional<bool> told);

}  // namespace Screens
