// Every dialog of the program kept within its screen's available area
// (app/dialog_on_screen.h) as it first shows: the program's own, the
// message boxes, the file dialogs, and the toolkit's print and page setup
// dialogs and the print dialog's Properties, with no call in each. At
// 200 % the preferences and the instrument information opened taller
// than a screen of 1280 by 720, their OK below it, and under a window
// manager's task bar the preferences opened with their OK beneath it.
#pragma once

namespace DialogsOnScreen {

// From now on, for every top-level dialog the application shows.
void install();

}  // namespace DialogsOnScreen
