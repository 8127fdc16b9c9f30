#include "platform/busy_work.h"

namespace BusyWork {

namespace {
// The work that runs: one at most; the GUI thread alone takes it.
bool busy = false;
}  // namespace

Scope::Scope() : taken_(!busy) { busy = true; }

Scope::~Scope() {
    if (taken_) busy = false;
}

bool running() { return busy; }

}  // namespace BusyWork
