// The progress of a load of many items (spectra of a file), or of other
// long work such as a save of many rows (its title says which): a dialog with a
// Cancel button that appears only once the load has run for about a second,
// so that short loads never flash it. The loader calls advance() after each
// item and stops when it returns false; what it does with the items loaded
// so far (keep or restore) is its own business.
//
// The dialog is shown only from advance(), never by a timer of its own: a
// message the load puts up meanwhile (a refused spectrum) stays the one
// window that takes the keys. While a dialog of the program that came up
// after the load began is open, the progress is hidden and its clock stands
// still; the next advance() after it shows the progress again. The key that
// answered such a message, pressed again, held or pressed twice quickly,
// does not cancel: Return and Enter never press Cancel, the dialog takes no
// key until it has been up for half a second, and Escape cancels only when
// pressed after that. A click on Cancel cancels at any time, and so does
// the desktop's request to end the program.
#pragma once
#include <QProgressDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/room_bound_progress.h"
#include "platform/busy_work.h"
#include "platform/held_input.h"
#include "platform/message_service.h"

class LoadProgress {
public:
    // How long a load runs (its messages not counted) before the dialog appears.
    static constexpr int kShowAfterMs = 1000;
    // How often the dialog is updated: doing so for every item would cost
    // more than the items themselves; a few updates a second keep it live and
    // Cancel prompt.
    static constexpr int kUpdateEveryMs = 40;
    // How often, before the dialog shows, the windows' events are let in (a
    // pass paints what changed in the windows, which costs a short load more
    // than the dialog's updates cost a long one): the window manager and the
    // person see the windows answer well within a third of a second.
    static constexpr int kLetInEveryMs = 200;
    // How long the dialog is up, each time it is shown, before it takes a key.
    static constexpr int kKeysAfterMs = 500;

    LoadProgress(QWidget* parent, const QString& label, int total, const QString& title = QStringLiteral("Loading"));
    ~LoadProgress();
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

    // Records that `done` of the items of the current batch are finished
    // (the dialog is updated at most every few tens of milliseconds); false
    // once Cancel was pressed.
    bool advance(int done);
    // A further batch of items joins the same load (the next file of a
    // drop): the dialog's clock runs on, so a load of many short files
    // shows it too.
    void next(const QString& label, int total);
    // Also true once the program is asked to end (a signal, the session's
    // end): the load gives up as by Cancel, and the quit follows.
    bool cancelled() const;
    // Work that cannot be given up once begun (a job sent to a printer,
    // which the print system takes as its painting ends, whatever it
    // holds): the dialog shows no Cancel, a close or an Escape of it stops
    // nothing, and an end asked for waits for the work's end, the quit
    // following it; advance() and cancelled() never tell of a Cancel.
    void keepToTheEnd();
    const QProgressDialog& dialog() const { return dialog_; }

    // Tests: called with the dialog at every advance, as what comes in
    // between the items, so that a test can press Cancel (or another
    // window's button) at a chosen item.
    using Hook = std::function<void(QProgressDialog& dialog, int done)>;
    static Hook& testHook();
    // The clock every load's times are read from, in milliseconds: the
    // machine's monotonic clock while none is set (a test sets one it
    // drives, so that no hold of its thread counts as load time). Returns
    // the clock it replaces.
    using Clock = std::function<qint64()>;
    static Clock setClock(Clock clock);

private:
    static qint64 now();
    // How long the load itself has run: the time under a dialog left out.
    qint64 runMs() const;
    // A dialog of the load is up (one above those open when it began).
    bool underDialog() const { return Messages::openDialogs() > baseDialogs_; }
    void dialogsChanged();
    // The dialog is shown and has not been up long enough to take a key.
    bool keysHeld() const;
    class KeyGate;

    // The load holds the program's one busy guard: nothing let in between
    // its steps starts another load, import or save.
    BusyWork::Scope busy_;
    RoomBoundProgress dialog_;
    // Readings of now().
    qint64 started_ = 0;
    qint64 pausedMs_ = 0;      // the time under dialogs that have closed
    qint64 pauseStart_ = -1;   // when the dialog now up came up, -1 none
    qint64 updated_ = 0;       // when the dialog was last updated (or due to be)
    qint64 letIn_ = 0;         // when the windows' events were last let in before it showed
    qint64 shown_ = -1;        // when the dialog was last shown, -1 never
    int offset_ = 0;  // the items of the batches before the current one
    int batch_ = 0;   // the items of the current batch
    int baseDialogs_ = 0;  // the dialogs open when the load began (it may run under one)
    bool toTheEnd_ = false;  // keepToTheEnd()
    Messages::DialogWatch watch_;
    std::unique_ptr<KeyGate> keyGate_;
    // From the dialog's first show: an input method's text for the windows
    // it blocks is refused with the keys it came from.
    std::optional<HeldInput::Refusal> refusal_;
};
