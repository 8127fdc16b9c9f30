// The menu of a file dialog's name box, as any text box of the desktop has
// it: Undo and Redo (the dialog's one history), Cut, Copy, Paste, Delete
// and Select All, each enabled where it can act; opened by a right-click,
// the Menu key and Shift+F10 as the kit opens every box's menu; with no
// row to choose, none opens and the bell rings.
#pragma once

class TextField;

namespace FileDialog {

void giveStandardMenu(TextField& box);

}  // namespace FileDialog
