// What the accessibility bus says of a pop-up (any combo box of the
// program): its name is the name it is given or its label's, as for any
// control (Qt's own interface names a pop-up by its current choice on
// Linux, so that two pop-ups of one window read the same "D65"); its
// current choice is its value and its description. Its list is its child,
// and its actions open and close the list, as Qt's own give.
#pragma once

namespace ComboAccessible {

// Installs the interface for every combo box; once, as the program starts.
void install();

}  // namespace ComboAccessible
