// Sets one of the window's re-entry flags (redrawLab, redrawRGB, multiInput,
// SetWithoutProcessing) for a scope and puts its former value back on every
// way out, an exception included, so that a failed step never leaves the
// nested handlers muted.
#pragma once

template <class T>
class FlagHold {
public:
    FlagHold(T& flag, T value) : flag_(flag), former_(flag) { flag_ = value; }
    ~FlagHold() { flag_ = former_; }
    FlagHold(const FlagHold&) = delete;
    FlagHold& operator=(const FlagHold&) = delete;

private:
    T& flag_;
    T former_;
};
