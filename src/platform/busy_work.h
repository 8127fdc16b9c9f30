// The one busy guard of the program's long work: a load, an import, a save,
// or an import's data waiting in a dialog for the person's choice. While one
// runs anywhere in the program no second one starts, whatever asks for it (a
// key, a click let through between the work's steps, a dropped file, a timer,
// a client of the accessibility bus), and the accessibility bus's requests
// that act are refused.
#pragma once

namespace BusyWork {

// Holds the program busy for its lifetime. `taken()` says whether this scope
// is the work that runs: false where other work already ran when it was
// made, so that the caller starts nothing (and refuses as a person is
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

}  // namespace BusyWork
