// The one busy guard of the program's long work: a load, an import, a save,
// or an import's data waiting in a dialog for the person's choice. While one
// runs anywhere in the program no second one starts, whatever asks for it (a
// key, a click let through between the work's steps, a dropped file, a timer,
// a client of the accessibility bus), and the accessibility bus's requests
// that act are refused.
//
// The work's own steps go on under it (a drop's next file, the save dialog of
// the save that holds it): what comes from elsewhere reaches the program only
// while the work lets events in (between its progress's steps, under its
// dialogs and messages), and those are the moments marked by `LetIn`: any
// wait of long work that runs events (a nested loop, processEvents) marks
// itself so. An entry of long work asks `turnAway()` first and starts
// nothing when told so.
#pragma once
#include <functional>

namespace BusyWork {

// Holds the program busy for its lifetime (the work runs until the last of
// its scopes alive ends: a scope may outlive the one that took the work, as a
// load's progress handed over from its import does). `taken()` says whether
// this scope is the work that runs: false where other work already ran when
// it was made, so that the caller starts nothing (and refuses as a person is
// refused).
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    bool taken() const { return taken_; }

private:
    bool taken_;
};

// Some long work runs now.
bool running();

// While it lives, the running work lets other events in (a bus request, a
// timer, a click): what they ask of long work is refused meanwhile.
class LetIn {
public:
    LetIn();
    ~LetIn();
    LetIn(const LetIn&) = delete;
    LetIn& operator=(const LetIn&) = delete;
};

// Some LetIn lives: work (or a dialog of it) below on the stack runs the
// events that come now, and waits for them to return before its next step.
// What such an event would end, close or free under that work waits for the
// work to unwind (the program's end: app/end_requests).
bool lettingIn();

// True where an entry of long work must start nothing: other work runs and
// this request came in between its steps. The person's refusal (the beep a
// refused drop gives) is given then.
bool turnAway();

// Gives the refusal a person's refused request gets (the program's beep):
// turnAway() gives it, and so do the accessibility bus's gate
// (platform/accessibility_bus/bus_gate) and a drop the toolkit refuses
// under a modal dialog (platform/refused_drops).
void refuse();

// The refusal that refuse() gives (the program's beep); empty: the
// framework's beep. Returns the refusal it replaces.
std::function<void()> setRefusal(std::function<void()> refusal);

}  // namespace BusyWork
