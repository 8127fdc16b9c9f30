// A dialog kept wholly within the available area of its screen, its
// window manager's frame included, at any font and scale: at 200 % on a
// screen of 1280 by 720 the file dialogs opened 1248 by 824 at 2,40, their
// File name, Files of type, Open and Cancel below the screen; and a dialog
// grown on 1024 by 768 kept its size and place when the screen became 800
// by 600 (a laptop docked, a projector's mode), its buttons beyond the
// right edge.
//
// As it first shows (before the window system maps it) centred over the
// window it is for (app/first_place.h), on the screen of its parent, or
// of the pointer where it has none (centred on that screen where no window
// of the program is), and again whenever
// its screen changes under it (the window put on another screen, that
// screen's size or available area changed, a screen removed), the window
// manager's frame once it comes whole, or a growth of its own past the screen
// (its layout grows it for a larger font): its least size is brought within the screen's area less
// the frame (app/least_size_room.h: its lists and views give way and
// scroll, then its boxes; its labels and buttons stay whole), it is shrunk
// to that area where larger, and moved up or left as far as its frame
// needs to lie inside it (app/frame_fit.h). A dialog that fits stays where
// and as large as it is. What the person does is theirs: a move or resize
// of theirs (partly off the screen too) stays, a maximised dialog is left
// to the window manager and restored where and as large as they had it,
// and one they drop onto another screen, across two as it may be, stays
// where dropped while it is no larger than that screen and lies on it by
// its centre.
//
// A dialog laid out by its controls' own places (no layout) that needs more
// than that area scrolls its controls instead (app/content_scroll_room.h).
// Every dialog of the program is kept so as it first shows
// (app/dialogs_on_screen.h).
#pragma once

class QDialog;
class QWidget;

namespace DialogOnScreen {

// From now on, for the dialog's whole life (a child object of it); once
// however often asked.
void keep(QDialog& dialog);

// A kept dialog fitted anew once the events in hand are handled (its own
// code grew it); false for a window not kept.
bool refit(QWidget& window);

}  // namespace DialogOnScreen
