// The drop queue of a tool window that loads dropped files. A drop is only
// taken while no window other than the launcher and the tool windows is open
// (else a beep); its local files join the queue in delivery order and the
// queue's single-shot timer (100 ms) is started again, so the loading runs
// outside the drop event. The first drop of a batch runs the tool's Begin
// (stop a tune, pause the poll, grey the inputs and record which were
// enabled); a second drop before the timer fires only adds its files. When
// the timer fires: Start, LoadFile for each queued file in order (none after
// the program is asked to end), Finish, all under the busy guard (while
// other long work runs the timer waits again, and a drop is refused);
// End restores the poll and inputs on every way out. An exception stops the
// processing (no Finish); one of the standard kinds is reported with the
// shared file-error texts, any other passes on after End.
#pragma once
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <functional>

class DropQueue : public QObject {
    Q_OBJECT
public:
    explicit DropQueue(QObject* parent = nullptr, int delayMs = 100);

    std::function<void()> Begin;
    std::function<void()> Start;
    std::function<void(const QString& file)> LoadFile;
    std::function<void()> Finish;
    std::function<void()> End;

    // Takes a drop; false when it was refused (and nothing changed).
    bool drop(const QList<QUrl>& urls);
    bool pending() const { return timer_.isActive(); }
    const QStringList& queued() const { return files_; }
    // The timer's action (public so that tests need not wait).
    void DropTimer_Action();

    // Only the launcher and tool windows are open.
    static bool onlyMainWindowsOpen();
    // A dropped item that is a folder or cannot be read: its message, false.
    static bool checkFile(const QString& path);
    // The message of an exception while a file was opened.
    static std::string openingErrorText(const std::exception& e, const QString& file);

private:
    QTimer timer_;
    QStringList files_;
};
