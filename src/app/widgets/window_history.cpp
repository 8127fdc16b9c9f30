#include "app/widgets/window_history.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

#include "platform/message_service.h"

namespace {

const char* const kHistory = "velquorWindowHistory";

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

// A dialog, a message or another window that opens while a step runs ends
// the step before it is seen: what the person does there, and what its OK
// changes, is no part of the step.
class DialogsEndSteps : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        // A dialog that asks the person: not a message (it tells of the
        // step and changes nothing) nor the progress of the step's own work.
        auto* d = qobject_cast<QDialog*>(watched);
        if (!d || !d->isWindow() || qobject_cast<QMessageBox*>(d) || qobject_cast<QProgressDialog*>(d) ||
            d->property(WindowHistory::kShowsProgress).toBool())
            return false;
        WindowHistory::endRunningSteps();
        return false;
    }
};

void watchDialogs() {
    static DialogsEndSteps* filter = nullptr;  // lives until the program ends
    if (filter || !qApp) return;
    filter = new DialogsEndSteps;
    qApp->installEventFilter(filter);
    Messages::setDialogOpening([] { WindowHistory::endRunningSteps(); });
}

// About the bytes a kept value holds, for the figures of the benchmarks.
std::size_t bytesOf(const QVariant& v) {
    std::size_t n = sizeof(QVariant);
    switch (v.typeId()) {
        case QMetaType::QString: n += std::size_t(v.toString().size()) * 2; break;
        case QMetaType::QByteArray: n += std::size_t(v.toByteArray().size()); break;
        case QMetaType::QStringList:
            for (const QString& s : v.toStringList()) n += sizeof(QString) + std::size_t(s.size()) * 2;
            break;
        case QMetaType::QVariantList:
            for (const QVariant& e : v.toList()) n += bytesOf(e);
            break;
        default:
            if (v.metaType() == QMetaType::fromType<TextEdits>()) {
                n += v.value<TextEdits>().bytes();
                break;
            }
            if (const QMetaType t = v.metaType(); t.isValid()) n += std::size_t(std::max<qsizetype>(t.sizeOf(), 0));
    }
    return n;
}

// The value of the same control in another snapshot: the lists are in the
// same order while no control comes or goes, so a walk side by side finds
// most; a table finds the rest.
template <class Value>
class Matcher {
public:
    explicit Matcher(const std::vector<Value>& in) : in_(in) {}
    const Value* find(const QObject* control, std::size_t hint) {
        if (hint < in_.size() && in_[hint].control.data() == control) return &in_[hint];
        if (index_.empty())
            for (const Value& v : in_)
                if (v.control) index_.emplace(v.control.data(), &v);
        const auto it = index_.find(control);
        return it == index_.end() ? nullptr : it->second;
    }

private:
    const std::vector<Value>& in_;
    std::unordered_map<const QObject*, const Value*> index_;
};

}  // namespace

void WindowHistory::installKeys() {
    static HistoryKeys* keys = nullptr;  // lives until the program ends
    watchDialogs();
    if (keys || !qApp) return;
    keys = new HistoryKeys;
    qApp->installEventFilter(keys);
}

std::vector<WindowHistory*>& WindowHistory::stepping() {
    static std::vector<WindowHistory*> histories;
    return histories;
}

void WindowHistory::endRunningSteps() {
    const std::vector<WindowHistory*> running = stepping();
    for (WindowHistory* h : running) h->endFrame();
}

WindowHistory::WindowHistory(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QString::fromLatin1(kHistory));
    window->installEventFilter(this);
    watchDialogs();
}

WindowHistory::~WindowHistory() {
    auto& s = stepping();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

WindowHistory& WindowHistory::of(const QWidget* widget) {
    QWidget* w = widget->window();
    for (QObject* c : w->children())
        if (c->objectName() == QLatin1String(kHistory))
            if (auto* h = qobject_cast<WindowHistory*>(c)) return *h;
    return *new WindowHistory(w);
}

// A window closed by the program or the person (not one minimised) drops its history.
bool WindowHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous() && !running()) clear();
    return false;
}

void WindowHistory::setWindowState(std::function<QVariant()> capture, std::function<void(const QVariant&)> restore) {
    captureWindow_ = std::move(capture);
    restoreWindow_ = std::move(restore);
    clear();
}

void WindowHistory::setKept(bool on) {
    kept_ = on;
    clear();
}

void WindowHistory::clear() {
    undo_.clear();
    redo_.clear();
    seenValid_ = false;
    seen_ = {};
}

