// Bringing windows to the front: shown (restored when minimised), raised and
// made the active window. Each activation is a window that a screen reader
// announces, with the control that has its keys, so one action that shows
// several windows (the start's layout, Open all, Bring to front, Arrange, a
// launcher restored with its tool windows) activates only the window it
// ends with, once: while windows show together, each is shown and raised
// without taking the activation (a window manager that activates each
// window it maps is asked not to), and as the action ends the window shown
// last is raised and activated. So the windows stand in the order shown,
// and what has the keys at the end is told last.
#pragma once

class QWidget;

namespace WindowFront {

// Shows the window in front and active: at once when it shows alone, else
// as the windows shown together end, when it is the last of them.
void show(QWidget& w);

// While one lives, windows shown through show() show together; as the
// outermost ends, the last of them is raised and activated.
class Together {
public:
    Together();
    ~Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;
};

}  // namespace WindowFront
