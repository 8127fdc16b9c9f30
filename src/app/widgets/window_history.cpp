#include "app/widgets/window_history.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace {
const char* const kHistory = "velquorWindowHistory";
}  // namespace

namespace {

// The undo and redo keys in a control without a text history of its own.
class HistoryKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w != QApplication::focusWidget() || qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->matches(QKeySequence::Undo)) WindowHistory::of(w).undo();
        else if (k->matches(QKeySequence::Redo)) WindowHistory::of(w).redo();
        else return false;
        return true;
    }
};

}  // namespace

void WindowHistory::installKeys() {
    static HistoryKeys* keys = nullptr;  // lives until the program ends
    if (keys || !qApp) return;
    keys = new HistoryKeys;
    qApp->installEventFilter(keys);
}

WindowHistory::WindowHistory(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QString::fromLatin1(kHistory));
}

WindowHistory& WindowHistory::of(const QWidget* widget) {
    QWidget* w = widget->window();
    for (QObject* c : w->children())
        if (c->objectName() == QLatin1String(kHistory))
            if (auto* h = qobject_cast<WindowHistory*>(c)) return *h;
    return *new WindowHistory(w);
}

void WindowHistory::setWindowState(std::function<QVariant()> capture, std::function<void(const QVariant&)> restore) {
    captureWindow_ = std::move(capture);
    restoreWindow_ = std::move(restore);
    undo_.clear();
    redo_.clear();
}

bool WindowHistory::State::operator==(const State& o) const {
    if (window != o.window || values.size() != o.values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].control != o.values[i].control || values[i].state != o.values[i].state) return false;
    return true;
}

WindowHistory::State WindowHistory::capture() const {
    State s;
    for (QObject* o : window_->findChildren<QObject*>())
        if (auto* c = dynamic_cast<HistoryControl*>(o)) s.values.push_back({o, c, c->historyState(), c->historyNote()});
    if (captureWindow_) s.window = captureWindow_();
    return s;
}

bool WindowHistory::changes(const State& state) const {
    for (const Value& v : state.values)
        if (v.control && v.access->historyState() != v.state) return true;
    return captureWindow_ && captureWindow_() != state.window;
}

void WindowHistory::setKept(bool on) {
    kept_ = on;
    undo_.clear();
    redo_.clear();
}

bool WindowHistory::step(QObject* control, const std::function<void()>& change, Join join, const QVariant* before) {
    if (depth_ > 0 || restoring_ || !kept_) {
        change();
        return true;
    }
    State was = capture();
    if (before)
        for (Value& v : was.values)
            if (v.control == control) v.state = *before;
    auto* c = dynamic_cast<HistoryControl*>(control);
    const QVariant place = c ? c->historyPlace() : QVariant();
    const QPointer<WindowHistory> alive(this);
    ++depth_;
    change();
    if (!alive) return true;  // the step closed the window
    --depth_;
    State now = capture();
    const QVariant placeNow = c ? c->historyPlace() : QVariant();
    if (join == Join::Run && !undo_.empty() && undo_.back().control == control && undo_.back().join != Join::New &&
        undo_.back().after == was) {
        if (now == was) return false;
        if (goOn(std::move(now))) undo_.back().placeAfter = placeNow;
        return true;
    }
    if (now == was) return false;
    undo_.push_back({control, join, std::move(was), std::move(now), place, placeNow});
    redo_.clear();
    return true;
}

void WindowHistory::complete(QObject* control, const std::function<void()>& change) {
    if (depth_ > 0 || restoring_ || !kept_ || undo_.empty() || undo_.back().control != control) {
        step(control, change);
        return;
    }
    const State was = capture();
    if (!(undo_.back().after == was)) {
        step(control, change);
        return;
    }
    const QPointer<WindowHistory> alive(this);
    ++depth_;
    change();
    if (!alive) return;
    --depth_;
    State now = capture();
    if (now == was) return;
    // A completion ends a run: the next typed key is a step of its own.
    if (goOn(std::move(now))) endRun();
}

void WindowHistory::endRun() {
    if (!undo_.empty()) undo_.back().join = Join::New;
}

// A run or an edit that ends as it began ("0" emptied and left) is no step;
// the step before it had a later one, so the keys typed next never join it.
bool WindowHistory::goOn(State now) {
    redo_.clear();
    if (now == undo_.back().before) {
        undo_.pop_back();
        endRun();
        return false;
    }
    undo_.back().after = std::move(now);
    return true;
}

void WindowHistory::programChange() {
    if (running()) return;
    undo_.clear();
    redo_.clear();
}

void WindowHistory::put(const State& state, const Step& step, bool undoing) {
    restoring_ = true;
    std::vector<Value> changed;
    for (const Value& v : state.values) {
        if (!v.control) continue;
        if (v.access->historyState() != v.state) {
            v.access->putHistoryState(v.state);
            changed.push_back(v);
        }
        v.access->putHistoryNote(v.note);
    }
    if (restoreWindow_) restoreWindow_(state.window);
    if (raise_)
        for (const Value& v : changed)
            if (v.control) v.access->raiseRestored();
    if (step.control)
        if (auto* c = dynamic_cast<HistoryControl*>(step.control.data()))
            c->putHistoryPlace(undoing ? step.placeBefore : step.placeAfter);
    restoring_ = false;
}

// Steps whose state is no longer there to put back (a closed cell editor's)
// are passed over, so that each undo changes what the person sees.
void WindowHistory::move(std::vector<Step>& from, std::vector<Step>& to, bool undoing) {
    if (running()) return;
    while (!from.empty()) {
        Step s = std::move(from.back());
        from.pop_back();
        const State& target = undoing ? s.before : s.after;
        const bool visible = changes(target);
        if (visible) put(target, s, undoing);
        to.push_back(std::move(s));
        if (visible) {
            endRun();  // a restore ends every run: the next typed key is a step of its own
            emit restored();
            return;
        }
    }
}

void WindowHistory::undo() { move(undo_, redo_, true); }
void WindowHistory::redo() { move(redo_, undo_, false); }
