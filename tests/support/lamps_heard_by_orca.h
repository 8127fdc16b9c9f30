// A test of the real program on a desktop of its own with the
// accessibility bus and a home of lamps (support/lamps_on_bus.h), with Orca
// reading it (support/orca_reader.h): skipped where either cannot start.
#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "support/lamps_on_bus.h"
#include "support/orca_reader.h"

namespace TestSupport {

class LampsHeardByOrca : public LampsOnBus {
protected:
    void SetUp() override {
        LampsOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        orca.emplace(desktop);
        SKIP_OR_FAIL_UNLESS_READY(*orca);
    }
    std::optional<OrcaReader> orca;
};

}  // namespace TestSupport
