// Ctrl+A in a list or table, any item view of the program (the kit's lists,
// the file dialogs' lists) is the list's own: it selects all the rows where
// the list allows several and nothing where it allows one. The menus' Ctrl+A
// (Tools > Arrange) is an application-wide shortcut and would otherwise take
// the key from the list and move every window; it keeps the key elsewhere.
// One rule on the application, installed as the program starts.
#pragma once

namespace ListKeys {

void install();

}  // namespace ListKeys
