// The print dialog's Properties (the toolkit's printer properties) within
// their screen: at 20 pt bold their pages needed 1029 by 747 px (the Job
// Options' controls in a row, the Page's groups one above another), and on a
// screen of 1024 by 768 the dialog opened 1051 by 853, its right edge and its
// OK and Cancel beyond the screen. Where the pages need more than their
// screen leaves them (its available area less the print dialog's frame and
// the properties' own buttons and margins), they scroll, each control at
// its own size, the keys bringing each into view; OK and Cancel stay below
// them on the screen, the dialog as large as the screen lets it and the
// toolkit placing it there. Where they scroll, the control with the keys
// comes into view however it took them, and the wheel over a pop-up or spin
// box the person has not entered scrolls the pages (app/widgets/
// scrolled_pages.h). Where they fit, the dialog is the toolkit's. Either
// way they are sized for the print dialog's screen: the toolkit sized them
// for the first screen, and on a second screen of 800 by 600 beside one of
// 1280 by 720 they opened 853 px wide, Cancel cut. Their place on that
// screen's work area, as they show and as they grow, is kept as every
// dialog's is (app/dialogs_on_screen.h).
#pragma once

class QPrintDialog;

namespace PrintPropertiesRoom {

// From now on, each time the dialog's Properties are made (their first
// showing, and again for another printer).
void keepWithinScreen(QPrintDialog& dialog);

}  // namespace PrintPropertiesRoom
