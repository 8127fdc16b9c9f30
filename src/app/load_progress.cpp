#include "app/load_progress.h"

#include <algorithm>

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
    : dialog_(label, QStringLiteral("Cancel"), 0, std::max(total, 1), parent), batch_(std::max(total, 0)) {
    dialog_.setWindowTitle(QStringLiteral("Loading"));
    // Application-modal: while it processes events, no other input reaches
    // the windows whose lists are being filled.
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(kShowAfterMs);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setValue(0);  // starts the clock of the minimum duration
    sinceUpdate_.start();
}

LoadProgress::~LoadProgress() { dialog_.close(); }

bool LoadProgress::advance(int done) {
    if (const Hook& hook = testHook()) hook(dialog_, done);
    if (dialog_.wasCanceled()) return false;
    if (sinceUpdate_.elapsed() >= kUpdateEveryMs) {
        sinceUpdate_.restart();
        // Shows the dialog once the load has run its minimum duration; once
        // shown, also lets its Cancel button and the windows' painting run.
        // (A value of 0 would restart the dialog's clock.)
        if (const int value = std::min(offset_ + done, dialog_.maximum()); value > 0) dialog_.setValue(value);
    }
    return !dialog_.wasCanceled();
}

void LoadProgress::next(const QString& label, int total) {
    offset_ += batch_;
    batch_ = std::max(total, 0);
    dialog_.setMaximum(std::max(offset_ + batch_, 1));
    dialog_.setLabelText(label);
}
