// The "Save to file..." button: the launcher's button poll is off around the report.
#include "instruments/instrument_panel.h"
#include "platform/message_service.h"
#include "tools/rereradod/fc_window.h"

void FC::Export_Action() {
    Instruments::setTimerTools(0);
    FC_export();
    Instruments::setTimerTools(2);
}

void FC::FC_export() {
    if (!sideMeasured(0) && !sideMeasured(1)) {
        Messages::show("There is no data to export!\nPlease acquire at least one data set.");
        return;
    }
}
