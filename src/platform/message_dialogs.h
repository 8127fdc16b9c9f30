// The Qt boxes behind the message service, built but not yet shown, so that
// the program shows and a test inspects the same box; and the rules of a
// typed save name and of a box over a dialog that the file dialogs
// (src/file_dialog) and the print dialog share.
#pragma once
#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/message_service.h"

class QDialog;
class QLineEdit;
class QPushButton;

namespace Messages {

QMessageBox::Icon qtIcon(Icon icon);

// A Message or Question box with its title, texts, icon and buttons; the
// buttons of a question are handed back in the request's order.
std::unique_ptr<QMessageBox> buildMessageBox(const Request& r, std::vector<QPushButton*>& buttons);

// A box's text fitted to its screen (its parent's, or the one under the
// pointer), as every box of the message service is: a word no line can hold
// (a long file's name) cut in its middle with "…", a text taller than the
// screen cut to its first lines; the whole text then in its details.
void fitToScreen(QMessageBox& box);
// Only a word no line can hold cut, as fitToScreen cuts it, the text told
// whole to a screen reader; no details: for a question whose own buttons
// fill its row on a small screen, which a "Show Details..." would widen
// past the screen. A question taller than the screen widens as far as shows
// it whole; one taller still has its text and informative text in a
// scrolling area above its buttons, which stand one above another where a
// row of them would pass the screen.
void cutWordsToScreen(QMessageBox& box);
// A warning over parent as the framework's QMessageBox::warning shows it,
// its text fitted to the screen; the button clicked (Cancel where closed).
QMessageBox::StandardButton warningOver(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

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

// The list of completions of a text box that completes paths through the
// framework's completer (the print dialog's Output file box: its
// completer's pop-up) laid out as rows of one height, as its rows are (a
// name and its kind's icon), where Qt's list measures each row anew
// whenever rows come in; and closed with nothing to match once the box is
// emptied, where Qt's stayed open over the folder, matching every row again
// as each batch of them came in: a folder of 100,000 files typed into the
// box held the program for minutes.
void listCompletionsAsRows(QLineEdit* box);

// Runs show (a box over a dialog) with the completer of the dialog's text
// box off: its list, open when Return came or opening as a folder is read,
// would keep the keys from the box.
void withoutCompleter(QLineEdit* box, const std::function<void()>& show);
// A refusal over a dialog that stays open with the name as typed in its
// box: a warning with the reason, under the dialog's title.
void refuseOver(QDialog& dialog, QLineEdit* box, const QString& reason);

}  // namespace Messages
