// One running copy of the program per data folder. The first start takes a
// lock file in the folder and listens on a local socket named from the
// folder; a later start with the same folder finds the lock held, tells the
// running copy to come to the front and ends, before it has read or written
// anything there. A lock left by a copy that ended without releasing it (a
// crash, a kill) is taken over.
#pragma once
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance {
public:
    enum class Outcome {
        First,        // this copy runs; a later start calls the hand-over
        HandedOver,   // another copy runs and was told; this one ends
        Unreachable,  // another copy holds the lock but does not answer; this one ends
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Claims the folder (made when missing). A folder where no lock can be
    // made (no permission) gives First: there is nothing to guard. While this
    // object lives after First, a later start runs onHandOver (on the event
    // loop).
    Outcome claim(const QString& folder, std::function<void()> onHandOver);

    // The local socket's name for a folder: the same for every spelling of it.
    static QString socketName(const QString& folder);

private:
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};
