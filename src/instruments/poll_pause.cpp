#include "instruments/poll_pause.h"

#include "instruments/instrument_panel.h"

namespace {

int& pausesAlive() {
    static int n = 0;
    return n;
}

// False once a pause of the present overlap said to leave the poll off.
bool& restartAtEnd() {
    static bool restart = true;
    return restart;
}

}  // namespace

PollPause::PollPause() {
    if (pausesAlive()++ == 0) restartAtEnd() = true;
    Instruments::setTimerTools(0);
}

PollPause::~PollPause() {
    if (!restart_) restartAtEnd() = false;
    if (--pausesAlive() == 0 && restartAtEnd()) Instruments::setTimerTools(2);
}
