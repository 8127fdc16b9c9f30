#include "app/load_progress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "app/end_requests.h"
#include "app/widgets/cut_text.h"
#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/held_input.h"

namespace {
LoadProgress::Clock& loadClock() {
    static LoadProgress::Clock c;
    return c;
}
}  // namespace

// Takes the keys meant for the dialog (its window, itself or a child) while
// it is young, the shortcut overrides too, so that its Escape shortcut does
// not run either. On the application: the key events reach the dialog's
// window before the dialog.
class LoadProgress::KeyGate : public QObject {
public:
    explicit KeyGate(const LoadProgress& progress) : progress_(progress) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
        if (!progress_.keysHeld() || !forDialog(watched)) return false;
        event->accept();  // an accepted override: no shortcut runs for the key
        return true;
    }

private:
    bool forDialog(QObject* watched) const {
        const QProgressDialog& d = progress_.dialog_;
        if (watched == &d || (d.windowHandle() && watched == d.windowHandle())) return true;
        const auto* w = qobject_cast<const QWidget*>(watched);
        return w && d.isAncestorOf(w);
    }
    const LoadProgress& progress_;
};

LoadProgress::Hook& LoadProgress::testHook() {
    static Hook hook;
    return hook;
}

LoadProgress::Clock LoadProgress::setClock(Clock c) { return std::exchange(loadClock(), std::move(c)); }

qint64 LoadProgress::now() {
    if (loadClock()) return loadClock()();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

LoadProgress::LoadProgress(QWidget* parent, const QString& label, int total, const QString& title)
    : dialog_(label, QStringLiteral("Cancel"), 0, std::max(total, 1), parent),
      batch_(std::max(total, 0)),
      baseDialogs_(Messages::openDialogs()),
      watch_([this] { dialogsChanged(); }) {
    dialog_.setWindowTitle(title);
    // A label wider than the room its screen leaves the dialog (a long
    // file's name at 200 %) is cut with "…" as every plain label is, its
    // tooltip and a screen reader given it whole.
    if (auto* text = dialog_.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) CutText::watch(*text);
    // Application-modal: while it processes events, no other input reaches
    // the windows whose lists are being filled.
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    // The dialog's own clock would show it from a timer, also above a
    // message of the load: it is put out of reach and stopped (reset() stops
    // the timer), and advance() alone shows the dialog.
    dialog_.setMinimumDuration(std::numeric_limits<int>::max());
    dialog_.reset();
    // The key that answered a message of the load, pressed again or held
    // until it repeats, reaches the progress shown again at the next step:
    // Return and Enter never press Cancel, nor does a repeat of Escape. A
    // click on Cancel or a press of Escape gives the load up.
    if (auto* cancel = dialog_.findChild<QPushButton*>()) {
        cancel->setAutoDefault(false);
        cancel->setDefault(false);
        cancel->setFocusPolicy(Qt::NoFocus);
    }
    for (QShortcut* escape : dialog_.findChildren<QShortcut*>()) escape->setAutoRepeat(false);
    // A key pressed just before the dialog came back (a second press of
    // the key that closed a message) is not taken as an answer to it.
    if (qApp) keyGate_ = std::make_unique<KeyGate>(*this);
    started_ = now();
    updated_ = started_;
    letIn_ = started_;
}

LoadProgress::~LoadProgress() {
    keyGate_.reset();
    // Ended while the dialog still blocks the other windows.
    refusal_.reset();
    dialog_.close();
    // An input method's text held before the dialog showed (when it never
    // did) goes to its box after the load, as the keys held with it do.
    HeldInput::release();
}

bool LoadProgress::keysHeld() const {
    return dialog_.isVisible() && shown_ >= 0 && now() - shown_ < kKeysAfterMs;
}

qint64 LoadProgress::runMs() const {
    const qint64 at = now();
    return at - started_ - pausedMs_ - (pauseStart_ >= 0 ? at - pauseStart_ : 0);
}

void LoadProgress::dialogsChanged() {
    if (underDialog()) {
        if (pauseStart_ < 0) pauseStart_ = now();
        if (dialog_.isVisible()) dialog_.hide();
    } else if (pauseStart_ >= 0) {
        pausedMs_ += now() - pauseStart_;
        pauseStart_ = -1;
    }
}

bool LoadProgress::cancelled() const {
    return !toTheEnd_ && (dialog_.wasCanceled() || EndRequests::endRequested());
}

void LoadProgress::keepToTheEnd() {
    toTheEnd_ = true;
    dialog_.setCancelButton(nullptr);
    dialog_.setWindowFlag(Qt::WindowCloseButtonHint, false);
}

bool LoadProgress::advance(int done) {
    {
        // What comes between the items (a test's hook stands for it) starts
        // no other load, import or save.
        const BusyWork::LetIn in;
        if (const Hook& hook = testHook()) hook(dialog_, done);
        // A screen reader's questions about what the screen shows, the dialog
        // among it, answered between the items rather than at the dialog's next
        // update (or, in the load's first second, at its end).
        AccessibilityBus::answerWaiting();
    }
    // An end asked for cancels as the Cancel button does, and stays so.
    if (EndRequests::endRequested() && !dialog_.wasCanceled()) dialog_.cancel();
    if (!toTheEnd_ && dialog_.wasCanceled()) return false;
    if (now() - updated_ < kUpdateEveryMs) return true;
    updated_ = now();
    if (underDialog()) return true;
    if (runMs() < kShowAfterMs) {
        // Before the dialog shows, a few times a second: the windows are
        // painted and answer the window manager and a reader, while the
        // person's keys and clicks wait for the dialog (or the load's end).
        if (updated_ - letIn_ >= kLetInEveryMs) {
            letIn_ = updated_;
            HeldInput::letInOthers();
        }
    } else {
        // Events come in here (the dialog's own update of a modal
        // progress runs them too): none of them starts other long work.
        const BusyWork::LetIn in;
        dialog_.setValue(std::min(offset_ + done, dialog_.maximum()));
        if (!dialog_.isVisible()) {
            // The keys held before it reach their windows under it and are
            // refused: so is the input method's text held with them.
            if (!refusal_) refusal_.emplace();
            dialog_.show();
            shown_ = now();
        }
        // Lets its Cancel button and the windows' painting run.
        QCoreApplication::processEvents();
    }
    return toTheEnd_ || !dialog_.wasCanceled();
}

void LoadProgress::next(const QString& label, int total) {
    offset_ += batch_;
    batch_ = std::max(total, 0);
    dialog_.setMaximum(std::max(offset_ + batch_, 1));
    dialog_.setLabelWithin(label);
}
