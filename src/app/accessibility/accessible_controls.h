// What the accessibility bus says of the kit's own buttons, sliders, marks,
// canvases and arrows, where the framework's own interfaces say another thing.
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
// A toolbar's button (a window toolbar's item) is one of those buttons too:
// the framework's own toggles a checkable one's look alone on "Toggle", and
// opens no menu of a drop-down one, where a click runs the item or opens it.
// A canvas that acts when pressed (its owner gave it Press) is a button with
// a press action; any other canvas is the framework's plain widget.
// Up-down arrows are a spin box with an increase and a decrease action, and
// the figure their owner gives them as its value.
#pragma once

class QAccessibleInterface;
class QObject;

namespace AccessibleControls {

// The makers the factory table of accessible_interfaces names: each the
// interface of its kind of control, nullptr for any other object.
QAccessibleInterface* buttonInterface(QObject* object);  // a RadioButton or a BevelButton
QAccessibleInterface* toolbarButtonInterface(QObject* object);  // a QToolButton of a toolbar's item
QAccessibleInterface* sliderInterface(QObject* object);  // a ScrollBar
QAccessibleInterface* markInterface(QObject* object);
QAccessibleInterface* canvasInterface(QObject* object);  // only a canvas with a Press
QAccessibleInterface* arrowsInterface(QObject* object);  // UpDownArrows

}  // namespace AccessibleControls
