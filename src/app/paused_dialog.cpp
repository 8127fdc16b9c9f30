#include "app/paused_dialog.h"

#include <QDialog>

#include "instruments/poll_pause.h"
#include "platform/message_service.h"

namespace PausedDialog {

int run(const std::string& name, const std::function<int()>& run, const Ways& ways) {
    PollPause pause;
    int result = 0;
    try {
        result = Messages::modal(name, run);
    } catch (...) {
        if (ways.cancelled) ways.cancelled();  // a dialog ended by an exception was not accepted
        throw;
    }
    if (result == QDialog::Accepted) {
        if (!ways.pollAfterOk) pause.leaveOff();
        if (ways.accepted) ways.accepted();
    } else if (ways.cancelled) {
        ways.cancelled();
    }
    return result;
}

}  // namespace PausedDialog
