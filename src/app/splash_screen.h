// The start-up splash: a borderless 560 x 427 window centred on the main
// screen, showing SplashImage. Its single-shot timer (4000 ms from the
// window's creation) finishes the start-up: the launcher's start layout,
// the launcher shown, the splash closed. Each of the three steps runs even
// when the one before failed, so the program is never left without its
// launcher; a failure is reported through the message service. A splash
// closed sooner (through the window manager) finishes the start-up the same
// way at once, unless the program is quitting.
#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    static SplashScreen& instance();
    static bool exists();
    // A splash is up whose start has not yet restored the tool windows (its
    // start layout and the launcher not yet done): an end now keeps the
    // windows' record as the preferences hold it.
    static bool beforeRestore();

    QTimer* Timer1 = nullptr;
    void Timer1_Action();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SplashScreen();
    void finishStart();
    bool closed_ = false;
    bool finished_ = false;
    bool restored_ = false;
};
