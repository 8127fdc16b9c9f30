#include "app/poll_pause.h"

#include "app/top_window.h"

PollPause::PollPause() {
    if (TopWindow::exists()) TopWindow::instance().setTimerToolsMode(0);
}

PollPause::~PollPause() {
    if (restart_ && TopWindow::exists()) TopWindow::instance().setTimerToolsMode(2);
}
