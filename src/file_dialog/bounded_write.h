// A change a person asks of the file system from a file dialog (a folder
// made, an entry renamed or deleted), made on a thread of its own, as a
// look is (bounded_look.h): the main thread waits for it a short while (a
// local disk answers well within it) and goes on where it has not answered
// by then, so that a share that no longer answers holds neither the dialog
// nor Escape nor its close box. Unlike a look, a write is never let go
// half-known: its answer, however late, is handed to its asker, and where
// the asker has gone meanwhile (its dialog closed) a refusal is told by the
// program's message service, so that the person learns that what they
// asked was not done. While a write on an entry is out, another on that
// entry is not started.
#pragma once
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace FileDialog {

class BoundedWrite : public QObject {
public:
    explicit BoundedWrite(QObject* parent = nullptr);
    ~BoundedWrite() override;

    struct Started {
        bool busy = false;              // a write on one of its entries is out: nothing started
        std::optional<QString> answer;  // the write's refusal (empty: done), where it came within the wait
    };
    // write runs on a thread of its own (touching nothing of the main
    // thread's) and gives its refusal, empty where it was done. Where it
    // answers within ms its answer comes back here; else later() gets it
    // from the event loop as it comes (its asker still there). entries
    // name what it changes (paths): none of them is written again meanwhile.
    Started run(const QStringList& entries, int ms, std::function<QString()> write,
                std::function<void(const QString& why)> later);
    // Whether a write on entry is out.
    bool writing(const QString& entry) const { return out_.contains(entry); }

private:
    struct Shared;
    struct Job;
    void deliver(quint64 id);

    std::shared_ptr<Shared> shared_;
    QSet<QString> out_;
    struct Waiting {
        QStringList entries;
        std::function<void(const QString&)> later;
    };
    QHash<quint64, Waiting> waiting_;
    quint64 next_ = 0;
};

}  // namespace FileDialog
