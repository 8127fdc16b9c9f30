// The Qt dialogs behind the message service, built but not yet shown, so that
// the program shows and a test inspects the same box.
#pragma once
#include <QFileDialog>
#include <QMessageBox>
#include <functional>
#include <memory>
#include <vector>

#include "platform/message_service.h"

class QLineEdit;
class QPushButton;

namespace Messages {

QMessageBox::Icon qtIcon(Icon icon);

// A Message or Question box with its title, texts, icon and buttons; the
// buttons of a question are handed back in the request's order.
std::unique_ptr<QMessageBox> buildMessageBox(const Request& r, std::vector<QPushButton*>& buttons);

// What the program does to each file dialog it builds, before it shows
// (the program's start sets it: the dialog kept within its screen,
// app/dialog_on_screen.h, which this layer below the program cannot call).
void setFileDialogFinish(std::function<void(QDialog&)> finish);

// The open dialog: one existing file, from the request's folder.
std::unique_ptr<QFileDialog> buildOpenDialog(const Request& r);
// The save dialog, with the request's prompt (its detail) above the folder
// view. Qt's own dialog on every desktop, so that the typed name becomes the
// one the save writes (savedName: a name without an extension gets the chosen
// file type's, and the request's naming applies) before the dialog asks
// whether to replace the files the save writes from it.
std::unique_ptr<QFileDialog> buildSaveDialog(const Request& r);

// The typed name with the extension of the name filter ("text (*.txt)"
// gives ".txt", the first of several), when the name has none of its own:
// after its last dot (not the first character) come one to five letters or
// digits, not all digits, so that "Rec. 2020" or "v1.5" still get one. A
// trailing dot takes the extension's place; a filter of all files, or a name
// that ends in a folder separator, leaves the name as it is.
QString nameWithExtension(const QString& typed, const QString& nameFilter);
// The extension, with its dot, of the first file type of a filter ("text
// (*.txt);;CSV (*.csv)" gives ".txt"); empty for a filter of all files.
QString filterExtension(const QString& nameFilter);
// The folder dialog, likewise with the request's prompt.
std::unique_ptr<QFileDialog> buildFolderDialog(const Request& r);

// The list of completions of a file dialog's name box (its completer's
// pop-up) laid out as rows of one height, as its rows are (a name and its
// kind's icon), where Qt's list measures each row anew whenever rows come
// in; and closed with nothing to match once the box is emptied (as the
// dialog empties it on going into a folder typed there), where Qt's stayed
// open over that folder, matching every row again as each batch of them
// came in: a folder of 100,000 files typed into the box, then Return, held
// the program for minutes.
void listCompletionsAsRows(QLineEdit* box);

// Runs show (a box over a dialog) with the completer of the dialog's name
// box off: its list, open when Return came or opening as a folder is read,
// would keep the keys from the box.
void withoutCompleter(QLineEdit* box, const std::function<void()>& show);
// A refusal over a dialog that stays open with the name as typed in its
// box: a warning with the reason, under the dialog's title.
void refuseOver(QDialog& dialog, QLineEdit* box, const QString& reason);

}  // namespace Messages
