#include "app/load_progress.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <limits>

namespace {
// Updating (and so painting) the dialog for every item would cost more than
// the items themselves; a few updates a second keep it live and Cancel prompt.
constexpr int kUpdateEveryMs = 40;
}  // namespace

LoadProgress::Hook& LoadProgress::testHook() {
    static Hook hook;
    return hook;
}

LoadProgress::LoadProgress(QWidget* parent, const QString& label, int total)
    : dialog_(label, QStringLiteral("Cancel"), 0, std::max(total, 1), parent),
      batch_(std::max(total, 0)),
      baseDialogs_(Messages::openDialogs()),
      watch_([this] { dialogsChanged(); }) {
    dialog_.setWindowTitle(QStringLiteral("Loading"));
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
    clock_.start();
    sinceUpdate_.start();
}

LoadProgress::~LoadProgress() { dialog_.close(); }

qint64 LoadProgress::runMs() const {
    const qint64 now = clock_.elapsed();
    return now - pausedMs_ - (pauseStart_ >= 0 ? now - pauseStart_ : 0);
}

void LoadProgress::dialogsChanged() {
    if (underDialog()) {
        if (pauseStart_ < 0) pauseStart_ = clock_.elapsed();
        if (dialog_.isVisible()) dialog_.hide();
    } else if (pauseStart_ >= 0) {
        pausedMs_ += clock_.elapsed() - pauseStart_;
        pauseStart_ = -1;
    }
}

bool LoadProgress::advance(int done) {
    if (const Hook& hook = testHook()) hook(dialog_, done);
    if (dialog_.wasCanceled()) return false;
    if (sinceUpdate_.elapsed() >= kUpdateEveryMs) {
        sinceUpdate_.restart();
        if (!underDialog() && runMs() >= kShowAfterMs) {
            dialog_.setValue(std::min(offset_ + done, dialog_.maximum()));
            if (!dialog_.isVisible()) dialog_.show();
            // Lets its Cancel button and the windows' painting run.
            QCoreApplication::processEvents();
        }
    }
    return !dialog_.wasCanceled();
}

void LoadProgress::next(const QString& label, int total) {
    offset_ += batch_;
    batch_ = std::max(total, 0);
    dialog_.setMaximum(std::max(offset_ + batch_, 1));
    dialog_.setLabelText(label);
}
