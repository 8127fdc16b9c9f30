// Pauses the launcher's instrument-button poll (TimerTools) while an input
// road of a tool runs and sets it repeating again on every way out of it,
// unless the road says to leave it off (the instrument is gone, or a tune
// timer takes over).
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
