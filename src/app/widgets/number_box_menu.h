// The menu of the framework's number box (a spin box, a date or time box,
// as in the print dialog's Copies and the page's margins), built as the
// framework's own box builds it, so that the kit opens it as it opens every
// box's: its text's standard rows (Undo, Cut, Copy, Paste, ...), its own
// Select All, which selects the number without its prefix or suffix, then
// "Step up" and "Step down", each enabled where the box can step that way.
// Each row acts as it is triggered (chosen, or pressed from outside the
// menu). The menu is the box's text's child: it goes with the box.
#pragma once

class QAbstractSpinBox;
class QLineEdit;
class QMenu;

namespace NumberBoxMenu {

// The box's text, or null (a box made without one).
QLineEdit* textOf(const QAbstractSpinBox& box);

// The box's menu, made anew; null where the box has no text.
QMenu* make(QAbstractSpinBox& box);

}  // namespace NumberBoxMenu
