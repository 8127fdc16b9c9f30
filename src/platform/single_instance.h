// One running copy of the program per data folder. The first start takes a
// lock file in the folder and listens on a local socket named from the
// folder, in the user's own runtime folder ($XDG_RUNTIME_DIR, else a private
// folder it makes in the temporary folder), where no other user can reach
// or replace it. A later start with the same folder is greeted with the
// display the running copy shows its windows on: on the same display it
// tells the copy to come to the front and ends once it answers that it did,
// before it has read or written anything there; on another display it
// learns where the copy runs and ends, since the copy cannot show itself
// there. The start's activation token (XDG_ACTIVATION_TOKEN, which a Wayland
// desktop gives a program it starts) goes with the message, so that the copy
// may come to the front with it; a copy that takes only the message without
// one is asked again without it, and the message without one still brings
// the copy to the front. A lock left by a copy that ended without releasing it (a crash, a
// kill) never stops a start: it is taken over, or, where it cannot be
// replaced (a read-only or full folder), the copy runs without it. A lock
// that names another machine is not judged here: the caller asks the person.
#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance {
public:
    enum class Outcome {
        First,         // this copy runs; a later start calls the hand-over
        HandedOver,    // another copy runs and answered that it came to the front; this one ends
        OtherDisplay,  // another copy runs on another display (runningDisplay()); this one ends
        Unreachable,   // a copy of this user that runs here holds the lock or took the message, and does not answer; this one ends
        OtherMachine,  // the lock names a copy on another machine (otherMachine()); takeOver() or end
    };

    // The holder of a lock taken on another machine.
    struct Holder {
        QString machine;
        QDateTime since;  // when it took the lock (the lock file's time), local
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Claims the folder (made when missing) for a copy that shows its windows
    // on display (thisDisplay()). A folder where no lock can be made or
    // replaced (no permission, no room) gives First without a lock: the copy
    // runs, and a later start still finds it by its socket. While this
    // object lives after First, a later start on the same display runs
    // onHandOver (on the event loop) with that start's activation token
    // (empty when it had none), which says whether the copy came to the
    // front (false: it is ending, and the later start waits for its lock).
    using HandOver = std::function<bool(const QString& activationToken)>;
    Outcome claim(const QString& folder, const QString& display, HandOver onHandOver);

    // After HandedOver: whether the window system may have brought nothing
    // to the front. X11 raises a window at its program's word; a Wayland
    // desktop only with the activation token it gave this start, and only a
    // window of Wayland itself, not one through Xwayland.
    bool frontMayNotShow() const;

    // After OtherMachine: the lock's holder.
    const Holder& otherMachine() const { return holder_; }
    // After OtherDisplay: the running copy's display as it gives it (empty
    // when it runs without one).
    const QString& runningDisplay() const { return runningDisplay_; }
    // After OtherMachine, the person chose to start anyway: the lock is
    // replaced by this copy's and the claim made again.
    Outcome takeOver();

    // Gives up the lock and the socket now: for an end that does not return
    // through the owner's scope (an exit from inside the event loop).
    void release();

    // The display this process shows its windows on: WAYLAND_DISPLAY under
    // Wayland, else DISPLAY; empty without one.
    static QString thisDisplay();
    // Whether two display names name one display: an X display's screen
    // number and a "unix" host are the same display.
    static bool sameDisplay(const QString& a, const QString& b);

    // The local socket's name for a folder: the same for every spelling of it.
    static QString socketName(const QString& folder);
    // The folder that holds this user's sockets: $XDG_RUNTIME_DIR when it is
    // this user's alone, else "velquor-<uid>" in the temporary folder, made
    // when missing; empty when neither is this user's alone (another user
    // made it), where no hand-over can be had.
    static QString runtimeFolder();
    // "velquor-<uid>" in the temporary folder.
    static QString privateFolder();

    // After Unreachable: whether no copy could be reached here for want of
    // a folder for the socket (the private folder is another user's).
    bool noSocketFolder() const { return noSocketFolder_; }

private:
    Outcome listen();

    QString folder_;
    QString display_;
    QString runningDisplay_;
    HandOver onHandOver_;
    bool noSocketFolder_ = false;
    bool tokenTaken_ = false;  // the copy came to the front at a message with the token
    Holder holder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};