std::size_t WindowHistory::keptBytes() const {
    std::size_t n = 0;
    for (const auto* list : {&undo_, &redo_})
        for (const Step& s : *list) {
            n += sizeof(Step) + bytesOf(s.placeBefore) + bytesOf(s.placeAfter);
            for (const Change& c : s.changes)
                n += sizeof(Change) + bytesOf(c.before) + (c.journal ? 0 : bytesOf(c.after)) + bytesOf(c.noteBefore) +
                     bytesOf(c.noteAfter) + c.edits.bytes();
            for (const Part& p : s.parts) n += sizeof(Part) + bytesOf(p.before) + bytesOf(p.after);
        }
    return n;
}

// Only the controls of this window: a dialog parented to it keeps its own history.
WindowHistory::Snapshot WindowHistory::capture() const {
    Snapshot s;
    for (QObject* o : window_->findChildren<QObject*>()) {
        auto* c = dynamic_cast<HistoryControl*>(o);
        if (!c) continue;
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window() != window_) continue;
        s.values.push_back({o, c, c->historyState(), c->historyNote()});
    }
    if (captureWindow_) s.window = captureWindow_();
    return s;
}

// A control that came since (a cell's editor) or went is no change; one
// that is in both with another value is.
bool WindowHistory::unchangedSince(const Snapshot& now) const { return !seenValid_ || sameValues(seen_, now); }

bool WindowHistory::sameValues(const Snapshot& was, const Snapshot& now) {
    if (now.window != was.window) return false;
    Matcher<Value> seen(was.values);
    for (std::size_t i = 0; i < now.values.size(); ++i) {
        const Value& v = now.values[i];
        if (const Value* w = seen.find(v.control.data(), i); w && w->state != v.state) return false;
    }
    return true;
}

void WindowHistory::checkOutside(const Snapshot& now) {
    if (!unchangedSince(now)) clear();
}

WindowHistory::TextPrint WindowHistory::printOf(const QString& text) { return {text.size(), qHash(text, 0)}; }

WindowHistory::Shown WindowHistory::shownOf(const HistoryControl& control, const QVariant& state) {
    const std::optional<QString> text = control.historyText(state);
    if (!text) return {state, std::nullopt};
    return {control.withHistoryText(state, QString()), printOf(*text)};
}

WindowHistory::Shown WindowHistory::shownOf(const Change& c, bool undoing) {
    return {undoing ? c.before : c.after, c.text ? std::optional(undoing ? c.printBefore : c.printAfter) : std::nullopt};
}

void WindowHistory::keepEditsOnly(Change& c) {
    const std::optional<QString> before = c.access->historyText(c.before), after = c.access->historyText(c.after);
    if (!before || !after) return;
    c.text = true;
    c.edits = TextEdits::between(*before, *after);
    c.printBefore = printOf(*before);
    c.printAfter = printOf(*after);
    c.before = c.access->withHistoryText(c.before, QString());
    c.after = c.access->withHistoryText(c.after, QString());
}

std::optional<QVariant> WindowHistory::target(const Change& c, const QVariant& now, bool undoing) {
    if (!c.text) return undoing ? c.before : c.after;
    const std::optional<QString> text = c.access->historyText(now);
    const std::optional<QString> put = text ? c.edits.apply(*text, undoing) : std::nullopt;
    if (!put || printOf(*put) != (undoing ? c.printBefore : c.printAfter)) return std::nullopt;
    return c.access->withHistoryText(undoing ? c.before : c.after, *put);
}

bool WindowHistory::difference(const Snapshot& was, const Snapshot& now, Step& into) const {
    Matcher<Value> before(was.values);
    bool restorable = true;
    for (std::size_t i = 0; i < now.values.size(); ++i) {
        const Value& v = now.values[i];
        if (!v.control) continue;
        const Value* b = before.find(v.control.data(), i);
        if (v.access->historyJournaled()) {
            const QVariant journal = v.access->takeHistoryJournal();
            if (!b || b->state == v.state) continue;
            if (!journal.isValid()) restorable = false;
            else into.changes.push_back({v.control, v.access, journal, {}, b->note, v.note, true});
            continue;
        }
        if (!b || (b->state == v.state && b->note == v.note)) continue;
        Change c{v.control, v.access, b->state, v.state, b->note, v.note, false};
        keepEditsOnly(c);
        into.changes.push_back(std::move(c));
    }
    if (was.window.typeId() == QMetaType::QVariantList && now.window.typeId() == QMetaType::QVariantList) {
        const QVariantList a = was.window.toList(), z = now.window.toList();
        if (a.size() == z.size()) {
            for (qsizetype i = 0; i < a.size(); ++i)
                if (a[i] != z[i]) into.parts.push_back({int(i), a[i], z[i]});
            return restorable;
        }
    }
    if (was.window != now.window) into.parts.push_back({-1, was.window, now.window});
    return restorable;
}

