#include "tools/rgb/task.h"

#include <QMetaObject>

Task::Task(QObject* parent) : QThread(parent) {
    mTimer.setSingleShot(true);
    mTimer.setInterval(0);
    connect(&mTimer, &QTimer::timeout, this, [this] { InternalDispatchEvents(); });
}

void Task::updateUI(const QVariantMap& values) {
    TaskEvent e(TaskEvent::Types::UpdateUI);
    e.Arguments = values;
    InternalPushEvent(std::move(e));
}

void Task::updateUI(std::initializer_list<std::pair<QString, QVariant>> pairs) {
    QVariantMap values;
    for (const auto& [key, value] : pairs) values.insert(key, value);  // a later pair replaces an earlier one
    updateUI(values);
}

void Task::checkKilled() const {
    if (killRequested_) throw KilledSignal{};
}

bool Task::IsEventImplemented(const QString& name) const {
    if (name == QLatin1String("Begin")) return bool(Begin);
    if (name == QLatin1String("Finished")) return bool(Finished);
    if (name == QLatin1String("Killed")) return bool(Killed);
    if (name == QLatin1String("Run")) return bool(Run);
    if (name == QLatin1String("UpdateUI")) return bool(UpdateUI);
    return false;
}

void Task::run() {
    killRequested_ = false;
    InternalPushEvent(TaskEvent(TaskEvent::Types::Begin));
    try {
        if (Run) Run();
    } catch (const KilledSignal&) {
        InternalPushEvent(TaskEvent(TaskEvent::Types::Killed));
        return;
    } catch (...) {
        // An exception leaving a thread would end the program: the run ends
        // without Finished or Killed.
        return;
    }
    InternalPushEvent(TaskEvent(TaskEvent::Types::Finished));
}

void Task::InternalPushEvent(TaskEvent event) {
    QMutexLocker lock(&mLock);
    mEvents.push_back(std::move(event));
    // The timer lives on the main thread: arm it there.
    QMetaObject::invokeMethod(&mTimer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void Task::InternalDispatchEvents() {
    for (;;) {
        TaskEvent next(TaskEvent::Types::Begin);
        {
            QMutexLocker lock(&mLock);
            if (mEvents.empty()) return;
            next = std::move(mEvents.front());
            mEvents.erase(mEvents.begin());
        }
        // No handler runs under the lock: a handler may push again.
        switch (next.Type) {
            case TaskEvent::Types::Begin:
                if (Begin) Begin();
                break;
            case TaskEvent::Types::UpdateUI:
                if (UpdateUI) UpdateUI(next.Arguments);
                break;
            case TaskEvent::Types::Finished:
                if (Finished) Finished();
                break;
            case TaskEvent::Types::Killed:
                if (Killed) Killed();
                break;
        }
    }
}
