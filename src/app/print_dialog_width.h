// The print dialog within the width of its screen: at 20 pt bold its
// options' Copies page (the print range beside the output settings, each
// as wide as its longest row or title) needed 812 px, and on a screen 800 px
// wide the dialog's right edge was cut, its Properties and Cancel partly
// beyond it. Where the dialog with its options is wider than its screen,
// the Copies page's margins and the room between its two groups narrow,
// then the print range's own margins, as much as the screen needs and no
// more; every control, its text and its place in the keys' order are the
// toolkit's. Each time the options show, the margins are worked out anew
// from the toolkit's, so that a wider screen gets them back. The dialog
// also stays within its screen's height as it grows (the options shown):
// app/widgets/whole_text_width.h keeps the window on its screen.
#pragma once

class QPrintDialog;

namespace PrintDialogWidth {

// From now on, each time the dialog or its options show.
void keepWithinScreen(QPrintDialog& dialog);

}  // namespace PrintDialogWidth
