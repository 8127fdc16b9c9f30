// How the person last left a file dialog's files, kept for every later
// file dialog of this run and of later runs, as the toolkit's dialog keeps
// them: the view (List or Detail), the column sorted by and its order, and
// the Detail View's columns hidden and moved. They are kept in a file of
// their own beside the preferences ("file-dialog-view" in the program's
// data folder), a line each:
//   view detail            (or: view list)
//   sort size descending   (name, size, type or date; ascending or descending)
//   hidden type date       (the columns hidden, none for none)
//   order name type size date
// written whole or not at all. It is read tolerantly: a line it does not
// know, or a value that is none of these, is passed over and that part
// keeps its default (the Detail View by Name ascending, every column shown
// in its first order); a file missing, unreadable, empty or of other bytes
// gives the defaults.
#pragma once
#include <QByteArray>
#include <QString>
#include <filesystem>

#include "file_dialog/column_orders.h"
#include "file_dialog/detail_heading.h"

namespace FileDialog::KeptView {

struct View {
    bool detail = true;
    Column sortColumn = Column::Name;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    HeadingColumns columns;
    bool operator==(const View&) const = default;
};

// What a file's text keeps; the defaults for what it does not.
View parse(const QByteArray& text);
// The text of what is kept.
QByteArray text(const View& view);

// The file it is kept in; throws std::runtime_error without a home folder.
std::filesystem::path file();

// What is kept: read from the file at the first call of the run, then as
// the last keep() left it.
View view();
// Keeps it for later dialogs and, where it changed, writes it to the file;
// the reason where the file could not be written ("" once it is, or where
// nothing changed): it is kept for this run all the same, and the file
// left as it was.
QString keep(const View& view);
// Forgets what the run holds, so that the next view() reads the file as a
// new run would.
void readAgain();

}  // namespace FileDialog::KeptView
