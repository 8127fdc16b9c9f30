// A file dialog opened with room for its Detail View's columns at the font
// shown: as the dialog first shows it grows, width and height alike, until
// the columns fit beside the side bar, within nine tenths of its screen,
// moving left and up where the grown dialog would pass the screen's right
// or bottom edge. A dialog the person has made larger keeps its size.
#pragma once

class QDialog;
class QTableView;
class QWidget;

namespace FileDialog {

// page: the views' stack, which the Detail View fills.
void giveColumnsRoom(QDialog& dialog, const QTableView& detail, const QWidget& page);

}  // namespace FileDialog
