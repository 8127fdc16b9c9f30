#include "platform/busy_work.h"

#include <QApplication>
#include <utility>

namespace BusyWork {

namespace {
// The scopes alive of the work that runs (one work at most; the GUI thread
// alone takes it): a scope of the work may outlive the one that took it (a
// load's progress handed over from the import that made it).
int scopes = 0;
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

Scope::Scope() : taken_(scopes == 0) {
    if (taken_) letInAtStart = letIn;
    ++scopes;
}

Scope::~Scope() { --scopes; }

bool running() { return scopes > 0; }

LetIn::LetIn() { ++letIn; }

LetIn::~LetIn() { --letIn; }

bool lettingIn() { return letIn > 0; }

bool turnAway() {
    if (scopes == 0 || letIn <= letInAtStart) return false;
    refuse();
    return true;
}

void refuse() {
    if (refusal()) refusal()();
    else if (qApp) QApplication::beep();
}

std::function<void()> setRefusal(std::function<void()> r) { return std::exchange(refusal(), std::move(r)); }

}  // namespace BusyWork