// A step that changes no control's value (a note aside) and no part of the
// window's state (each compares as the same value or not, history_values.h)
// is empty: GO over boxes that read as before, which recomputed the colour
// by another road, shows nothing to undo.
bool WindowHistory::empty(const Step& s) {
    for (const Change& c : s.changes) {
        if (!c.control) continue;
        if (c.journal ? c.access->historyJournalChanges(c.before, true) : shownOf(c, true) != shownOf(c, false))
            return false;
    }
    return std::none_of(s.parts.begin(), s.parts.end(), [](const Part& p) { return p.before != p.after; });
}

// later goes on from where into ended: a value keeps into's before and takes
// later's after; journals follow one another.
void WindowHistory::merge(Step& into, Step&& later) {
    for (Change& c : later.changes) {
        auto same = std::find_if(into.changes.begin(), into.changes.end(),
                                 [&](const Change& o) { return o.control == c.control && o.journal == c.journal; });
        if (same == into.changes.end()) {
            into.changes.push_back(std::move(c));
        } else if (c.journal) {
            QVariantList j = same->before.toList();
            j.append(c.before.toList());
            same->before = j;
            same->noteAfter = std::move(c.noteAfter);
        } else {
            same->after = std::move(c.after);
            same->noteAfter = std::move(c.noteAfter);
            if (c.text) {
                same->edits.append(c.edits);
                same->printAfter = c.printAfter;
            }
        }
    }
    for (Part& p : later.parts) {
        auto same =
            std::find_if(into.parts.begin(), into.parts.end(), [&](const Part& o) { return o.index == p.index; });
        if (same == into.parts.end()) into.parts.push_back(std::move(p));
        else same->after = std::move(p.after);
    }
    // The caret is the step's own control's: another control's step keeps none of it.
    if (later.control == into.control) into.placeAfter = std::move(later.placeAfter);
}

void WindowHistory::push(Step&& step) {
    undo_.push_back(std::move(step));
    redo_.clear();
    while (undo_.size() > kMaxSteps) undo_.pop_front();
}

void WindowHistory::endRun() {
    if (!undo_.empty()) undo_.back().join = Join::New;
}

bool WindowHistory::record(Frame& f, Snapshot now) {
    auto* c = dynamic_cast<HistoryControl*>(f.control);
    Step s{f.control, f.join, {}, {}, f.place, c ? c->historyPlace() : QVariant()};
    const bool restorable = difference(f.was, now, s);
    const bool changed = !empty(s);
    if (!restorable) {
        // Rows added or removed in the step: no undo can put the window back.
        clear();
    } else if (changed) {
        const bool goesOn = !undo_.empty() && undo_.back().control == f.control &&
                            (f.completion || (f.join == Join::Run && undo_.back().join != Join::New));
        if (goesOn) {
            merge(undo_.back(), std::move(s));
            redo_.clear();
            // A run or an edit that ends as it began ("0" emptied and left)
            // is no step; the step before it had a later one, so the keys
            // typed next never join it.
            if (empty(undo_.back())) {
                undo_.pop_back();
                endRun();
            } else if (f.completion) {
                endRun();  // a completion ends a run: the next typed key is a step of its own
            }
        } else if (changed) {
            push(std::move(s));
        }
    }
    seen_ = std::move(now);
    seenValid_ = true;
    return changed;
}

void WindowHistory::endFrame() {
    if (!frame_ || frame_->ended || restoring_) return;
    frame_->ended = true;
    frame_->beforeDialog.emplace(undo_, redo_);
    record(*frame_, capture());
}

void WindowHistory::resumeStep() {
    if (!frame_ || !frame_->ended || !frame_->beforeDialog) return;
    undo_ = std::move(frame_->beforeDialog->first);
    redo_ = std::move(frame_->beforeDialog->second);
    frame_->beforeDialog.reset();
    frame_->ended = false;  // recorded whole from where it began as it ends
}

