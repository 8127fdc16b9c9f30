// A worker thread that reports to the user interface through events raised
// on the main thread: the worker hands named values to UpdateUI, each
// notification is queued under a lock and a zero-period single-shot timer
// delivers the queue, oldest first, to the owner's Begin, UpdateUI,
// Finished or Killed. Every run is bracketed by Begin and then Finished, or
// Killed when it was stopped. The stop is cooperative: Run calls
// checkKilled(), which ends the run once kill() has been asked.
#pragma once
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TaskEvent {
public:
    enum class Types { Begin = 0, Finished = 1, UpdateUI = 2, Killed = 3 };
    explicit TaskEvent(Types type) : Type(type) {}
    QVariantMap Arguments;  // the values of an UpdateUI; empty for the others
    Types Type;
};

class Task : public QThread {
    Q_OBJECT
public:
    explicit Task(QObject* parent = nullptr);

    // The owner's events; an empty one is not implemented.
    std::function<void()> Begin, Finished, Killed, Run;
    std::function<void(const QVariantMap&)> UpdateUI;

    // From the worker: queue values for the owner's UpdateUI.
    virtual void updateUI(const QVariantMap& values);
    void updateUI(std::initializer_list<std::pair<QString, QVariant>> pairs);

    // Asks a running Run to stop at its next checkKilled().
    void kill() { killRequested_ = true; }
    // Called by Run on the worker: ends the run when a kill was asked.
    void checkKilled() const;

    bool IsEventImplemented(const QString& name) const;

protected:
    void run() override;

private:
    struct KilledSignal {};  // unwinds Run on a kill
    void InternalPushEvent(TaskEvent event);
    void InternalDispatchEvents();

    std::vector<TaskEvent> mEvents;
    QMutex mLock;
    QTimer mTimer;
    std::atomic<bool> killRequested_{false};
};
