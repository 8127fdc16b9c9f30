// A test of the real program on a desktop of its own with the accessibility
// bus (support/atspi_bus.h), a reader's client of it, and a home whose CRI
// Open dialog opens in its folder of lamps (support/lamps_home.h): made
// before each test, which is skipped where the desktop cannot start.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "support/atspi_bus.h"
#include "support/lamps_home.h"
#include "support/temp_files.h"

namespace TestSupport {

class LampsOnBus : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_UNLESS_READY(desktop);
        ASSERT_TRUE(client.connected());
        ASSERT_NO_FATAL_FAILURE(makeLampsHome(home.path(), folder));
    }

    // Opens CRI from the launcher's menu and gives its list of lamps once it
    // is on the bus; nothing where either never came.
    std::optional<AtspiObject> openCrisLamps(const AtspiObject& app) {
        using namespace std::chrono_literals;
        const std::optional<AtspiObject> cri =
            client.waitForObject(app, QStringLiteral("menu item"), QStringLiteral("CRI , CQS, CRI2012, TM-30"));
        if (!cri) return std::nullopt;
        (void)client.press(*cri, 200ms);
        return client.waitForObject(app, QStringLiteral("table"), QStringLiteral("Lamps"));
    }

    AtspiDesktop desktop;
    AtspiClient client{desktop};  // connected only where the desktop started
    TempDir home;
    std::filesystem::path folder;  // where the Open dialog opens
};

}  // namespace TestSupport
