#include "app/tune_timer.h"

TuneTimer::TuneTimer(QObject* parent, int periodMs) : QObject(parent) {
    timer_.setInterval(periodMs);
    connect(&timer_, &QTimer::timeout, this, &TuneTimer::tick);
}

int TuneTimer::Mode() const {
    if (!timer_.isActive()) return 0;
    return timer_.isSingleShot() ? 1 : 2;
}

void TuneTimer::setMode(int mode) {
    if (mode == 0) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode == 1);
    timer_.start();
}
