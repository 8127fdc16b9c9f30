// Ends of the program asked for from outside its windows: SIGTERM (a
// logout, a shutdown), SIGHUP (a closed terminal), SIGINT (Ctrl+C in the
// terminal), the session manager's save and quit at a logout, and the
// display's connection lost.
// Each keeps what File > Exit keeps: all but the last quit in order without
// its question, the last saves the preferences as far as that needs no
// display before the process ends.
#pragma once
#include <functional>

namespace EndRequests {

// Catches SIGTERM, SIGHUP and SIGINT (unless ignored from the start) from
// now on (the handler only writes to a pipe) and, once the application
// object exists, answers each on the event loop (a socket notifier reads
// the pipe) and the session manager's save request too. Call it first in
// main, so that a signal while the application object is made waits in the
// pipe, and again once that object exists.
void catchSignals();

// The start-up, from holdDuringStart() until startDone(): an end asked for
// meanwhile closes a message or dialog that is up, as by its Cancel, and
// waits, so that no window of the start is closed or freed under its feet;
// every later message gets its Cancel's answer at once. endAskedDuringStart()
// tells a step of the start whether an end has come (a signal still in the
// pipe too, which no event loop has read yet), so that the start goes no
// further than it must: before the preferences are read it ends writing
// nothing, after them it shows no splash. startDone(), right before the
// event loop runs, lets an end that came take the quit road from there.
void holdDuringStart();
bool endAskedDuringStart();
void startDone();

// The quit road without its question: a menu, message or dialog open at the
// time is closed as by its Cancel (a progress cancelled), and once the event
// loop is back from them and from any long work that let this request in
// (a load's first second, which shows no dialog yet: the work gives up at
// its next step), the launcher closes as File > Exit closes it, saving what
// the quit saves; then the program ends.
void endUnasked();

// An end asked for and not yet come to the quit: a load or save under way
// gives up as by its progress dialog's Cancel, and a loop over rows or files
// stops, so that the event loop comes back and the quit runs.
bool endRequested();

// The session manager's save at a logout: what the quit would save, written
// without a question or a message that would hold the logout; the windows
// stay as they are, and so do the settings in memory.
void saveForLogout();

// From now on, an exit that does not come back through the event loop's
// end (the display's connection lost, on which Qt exits at once, in the
// middle of any work too) saves the preferences without the display, once
// they are read, then runs release (the lock given up), and ends the
// process there with the exit's status: no destructor of the work, its
// dialogs or the start's statics runs after the statics it uses are gone.
// Call once the lock is held, before the start shows anything.
void saveAtExit(std::function<void()> release);

// The start has read the preferences: an exit from now on saves them.
void preferencesRead();

// What such an exit saves: the windows' record and the preferences file,
// without the display and without a message (a failure goes to the
// standard error).
void saveWithoutDisplay();

}  // namespace EndRequests
