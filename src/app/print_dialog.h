// The print dialog of every print of the program: Qt's own, with the files
// in it judged as the program's file dialogs judge them. Its "Output file"
// box completes names over a listing whose kinds come from the names alone
// (Messages::FileNameKinds), so that typing a folder such as /proc opens no
// file of it; its "..." asks for the file with the program's own save
// dialog and puts the chosen name into the box; its Print refuses, with the
// reason, an output name that cannot be saved as a file (a named pipe, a
// device, a socket: Qt's own check of the file would open it and wait on it
// for good; a folder that does not exist) before that check runs, and the
// dialog stays open with the name as typed. The box is as wide as the name
// it shows as the dialog opens and after the "...", within a share of the
// screen and the room the screen leaves it, and the dialog within its
// screen at any font, scale and screen (app/print_dialog_fit.h). Qt's own check then asks, as
// always, whether to replace a file that exists; a Qt without that check
// prints nothing, saying so (platform/toolkit_dialog_facts.h).
#pragma once
#include <QPrintDialog>
#include <memory>

class QPrinter;

namespace PrintDialog {

// The caption of the save dialog that the "..." opens.
extern const char* const kChooserTitle;

// The dialog over the printer, built but not yet shown, so that the program
// shows and a test inspects the same dialog. `check`: the name of Qt's own
// check of the fields that Print runs (null: Qt's; a test names one that
// Qt has not).
std::unique_ptr<QPrintDialog> build(QPrinter& printer, const char* check = nullptr);

// The dialog as the modal "Print"; QDialog::Accepted when the print goes on.
int ask(QPrinter& printer);

}  // namespace PrintDialog
