// The tune timer of a tool window that repeats its reading at a fixed period
// (CRI, ISO 3664). It runs in the framework's timer modes: 0 off, 2
// repeating (1, single, fires once). Tune mode itself has no flag: it runs
// while the tool's tune button does not read "Tune"; each reading switches
// the timer off at its start and back to repeating at its end, so readings
// never overlap and follow one period after the previous one ended.
#pragma once
#include <QAbstractButton>
#include <QObject>
#include <QTimer>

class TuneTimer : public QObject {
    Q_OBJECT
public:
    explicit TuneTimer(QObject* parent = nullptr, int periodMs = 1500);

    int Mode() const;
    void setMode(int mode);
    int Period() const { return timer_.interval(); }
    void setPeriod(int ms) { timer_.setInterval(ms); }
    bool isActive() const { return timer_.isActive(); }

    // Tune mode runs while the button does not read "Tune".
    static bool tuning(const QAbstractButton& tuneButton) { return tuneButton.text() != QLatin1String("Tune"); }

signals:
    void tick();

private:
    QTimer timer_;
};
