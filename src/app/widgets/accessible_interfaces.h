// What the accessibility bus says of the kit's pop-ups, buttons, sliders
// and texts, where the framework's own interfaces say another thing.
// A pop-up (any combo box of the program): its name is the name it is given
// or its label's, as for any control (Qt's own interface names a pop-up by
// its current choice on Linux, so that two pop-ups of one window read the
// same "D65"); its current choice is its value, and its description where
// it has no tooltip or description of its own. Its list is its child, the
// current choice selected there (PopupMenu), and its actions open and close
// the list, as Qt's own give.
// A button: the framework names a checkable button that is not
// auto-exclusive a check box, and the kit's radio buttons keep their sets
// themselves (auto-exclusive off): they are radio buttons again. A bevel
// button with a menu is a menu button, a sticky one a button that is
// checkable. Each is named as any control is, or by its caption; its check
// state and its press (or its menu) are offered as the framework offers them;
// a menu button's value is its choice, the caption it shows.
// A mark (Mark) is showing only while it is lit, and named by what it marks.
// A slider (the kit's scroll bar): its value, minimum, maximum and step are
// the figures its window shows (ScrollBar's shown scale), and its Increase
// and Decrease actions raise and lower that figure as a step of the person's.
// Text boxes, text areas and the kit's labels: accessible_text.h; the kit's
// list box: accessible_list.h.
#pragma once

class QComboBox;

namespace AccessibleInterfaces {

// Installs the interfaces; once, as the program starts.
void install();

// Marks a pop-up's choice selected in its list (Qt's marks it only as the
// list opens) and tells a changed choice as its value (and description,
// where that is the choice): the kit's pop-up on each change by any road,
// any other pop-up from the moment a screen reader first reads it.
void tellChoice(QComboBox& popup);

}  // namespace AccessibleInterfaces
