// A look at the file system that may hold (a share that no longer answers),
// made on a thread of its own: the main thread waits for it a short while
// (a local disk answers well within it), and where it has not answered by
// then goes on, the answer acted on from the event loop once it comes. So
// an Open or Save that checks a file on such a share holds neither the
// dialog nor Escape nor its close box. A later look replaces one not yet
// answered; a look out as its asker goes is let go, never waited for, and
// its answer dropped.
#pragma once
#include <QObject>
#include <functional>
#include <memory>

namespace FileDialog {

class BoundedLook : public QObject {
public:
    explicit BoundedLook(QObject* parent = nullptr);
    ~BoundedLook() override;

    // look runs on its own thread and gives what is to be done with its
    // answer (it must touch nothing of the main thread's); that is done
    // here at once where it answers within ms, else as it answers.
    void run(int ms, std::function<std::function<void()>()> look);
    // Whether a look has not yet answered.
    bool waiting() const;
    // Whether what is being done came late, from the event loop (the asker
    // may have closed meanwhile).
    bool late() const { return late_; }

private:
    struct Shared;
    void deliver(quint64 generation);

    std::shared_ptr<Shared> shared_;
    bool late_ = false;
};

}  // namespace FileDialog
