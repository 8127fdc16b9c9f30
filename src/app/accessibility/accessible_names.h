// The names a screen reader gives the controls. Every control of a window
// that Tab reaches gets its accessible name by one rule: as its window
// shows; again once the window has shown, hidden or moved a control or a
// label, changed a label's or a button's text or a pop-up's choice (each
// window once for all the changes of the moment); and as a control takes
// the keys (a name built from a choice stays current). A hidden control is
// named as it shows. The name is the one its window gives it, else its own
// text (a button's, a check box's), else the label the window places
// beside it in the same parent: the nearest label on its left in its row,
// else above it, else just below it (a label that is no label of a control
// further down); in a grid of like boxes the row's label and the column's.
// Labels that touch are read as one ("Δ" "E"); a label is plain text with a
// letter, and no control stands between it and the box. The name begins
// with its group: each titled group box around it and each part its window
// names ("Space 1"), unless the name begins so already; a control with no
// label of its own is named by its group alone. A cell's editor is named by
// its list and the cell's column heading ("Lamps Name"); a read-out that
// takes the keys says the figure it shows after its label's words
// ("ΔEoo 27.5"), since a screen reader speaks a label by its name alone,
// and is described by that figure, since a reader speaks a new description
// of the control with the keys and never a label's new name. A
// label that names one control, and says its whole name, becomes its buddy,
// so the accessibility bus carries the labelled-by relation too (a screen
// reader says the label in place of the name: a label under a group's name,
// or a read-out's caption, is no buddy), and stops being it once it names
// that control no longer. Pop-ups are named as any control is, their choice
// stays their value and their Selection (accessible_choices.h). A name set
// directly on a control (setAccessibleName) is left as it is.
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace AccessibleNames {

// The rule on the application, and the pop-ups' and buttons' interfaces:
// installed as the program starts.
void install();

// Names every control of the window that Tab can reach, on every page.
void nameControls(QWidget& window);

// The name the rule gives the control now, group included.
QString nameOf(const QWidget& control);

// Names one control again (Tab reaches it), and its description: for a
// control whose own text has changed (a menu button's choice, a read-out's figure).
void rename(QWidget& control);

// The window gives a control its name where the label beside it is a
// picture, is absent or says less than the control is ("R'" under a
// slider "R"); the group still comes before it. A function is asked at
// every naming, for a name that follows a choice.
void setName(QWidget* control, const QString& name);
void setName(QWidget* control, std::function<QString()> name);

// The window describes a control by what a choice with it shows elsewhere
// (a deck neighbour by the chip chosen): asked at every naming, so that the
// control with the keys says the new description when a choice changes it.
void setDescription(QWidget* control, std::function<QString()> description);

// A part of a window whose controls' names begin with `group` (an empty
// group gives none, also for a titled group box).
void setGroup(QWidget* part, const QString& group);

// A control that shows what another shows (a box beside its slider) is
// named as that one; two controls of a window share a name only so.
void setSameAs(QWidget* control, QWidget* shown);
const QWidget* sameAs(const QWidget& control);

// A control that Tab can reach (its focus policy takes Tab).
bool takesTab(const QWidget& widget);

// The control's accessible name is the one the rule gave it (not one set on
// it directly, nor none yet).
bool namedByRule(const QWidget& control);

}  // namespace AccessibleNames
