// The events a long step lets in before it shows a window of its own that
// would take the person's input (a load in its first second, before its
// progress shows): the windows are painted, answer the window manager (its
// pings, a move, a resize) and the accessibility bus, and the timers, the
// program's end requests and the work's own posted events run, while the
// person's input waits for the next pass of events that takes it.
//
// What waits: the keys, the mouse's buttons, moves and wheel and a window's
// close box stay in the window system's queue, in their order, for the next
// pass that takes input (the progress's own, once it shows, or the event
// loop's after the work); an input method's text for a box (its typing or
// its commit, which the method sends apart from the key) is held and posted
// back to its box when the work ends, ahead of the keys held with it (the
// method committed what it made of keys it was given before those, which it
// is given only once they leave the queue); a drag over any window is refused
// as on a window a modal dialog holds (platform/refused_drops). What is let in
// cannot start other long work: the pass runs under BusyWork::LetIn.
#pragma once

namespace HeldInput {

// Runs the events that wait now, the person's input held as above.
void letInOthers();

// The person's input is held now: a pass of letInOthers runs, and no event
// loop (a message's, a dialog's) runs within it.
bool holding();

// Posts the input method's text held so far back to its boxes (those still
// there), in its order: the work calls it as it ends.
void release();

// While work shows a modal window of its own (its progress), the keys held
// for the other windows reach them under it and are refused, and so is
// what an input method sends them, as one with those keys: in scope, the
// text held so far is dropped, such a window's keys are refused before the
// input method is given them (on X11), and an input method's text (its
// typing or its commit) for a box in a window a modal window blocks is
// refused. At
// its end, where anything was refused, the input method is reset while it
// still refuses, so that it does not commit later what it was composing
// from the refused keys.
class Refusal {
public:
    Refusal();
    ~Refusal();
    Refusal(const Refusal&) = delete;
    Refusal& operator=(const Refusal&) = delete;
};

}  // namespace HeldInput
