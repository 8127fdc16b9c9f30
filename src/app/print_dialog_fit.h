// The print dialog within its screen, at any font, scale and screen: at
// 20 pt bold its options' Copies page needed 812 px beside a screen 800 px
// wide; at 28 pt on 800 by 600, and at 200 % on 1280 by 720, the dialog
// needed 912 by 694 and 1134 by 806, its Print and Cancel beyond the
// screen; and its Output file box, widened for its path to three fifths
// of the screen it first showed on, kept that width on a screen changed to
// 800 by 600 or on a second, smaller one.
//
// Each time the dialog or its options show, the dialog's screen
// changes (the window manager puts it on another screen) and that screen's
// size changes (a display's mode set anew), and after the "..." chose a
// file, the room is worked out anew from the toolkit's: the dialog's
// printer and options get the screen's available area less the window
// manager's frame, the dialog's margins and its row of Print, Cancel and
// Options, and the Output file box is as wide as its path within three
// fifths of that screen (a longer path scrolls in it as in any box). Where
// they need more, the Copies page's margins and the room between its two
// groups narrow, then the print range's; and where that is not enough
// either, the printer and options scroll in an area as
// large as the room (app/widgets/room_scroll_area.h), each control at its
// own size, the control with the keys coming into view
// (app/widgets/scrolled_pages.h), while Print, Cancel and Options stay
// below on the screen. A larger screen gets back the box's width, the
// margins and the unscrolled dialog. The window stays on its screen as it
// grows and as its screen changes (app/widgets/whole_text_width.h).
#pragma once

class QPrintDialog;

namespace PrintDialogFit {

// From now on, for the dialog as built (its controls the toolkit's:
// platform/toolkit_dialog_facts.h, P6 and P10).
void keepWithinScreen(QPrintDialog& dialog);

// The Output file box's text changed by the program (the "..."): measured
// anew within the room.
void refit(QPrintDialog& dialog);

}  // namespace PrintDialogFit
