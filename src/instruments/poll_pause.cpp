#include "instruments/poll_pause.h"

#include "instruments/instrument_panel.h"

PollPause::PollPause() { Instruments::setTimerTools(0); }

PollPause::~PollPause() {
    if (restart_) Instruments::setTimerTools(2);
}
