// A one-line box of the framework's dialogs made wide enough to show its
// whole text (the print dialog's Output file box holds a path that a
// dialog laid out for a short name cut at its left), its window growing
// with it, up to three fifths of the width of the screen it shows on: a
// longer text scrolls in the box as it always does. A window that grows
// past the screen's right edge moves left to stay on the screen, and one
// that grows past its bottom edge (a dialog whose options show below)
// moves up.
#pragma once

class QLineEdit;
class QWidget;

namespace WholeTextWidth {

// The box's least width from now on: the one its text needs, or none
// beyond the screen's share.
void fit(QLineEdit& box);

// Moves the window left where it passes its screen's right edge, and up
// where it passes its bottom edge, within the screen.
void keepOnScreen(QWidget& window);

}  // namespace WholeTextWidth
