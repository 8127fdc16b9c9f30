// A load of the real program held by the test's word (the start-up probe's
// VELQUOR_PROBE_LOAD, support/startup_probe.cpp), as a client of the
// accessibility bus meets it: a test of what the program does during a load
// has the load as long as it needs, however busy the machine or long a step
// of the test, and finds its Loading dialog by what stays while it is held.
#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "support/atspi_bus.h"
#include "support/startup_probe_run.h"

namespace TestSupport {

// What the program's environment adds to have its first long load held with
// its Loading dialog up (heldLoading) until releaseLoad().
inline std::string heldLoadShown() { return "VELQUOR_PROBE_LOAD=shown"; }

// What it adds to have each load held at its first step, before its dialog
// shows (the load's first moment: the windows' events let in, the person's
// input held), until goOnWithLoad(); the load's clock stands still, so its
// dialog never shows.
inline std::string heldLoadFirstMoment() { return "VELQUOR_PROBE_LOAD=held"; }

// What it adds beside heldLoadFirstMoment() to have that hold run no events:
// the load takes a step whenever a reader's request waits, so that its own
// step answers it (or nothing does), and holds again at the next.
inline std::string heldLoadStepsForTheBus() { return "VELQUOR_PROBE_HELD_STEPS=bus"; }

// The held load's Loading dialog once the program says it holds with it up,
// found among the program's windows by its role and name while it stays;
// nothing where the load never held or its dialog never came on the bus.
inline std::optional<AtspiObject> heldLoading(AtspiClient& client, ProbeRun& program, const AtspiObject& app,
                                              const std::string& held = "HELD") {
    using namespace std::chrono_literals;
    if (!program.waitForLine(held, 120s)) return std::nullopt;
    std::optional<AtspiObject> loading;
    client.waitFor([&] {
        for (const AtspiObject& w : client.children(app))
            if (client.roleName(w) == QLatin1String("dialog") && client.name(w) == QLatin1String("Loading")) loading = w;
        return loading.has_value();
    }, 60s);
    return loading;
}

// Lets the load held with its dialog up go on; false where none was held.
inline bool releaseLoad(ProbeRun& program) {
    using namespace std::chrono_literals;
    return program.ask("release", 30s).value_or("(no answer)") == "released";
}

// Lets the load held at its first step go on (its dialog still hidden);
// false where the program did not answer.
inline bool goOnWithLoad(ProbeRun& program) {
    using namespace std::chrono_literals;
    return program.ask("go", 30s).value_or("(no answer)") == "go";
}

// Lets a load held (heldLoadFirstMoment) go on as a real load runs, its clock
// running from now as the machine's: at its first step, its first second
// then runs as any load's, its dialog showing after it; false where the
// program did not answer.
inline bool runOnWithLoad(ProbeRun& program) {
    using namespace std::chrono_literals;
    return program.ask("go on", 30s).value_or("(no answer)") == "go on";
}

// The load held at its first step (heldLoadFirstMoment) shows its Loading
// dialog and holds again with it up: the dialog, found as heldLoading finds
// it, until runOnWithLoad; nothing where it never held so.
inline std::optional<AtspiObject> showHeldLoading(AtspiClient& client, ProbeRun& program, const AtspiObject& app) {
    using namespace std::chrono_literals;
    if (program.ask("show held", 30s).value_or("(no answer)") != "show held") return std::nullopt;
    return heldLoading(client, program, app, "HELD shown");
}

}  // namespace TestSupport
