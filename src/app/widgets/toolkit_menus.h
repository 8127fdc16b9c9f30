// The framework's own contextual menus, which would go round the kit's
// (contextual_menu.h), each switched off or opened as the kit's are:
// - A scroll bar of a view (a list's, a text area's, a scrolled window's, a
//   pop-up's list) offers no menu: a view scrolls by its wheel, its bar's
//   drag and clicks and its own keys, none of them a step of the window's
//   history. The kit's slider (ScrollBar), whose position is a value, has
//   the kit's menu of its own.
// - A text box of the framework's, not the kit's (a dialog's read-only
//   description, a file dialog's name box), opens its standard menu (Copy,
//   Select All, ...) as the kit's menus open: at the pointer for a click,
//   no row active; at its caret for the Menu key and Shift+F10, on its
//   first row, which a screen reader says at once. So does a number box of
//   the framework's (the print dialog's Copies, a page's margins), its
//   menu the box's own, Step up and Step down among its rows
//   (number_box_menu.h), whether the click comes to its text or its arrows.
// - A widget whose menu the framework builds from its policy (a file
//   dialog's list of files, its side bar of places) opens it by Shift+F10
//   as by the Menu key, a list's at the place that has the keys (its
//   current item, else its selected one: the side bar has no current
//   item); any menu that the keys open starts on its first row, as the
//   kit's do.
// - A main window offers no menu of its own where no control took the
//   click (the framework's would hide the launcher's toolbar).
// One rule on the application, installed as the program starts.
#pragma once

namespace ToolkitMenus {

void install();

}  // namespace ToolkitMenus
