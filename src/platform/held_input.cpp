#include "platform/held_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <memory>
#include <utility>
#include <vector>

#include "platform/busy_work.h"

namespace HeldInput {

namespace {

// The pass that runs, by the depth of the event loops it runs in: a loop
// run within it (a message's, a dialog's) takes the person's input as ever.
int depth = 0;
int passLoopLevel = -1;

// An input method's event held for its box.
struct Held {
    QPointer<QObject> box;
    std::unique_ptr<QEvent> event;
};

std::vector<Held>& held() {
    static std::vector<Held> h;
    return h;
}

// On the application while a pass runs: an input method's event (sent to
// its box at once, not through the window system's queue) is kept for later.
class Filter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::InputMethod || !holding()) return false;
        held().push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
};

void installFilter() {
    static Filter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new Filter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace

void letInOthers() {
    if (!QCoreApplication::instance()) return;
    installFilter();
    const BusyWork::LetIn in;
    const int outer = std::exchange(passLoopLevel, QThread::currentThread()->loopLevel());
    ++depth;
    struct Out {
        int outer;
        ~Out() {
            --depth;
            passLoopLevel = outer;
        }
    } out{outer};
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool holding() { return depth > 0 && QThread::currentThread()->loopLevel() == passLoopLevel; }

void release() {
    std::vector<Held> events = std::exchange(held(), {});
    for (Held& h : events)
        if (h.box) QCoreApplication::postEvent(h.box, h.event.release());
}

}  // namespace HeldInput
