// A window's place as the X server holds it, given back to the toolkit where
// the toolkit's own reading of it is stale.
//
// The toolkit reads where a window lies as it handles the window's
// ConfigureNotify, asking the server then. A window manager framing the
// window meanwhile moves it on with no ConfigureNotify of its own: openbox
// reparents a window it maps into a frame of 1 by 1 at the screen's corner,
// then moves the frame to its place and maps it. Under a machine loaded far
// past its cores the toolkit's reading came between the two, and it held
// the dialog at the corner (its frame reported at -1,-20, the title bar
// above the screen) while the server had it where the program had asked; a
// resize of the dialog's own then asked the server for that corner (the
// toolkit asks a resize at the place it holds), and the window manager put
// it there.
//
// Each event the window has once the frame is placed (the frame mapped
// exposes the window; a property the manager sets; its parent changed) reads
// the window's place anew in one request (the server's translation of its
// corner to the root: one moment's place, whatever the manager does before
// or after) once the toolkit has handled the events before it; where that
// place differs from the one the toolkit holds while no change the program
// asked waits for its answer, it is reported to the toolkit as the window
// system's report of the window, with its screen where that place lies on
// another. X11 only.
#pragma once

namespace ServerPlace {

// From now on, for every top-level window of the program (once; nothing on a
// display other than X11's).
void install();

}  // namespace ServerPlace
