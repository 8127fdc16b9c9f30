#include "platform/held_input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>
#include <QThread>
#include <QWidget>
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

// The refusals in scope; whether one refused anything; whether the input
// method's reset at the last one's end runs (all it sends then is refused).
int refusals = 0;
bool refusedAny = false;
bool resetting = false;

// The box is in a window that the modal window up now blocks (not in it,
// nor in a window of its own).
bool blockedByModal(QObject* box) {
    auto* w = qobject_cast<QWidget*>(box);
    QWidget* modal = QApplication::activeModalWidget();
    if (!w || !modal) return false;
    for (QWidget* top = w->window(); top; top = top->parentWidget() ? top->parentWidget()->window() : nullptr)
        if (top == modal) return false;
    return true;
}

// On the application: an input method's event (sent to its box at once,
// not through the window system's queue) is kept for later while a pass
// runs, and refused where a refusal has it.
class Filter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::InputMethod) return false;
        if (holding()) {
            held().push_back({watched, std::unique_ptr<QEvent>(event->clone())});
            return true;
        }
        if (resetting || (refusals > 0 && blockedByModal(watched))) {
            refusedAny = true;
            return true;
        }
        return false;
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

Refusal::Refusal() {
    installFilter();
    held().clear();
    if (refusals++ == 0) refusedAny = false;
}

Refusal::~Refusal() {
    if (refusals == 1 && refusedAny && qGuiApp) {
        resetting = true;
        QGuiApplication::inputMethod()->reset();
        resetting = false;
    }
    --refusals;
}

void release() {
    std::vector<Held> events = std::exchange(held(), {});
    for (Held& h : events)
        if (h.box) QCoreApplication::postEvent(h.box, h.event.release());
}

}  // namespace HeldInput
