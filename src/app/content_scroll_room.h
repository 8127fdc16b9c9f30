// A dialog laid out by its controls' own places (no layout), larger than
// its room, brought within it: its controls, each at its own place and
// size, go into a scroll area as large as the room, scroll bars where
// they pass it, the control with the keys coming into view however it
// took them (app/widgets/scrolled_pages.h). At 200 % on a screen of 1280
// by 720 the preferences opened 792 by 1075 from the screen's top, OK,
// Cancel and Default-All 300 px below it; the instrument information's OK
// lay below the screen likewise. A dialog that fits is left as it is; one
// once scrolled keeps its scroll area, with no scroll bar where the room
// holds it whole. The toolkit's progress, which places its controls anew
// for any size, is only sized to the room.
#pragma once
#include <QSize>

class QDialog;

namespace ContentScrollRoom {

// The size the dialog takes for the room: its own where it fits (or where
// it has a layout, which app/least_size_room.h serves), else the room's
// share its scrolled controls need, its own least and most sizes set to
// that. A size the dialog's own code sets later is taken as its whole
// size at the next call.
QSize fitWithin(QDialog& dialog, const QSize& room);

// Whether the dialog's own code set its least or most size since the last
// fit (a dialog that grows for what it shows): to be fitted anew.
bool resizedByItsOwn(const QDialog& dialog);

}  // namespace ContentScrollRoom
