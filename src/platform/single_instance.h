// One running copy of the program per data folder. The first start takes a
// lock file in the folder and listens on a local socket named from the
// folder; a later start with the same folder tells the running copy to come
// to the front and ends once it answers that it did, before it has read or
// written anything there. Only a copy of the same user is told (the
// socket's peer checked) and only a start of the same user is heard: a
// listener of another user is passed over as if none were there. A lock left by a copy that ended without releasing it (a
// crash, a kill) never stops a start: it is taken over, or, where it cannot
// be replaced (a read-only or full folder), the copy runs without it. A lock
// that names another machine is not judged here: the caller asks the person.
#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance {
public:
    enum class Outcome {
        First,         // this copy runs; a later start calls the hand-over
        HandedOver,    // another copy runs and answered that it came to the front; this one ends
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

    // Claims the folder (made when missing). A folder where no lock can be
    // made or replaced (no permission, no room) gives First without a lock:
    // the copy runs, and a later start still finds it by its socket. While
    // this object lives after First, a later start runs onHandOver (on the
    // event loop), which says whether the copy came to the front (false:
    // it is ending, and the later start waits for its lock).
    Outcome claim(const QString& folder, std::function<bool()> onHandOver);

    // After OtherMachine: the lock's holder.
    const Holder& otherMachine() const { return holder_; }
    // After OtherMachine, the person chose to start anyway: the lock is
    // replaced by this copy's and the claim made again.
    Outcome takeOver();

    // Gives up the lock and the socket now: for an end that does not return
    // through the owner's scope (an exit from inside the event loop).
    void release();

    // The local socket's name for a folder: the same for every spelling of it.
    static QString socketName(const QString& folder);

private:
    // The names a copy listens on, the first free of them: the folder's
    // name, then a few spare ones for when other users' processes hold it.
    static QStringList socketNames(const QString& folder);
    Outcome listen();

    QString folder_;
    std::function<bool()> onHandOver_;
    Holder holder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};
