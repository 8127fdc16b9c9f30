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
// now on and answers each on the event loop (the handler only writes to a
// pipe, which a socket notifier reads); also
// answers the session manager's save request. Call once the application
// object exists.
void catchSignals();

// The quit road without its question: a menu, message or dialog open at the
// time is closed as by its Cancel (a progress cancelled), and once the event
// loop is back from them, the launcher closes as File > Exit closes it,
// saving what the quit saves; then the program ends.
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
// end (the display's connection lost, on which Qt exits at once) saves the
// preferences without the display, then runs release (the lock given up).
// Call once the start-up has read the preferences, before the event loop.
void saveAtExit(std::function<void()> release);

// What such an exit saves: the windows' record and the preferences file,
// without the display and without a message (a failure goes to the
// standard error).
void saveWithoutDisplay();

}  // namespace EndRequests
