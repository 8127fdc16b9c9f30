// A text box's list of completions through the framework's completer (the
// print dialog's Output file box; the file dialogs' name box has a list of
// its own that never takes the keys) leaves the keys with the box. The list is a
// pop-up that takes the keyboard; where it is given the keys, the toolkit
// makes it the window with the keys, and an input method (fcitx5, ibus)
// then drops what it answers for keys typed into the box while the list was
// coming: the first dialog of a run, whose list is slow to come the first
// time, lost the characters typed after its first "/". The change of the
// keys' window that the pop-up's taking of the keyboard brings is read
// before the toolkit reads it and kept from it, so that the box's window
// keeps the keys, and the input method its box, while the list shows; the
// toolkit hands the keys typed meanwhile to the list as before (its Up,
// Down, Return and Escape), which hands the rest to the box. Every other
// pop-up (menus, a combo box's list) takes the keys as the toolkit gives
// them. X11 only.
#pragma once

namespace CompletionKeys {

// Keeps the keys with the box under every list of completions from then on
// (once; nothing on a display other than X11's).
void install();

}  // namespace CompletionKeys
