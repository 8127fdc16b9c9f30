// Which of the program's accessibility events the bus hears, so that a
// screen reader hears what the person is at, at once, and never a control
// the screen does not show or the keys are not on.
// - The focus is told only of the control that has the keys (a row of a
//   list that has them; an item of an open menu or pop-up list).
// - What a control holds and where its caret is (its value, text, caret,
//   text selection, the selection of its rows) is told only of the control
//   that has the keys: an open menu or pop-up list has them, and a pop-up
//   while its list is open. A progress bar's value is told wherever the
//   keys are in its window, once that is active, at a pace a reader can
//   speak (twice a second, and its end).
// - What a screen reader keeps of an object (its name, description and
//   states, its showing, the selected state of a row) is told of the
//   control that has the keys, of a window that shows, and of any object a
//   screen reader has heard of, so that what it keeps stays true; never of
//   an object no screen reader has heard of, which it reads as it comes to.
// - An object's showing is told as its own state says (`tellShowing`: a mark
//   lit or dark) to every reader while its window shows, heard of or not: a
//   reader cannot have asked about an object that was never showing. The
//   show of a widget that is not showing on the bus (a dark mark's, as its
//   window shows) is never told.
// - A window's activation is told once for each activation, by the
//   framework's bridge itself; a popup (a menu, a pop-up's list) never
//   takes its window's activation, as on a desktop.
// - Everything else (alerts, dialogs and menus starting and ending, objects
//   made) is told as it comes.
// - What a box holds back while it takes or leaves the keys (tellFocus,
//   leaveUntold) is not told.
// So a window's show, or a group's, tells nothing of the hidden controls
// it fills and names, nor of the controls it shows that do not have the
// keys; the first thing a screen reader hears of a window is its focus.
#pragma once
#include <QtGlobal>
#include <functional>

class QAccessibleEvent;
class QWidget;

namespace AccessibleEvents {

// The rule: true when the bus hears the event.
bool passes(QAccessibleEvent* event);

// The control has the keys: it is the focus widget or holds it (a pop-up
// whose list is open), or stands in the open menu or pop-up list.
bool hasKeys(const QWidget& control);

// Tells that the control, shown, comes onto the bus (`showing`) or leaves
// it by a state of its own while its widget stays shown; nothing while it
// is hidden (a reader finds it as it is when its window shows).
void tellShowing(QWidget& control, bool showing);

// Tells the focus of a box that takes the keys, for its focus-in to call
// first: the framework tells it only after the focus-in, where the line
// edit has moved its caret and selection already, and a screen reader that
// hears the caret of a focused box first moves there silently. The
// framework's own telling that follows is not told again.
void tellFocus(QWidget& box);

// Runs a box's leaving (the framework's focus-out, which drops the
// selection) telling none of its caret and selection moves: a screen
// reader would say "unselected" of the box being left before it names the
// control the keys go to. What else the leaving changes is told.
void leaveUntold(QWidget& box, const std::function<void()>& leave);

// The clock a progress bar's pace is kept by, in milliseconds: the
// machine's steady clock while none is set (a test sets one it drives).
// Returns the clock it replaces.
std::function<qint64()> setPaceClock(std::function<qint64()> clock);

}  // namespace AccessibleEvents
