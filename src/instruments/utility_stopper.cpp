// Stopping the vendor utilities that hold a colorimeter ("i1ProfilerTray"
// for the i1Display Pro, "SpyderUtility" for the Spyders). The process list is
// read without a shell, the utility is found by name here, and the forced
// kill goes only to the process shown to the user, checked again just before.
#include <unistd.h>

#include <optional>
#include <string>

#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/process_list.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {
namespace {

using Instruments::EOL;

// The utility's process: the last listed one whose command line holds
// "<name>.app"; never this program itself.
std::optional<Vendor::Processes::Process> findUtility(const std::string& marker) {
    std::optional<Vendor::Processes::Process> found;
    for (auto& p : Vendor::Processes::list())
        if (p.pid > 1 && p.pid != static_cast<long>(getpid()) && Instruments::containsText(p.commandLine, marker))
            found = std::move(p);
    return found;
}

// Finds the utility, asks, and stops it. False when nothing was stopped (the
// user has been told or has declined).
bool stopUtility(const std::string& name, const std::string& cannotUse) {
    const std::string marker = name + ".app";
    const auto process = findUtility(marker);
    Feedback::beep();
    if (!process) {
        Messages::show(cannotUse + EOL +
                       "Since Velquor cannot find the process ID, it will need to be stopped manually using the "
                       "desktop's system monitor.");
        return false;
    }
    const int answer =
        Messages::ask(Messages::Icon::Caution, cannotUse,
                      "Do you want Velquor to stop " + name + "?" + EOL + "(Process ID #" +
                          std::to_string(process->pid) + ")",
                      {"Stop-it!", "Do NOT stop-it"}, 0, -1);
    if (answer != 0) return false;
    // The outcome is not examined: if the utility still holds the
    // instrument, the reopening fails and says so.
    Vendor::Processes::killChecked(*process, marker);
    return true;
}

}  // namespace

void i1ProfilerTray_Stop() {
    if (!stopUtility("i1ProfilerTray",
                     "Velquor cannot use the i1Display Pro because the 'i1ProfilerTray' utility is active!"))
        return;
    std::string msg;
    bool opened = false;
    {
        Feedback::WaitCursor wait;
        opened = i1D3_checkDevice(msg);
    }
    if (!opened) {
        Messages::show("The 'i1ProfilerTray' utility was stopped but the i1Display Pro is NOT connected!");
        return;
    }
    if (i1D3_setDevice(msg)) {
        InstrumentType = "colorimeter";
    } else {
        InstrumentNameInternal.clear();
        InstrumentType.clear();
    }
    const std::string done =
        "The 'i1ProfilerTray' utility was stopped and Velquor is now connected to the i1Display Pro.";
    Messages::show(msg.empty() ? done : done + EOL + EOL + msg);
}

void SpyderUtility_Stop(const std::string& device) {
    if (!stopUtility("SpyderUtility", "Velquor cannot use the Spyder because the 'SpyderUtility' program is active!"))
        return;
    std::string msg;
    bool opened = false;
    {
        Feedback::WaitCursor wait;
        if (device == "Spyder5") opened = Spyder5_checkDevice(msg);
        if (device == "SpyderX") opened = SpyderX_checkDevice(msg);
    }
    if (!opened) {
        Messages::show("The 'SpyderUtility' program was stopped but the " + device + " is NOT connected!");
        return;
    }
    InstrumentType = "colorimeter";
    Messages::show("The 'SpyderUtility' program was stopped and Velquor is now connected to the " + device + ".");
}

}  // namespace GlobalVariables
