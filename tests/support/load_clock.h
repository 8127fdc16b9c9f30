// The clock of the program's loads (app/load_progress: when the progress
// shows, when it takes keys) for one test, moved on by the test alone, so
// that however long the machine holds the test's thread at any step, the
// load's times are those the test gave it. The clock it replaced is back at
// its end.
#pragma once
#include <QObject>
#include <QTimer>

#include "app/load_progress.h"
#include "support/hook_scope.h"

namespace TestSupport {

class LoadClock {
public:
    LoadClock() : scope_(LoadProgress::setClock, LoadProgress::Clock([this] { return now_; })) {}
    qint64 now() const { return now_; }
    void pass(qint64 ms) { now_ += ms; }
    // Moves the clock on once the event loop runs next, as from inside the
    // own loop of a dialog about to come up.
    void passInTheNextLoop(qint64 ms) {
        QTimer::singleShot(0, &context_, [this, ms] { pass(ms); });
    }

private:
    qint64 now_ = 0;
    QObject context_;  // what the next loop's move is bound to: none after the clock's end
    HookScope<LoadProgress::Clock> scope_;
};

}  // namespace TestSupport
