#pragma once

#include <QString>

namespace Messages {

// Tells the framework's file dialogs that the folder a dialog about to be
// made starts in is the one they showed last. A dialog of the framework's
// first goes to the folder it showed last (kept for the run, and in its
// settings between runs) and only then to the one it is made for, listing
// the first in full on its way: in a folder of many files that held the new
// dialog as long as opening there. So each dialog of the program lists
// only the folder it shows. `start` is what the dialog is made with: its
// folder, or a file in it (the framework then goes to no folder before the
// file's own).
void startDialogsIn(const QString& start);

}  // namespace Messages
