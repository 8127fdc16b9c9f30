// What the accessibility bus says of the kit's pop-ups, buttons, sliders
// and texts, where the framework's own interfaces say another thing.
// A pop-up (any combo box of the program) and its list: accessible_choices.h.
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
// list box: accessible_list.h. Which events the bus hears: accessible_events.h.
#pragma once

namespace AccessibleInterfaces {

// Installs the interfaces, the Selection the pop-ups offer on the bus and
// the rule of the events; once, as the program starts.
void install();

}  // namespace AccessibleInterfaces
