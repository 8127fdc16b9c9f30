// A file dropped on a window that a modal dialog holds (a load's Loading
// progress, an import's selection, a question), or on any window while long
// work holds the person's input (platform/held_input): the toolkit refuses the
// drag itself before any of the program's drop handlers hears of it, and
// says nothing. Where the toolkit would hand the drag to a widget that takes
// drops, the program takes it over on such a window: it tells the dragging
// program that the drop would be taken, and on the drop sounds the refusal
// that a person's refused request gets (BusyWork::refuse: the program's
// beep), once, and tells the dragging program that nothing was taken;
// nothing else changes. On a window no dialog holds the toolkit's drag goes
// on (a tool's drop handler refuses a drop while other work runs or another
// window is open, with the same beep). X11 only (the drag's XDND messages,
// read before the toolkit reads them).
#pragma once

namespace RefusedDrops {

// Takes over the drags on held windows from then on (once; nothing on a
// display other than X11's).
void install();

}  // namespace RefusedDrops
