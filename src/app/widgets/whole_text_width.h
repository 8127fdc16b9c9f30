// A one-line box of the framework's dialogs made wide enough to show its
// whole text (the print dialog's Output file box holds a path that a
// dialog laid out for a short name cut at its left), its window growing
// with it, up to three fifths of the width of the screen it shows on: a
// longer text scrolls in the box as it always does. A window that grows
// past its screen's available area (a dialog whose options show below)
// is kept within it, its frame included.
#pragma once

class QLineEdit;
class QWidget;

namespace WholeTextWidth {

// The box's least width from now on: the one its text needs, or none
// beyond the screen's share.
void fit(QLineEdit& box);

// Keeps the window's frame within its screen's available area: a dialog
// by its fit (app/dialog_on_screen.h), another window moved onto the area
// as far as it needs (app/frame_fit.h).
void keepOnScreen(QWidget& window);

}  // namespace WholeTextWidth
