// A file dialog's side bar as wide as the names of its places at the font
// the dialog shows. The toolkit opens the side bar at the width an earlier
// dialog saved, at whatever font that one had: at 20 pt after a dialog at
// 9 pt it restored 90 px and cut the places to "Co…" and "hom". As the
// dialog first shows, and again as its font changes, the side bar widens
// to its widest place (never narrower than it was), the dialog growing by
// as much within nine tenths of its screen and the files' side giving the
// rest, the side bar at most a third of the splitter. Once the person drags the
// splitter, the side bar keeps their width in this dialog.
#pragma once

class QFileDialog;

namespace PlacesRoom {

// Installed as the dialog is made; from then on the side bar widens as its
// font changes once it has first widened.
void keepFor(QFileDialog& dialog);

// The side bar widened now: as the dialog first shows, before its columns
// are given their room (dialog_room.h), so that they have what is left.
void widen(QFileDialog& dialog);

}  // namespace PlacesRoom
