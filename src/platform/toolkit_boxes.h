// The message boxes a toolkit's dialog puts up of its own (the print
// dialog's question before it replaces a file, its refusals), fitted to the
// screen as the program's boxes are.
#pragma once

class QWidget;

namespace Messages {

// Each message box that shows over the dialog or over one of the widgets
// it holds directly (where the toolkit's print dialog parents its boxes:
// its print widget) is fitted as fitToScreen fits a box, as it first shows:
// a long file name of the question before a replace, which ran past the
// box's side with its end lost, is cut in its middle and held whole in the
// details. A box of the program's own, fitted before it shows, fits as it
// is and stays so.
void fitToolkitBoxes(QWidget& dialog);

}  // namespace Messages
