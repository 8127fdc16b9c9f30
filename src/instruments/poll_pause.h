// Pauses the launcher's instrument-button poll (TimerTools) while an input
// road, a question or a dialog runs, and sets it repeating again on every
// way out of it, unless the road says to leave it off (the instrument is
// gone, or a timer of the tool takes over: tune mode, the take-all
// sequence). The one pause of the poll: the tools, the dialogs and the
// panel's own questions go through it. Pauses that overlap (a dialog opened
// from a dialog, a second drop before the first is loaded) are one pause:
// the poll runs again when the last of them ends, and stays off when any of
// them said to leave it off.
#pragma once

class PollPause {
public:
    PollPause();
    ~PollPause();
    PollPause(const PollPause&) = delete;
    PollPause& operator=(const PollPause&) = delete;

    void leaveOff() { restart_ = false; }

private:
    bool restart_ = true;
};
