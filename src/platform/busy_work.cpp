#include "platform/busy_work.h"

#include <QApplication>
#include <utility>

namespace BusyWork {

namespace {
// The work that runs: one at most; the GUI thread alone takes it.
bool busy = false;
// How deep events are let in now, and how deep they were when the running
// work began (it may begin under a dialog: those let in before it are its
// own caller's).
int letIn = 0;
int letInAtStart = 0;

std::function<void()>& refusal() {
    static std::function<void()> r;
    return r;
}
}  // namespace

Scope::Scope() : taken_(!busy) {
    if (taken_) letInAtStart = letIn;
    busy = true;
}

Scope::~Scope() {
    if (taken_) busy = false;
}

bool running() { return busy; }

LetIn::LetIn() { ++letIn; }

LetIn::~LetIn() { --letIn; }

bool turnAway() {
    if (!busy || letIn <= letInAtStart) return false;
    if (refusal()) refusal()();
    else if (qApp) QApplication::beep();
    return true;
}

void setRefusal(std::function<void()> r) { refusal() = std::move(r); }

}  // namespace BusyWork