bool WindowHistory::step(QObject* control, const std::function<void()>& change, Join join, const QVariant* before) {
    if (depth_ > 0 || restoring_ || !kept_) {
        change();
        return true;
    }
    Snapshot was = capture();
    if (before)
        for (Value& v : was.values)
            if (v.control == control) v.state = *before;
    checkOutside(was);
    auto* c = dynamic_cast<HistoryControl*>(control);
    Frame f{control, join, std::move(was), c ? c->historyPlace() : QVariant()};
    return run(f, change);
}

void WindowHistory::complete(QObject* control, const std::function<void()>& change, bool endsEdit) {
    // A completion inside another control's step (its handler took the
    // focus for a moment) ends no edit: the person is still in the box.
    const bool ends = endsEdit && !restoring_ && kept_ && (depth_ == 0 || (frame_ && frame_->control == control));
    if (ends) dropUndoneEdit(control);
    if (depth_ > 0 || restoring_ || !kept_ || undo_.empty() || undo_.back().control != control) {
        step(control, change);
    } else if (Snapshot was = capture(); !unchangedSince(was)) {
        step(control, change);
    } else {
        auto* c = dynamic_cast<HistoryControl*>(control);
        Frame f{control, Join::New, std::move(was), c ? c->historyPlace() : QVariant(), true};
        run(f, change);
    }
    if (ends) joinEdit(control);
    // The edit has ended: keys typed next are another edit's.
    if (ends && !undo_.empty() && undo_.back().control == control) {
        undo_.back().editEnded = true;
        undo_.back().join = Join::New;
    }
}

// An undone part of the edit cannot be redone once the edit has ended (it
// would show a text the ending would not leave), nor what followed it.
void WindowHistory::dropUndoneEdit(QObject* control) {
    for (std::size_t i = redo_.size(); i-- > 0;)
        if (redo_[i].control == control && !redo_[i].editEnded) {
            redo_.erase(redo_.begin(), redo_.begin() + std::ptrdiff_t(i) + 1);
            break;
        }
}

// The edit's steps (its typed runs, deletions, pastes since it began, and
// the ending that completed it) become one, so that no undo or redo shows a
// text the end of the editing would not leave. A step of another control
// that came into the edit while the box kept the keys (an arrow clicked, a
// slider's notch, GO) stays a step of its own where the box showed, before
// and after it, a text that an editing left (as the edit found it or as it
// ended); else it joins the edit, since undone apart it would show the box
// as the edit had it then. Another box's step, or the box's own ended edit,
// is where the edit began at the latest. An edit that ends as it began is no step.
void WindowHistory::joinEdit(QObject* control) {
    std::optional<std::size_t> first;
    for (std::size_t i = undo_.size(); i-- > 0;) {
        const Step& s = undo_[i];
        if (s.control == control && !s.editEnded) first = i;
        else if (!s.control || s.control == control || qobject_cast<QLineEdit*>(s.control.data())) break;
    }
    if (!first) return;
    const auto valueIn = [control](const Step& s, bool after) -> std::optional<Shown> {
        for (const Change& c : s.changes)
            if (c.control == control && !c.journal) return shownOf(c, !after);
        return std::nullopt;
    };
    auto* access = dynamic_cast<HistoryControl*>(control);
    const Shown now = access ? shownOf(*access, access->historyState()) : Shown{};
    const Shown began = valueIn(undo_[*first], false).value_or(now);
    const Shown& ended = now;
    const auto leftByAnEditing = [&](const Shown& v) { return v == began || v == ended; };
    std::deque<Step> steps;
    Shown shown = began;  // the box's value between the steps
    for (std::size_t i = *first; i < undo_.size(); ++i) {
        Step& s = undo_[i];
        const Shown before = shown;
        if (const auto after = valueIn(s, true)) shown = *after;
        const bool own = s.control == control;
        const bool apart = !own && leftByAnEditing(before) && leftByAnEditing(shown);
        if (!apart && !steps.empty() && steps.back().control == control) merge(steps.back(), std::move(s));
        else steps.push_back(std::move(s));
    }
    undo_.erase(undo_.begin() + std::ptrdiff_t(*first), undo_.end());
    for (Step& s : steps) {
        if (empty(s)) continue;
        if (s.control == control) {
            s.editEnded = true;
            s.join = Join::New;
        }
        undo_.push_back(std::move(s));
    }
    endRun();
}

