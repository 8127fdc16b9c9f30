// A file dialog opened with room for its Detail View's columns at the
// desktop's font: the framework sizes the columns by the font (the name's
// for 26 letters, the size's, the type's and the date's) but opens the
// dialog at one size for every font, so that at 20 pt the Detail View
// showed the Name column alone, Size, Type and Date Modified beyond its
// edge, and "Look in" cut the folder's path. As the dialog first shows it
// grows, width and height alike, until the columns fit, within nine tenths
// of its screen; the Date Modified column as wide as a date of this
// locale, which the framework's measure of "10/29/81 02:02PM" cut.
#pragma once

class QFileDialog;

namespace DialogRoom {

void giveColumnsRoom(QFileDialog& dialog);

// The same growth now, for columns that have grown since (the Size, Type
// and Date Modified columns as the texts they show are drawn:
// column_room.h).
void grow(QFileDialog& dialog);

}  // namespace DialogRoom
