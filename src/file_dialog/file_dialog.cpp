#include "file_dialog/file_dialog.h"

namespace FileDialog {

// Being built: not yet the program's file dialog.
Dialog::Dialog(const Setup& setup, QWidget* parent) : QDialog(parent) { setWindowTitle(setup.title); }

Dialog::~Dialog() = default;

QString Dialog::chosenPath() const { return {}; }
QString Dialog::chosenFilter() const { return {}; }
QString Dialog::folder() const { return {}; }

}  // namespace FileDialog