bool WindowHistory::run(Frame& f, const std::function<void()>& change) {
    for (const Value& v : f.was.values)
        if (v.control && v.access->historyJournaled()) v.access->startHistoryJournal();
    const QPointer<WindowHistory> alive(this);
    frame_ = &f;
    stepping().push_back(this);
    ++depth_;
    // Also when the change throws: the history takes steps again.
    struct Unwind {
        WindowHistory* h;
        const QPointer<WindowHistory>& alive;
        ~Unwind() {
            auto& s = stepping();
            s.erase(std::remove(s.begin(), s.end(), h), s.end());
            if (!alive) return;
            --h->depth_;
            h->frame_ = nullptr;
        }
    };
    {
        const Unwind unwind{this, alive};
        change();
    }
    if (!alive) return true;  // the step closed the window
    if (f.ended) {
        // A dialog ended it; what the dialog changed is the program's. A
        // dialog that leaves the window as the step found it (cancelled, or
        // its OK changed nothing) leaves the history as it was.
        Snapshot now = capture();
        if (f.beforeDialog && sameValues(f.was, now)) {
            undo_ = std::move(f.beforeDialog->first);
            redo_ = std::move(f.beforeDialog->second);
            seen_ = std::move(now);
            seenValid_ = true;
        }
        return true;
    }
    return record(f, capture());
}

void WindowHistory::programChange() {
    if (running()) return;
    clear();
}

bool WindowHistory::visible(const Step& s, bool undoing) const {
    for (const Change& c : s.changes) {
        if (!c.control) continue;
        if (c.journal ? c.access->historyJournalChanges(c.before, undoing)
                      : shownOf(*c.access, c.access->historyState()) != shownOf(c, undoing))
            return true;
    }
    if (s.parts.empty() || !captureWindow_) return false;
    const QVariant now = captureWindow_();
    const QVariantList list = now.toList();
    for (const Part& p : s.parts) {
        const QVariant& target = undoing ? p.before : p.after;
        if (p.index < 0 ? now != target : (p.index >= list.size() || list[p.index] != target)) return true;
    }
    return false;
}

bool WindowHistory::put(const Step& s, bool undoing) {
    // Every value first: a text the step did not leave (which the history's
    // checks rule out) puts nothing back.
    std::vector<std::optional<QVariant>> targets;
    for (const Change& c : s.changes) {
        targets.emplace_back();
        if (!c.control || c.journal) continue;
        const QVariant now = c.access->historyState();
        if (shownOf(*c.access, now) == shownOf(c, undoing)) continue;
        targets.back() = target(c, now, undoing);
        if (!targets.back()) return false;
    }
    restoring_ = true;
    std::vector<HistoryControl*> changed;
    for (std::size_t i = 0; i < s.changes.size(); ++i) {
        const Change& c = s.changes[i];
        if (!c.control) continue;
        if (c.journal) {
            if (c.access->putHistoryJournal(c.before, undoing)) changed.push_back(c.access);
        } else if (targets[i]) {
            c.access->putHistoryState(*targets[i]);
            changed.push_back(c.access);
        }
        c.access->putHistoryNote(undoing ? c.noteBefore : c.noteAfter);
    }
    if (restoreWindow_) {
        QVariant state = seen_.window;
        if (!s.parts.empty() && s.parts.front().index >= 0) {
            QVariantList list = state.toList();
            for (const Part& p : s.parts)
                if (p.index >= 0 && p.index < list.size()) list[p.index] = undoing ? p.before : p.after;
            state = list;
        } else if (!s.parts.empty()) {
            state = undoing ? s.parts.front().before : s.parts.front().after;
        }
        restoreWindow_(state);
    }
    if (raise_)
        for (HistoryControl* c : changed) c->raiseRestored();
    if (s.control)
        if (auto* c = dynamic_cast<HistoryControl*>(s.control.data()))
            c->putHistoryPlace(undoing ? s.placeBefore : s.placeAfter);
    restoring_ = false;
    return true;
}

// Steps whose values are no longer there to put back (a closed cell
// editor's) are passed over, so that each undo changes what the person sees.
void WindowHistory::move(std::deque<Step>& from, std::deque<Step>& to, bool undoing) {
    if (running()) return;
    checkOutside(capture());
    while (!from.empty()) {
        Step s = std::move(from.back());
        from.pop_back();
        const bool shows = visible(s, undoing);
        if (shows) emit aboutToRestore();
        if (shows && !put(s, undoing)) {
            clear();
            return;
        }
        to.push_back(std::move(s));
        if (shows) {
            endRun();  // a restore ends every run: the next typed key is a step of its own
            seen_ = capture();
            seenValid_ = true;
            emit restored();
            return;
        }
    }
}

void WindowHistory::undo() { move(undo_, redo_, true); }
void WindowHistory::redo() { move(redo_, undo_, false); }
