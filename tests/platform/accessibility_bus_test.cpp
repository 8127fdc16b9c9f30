// The bus layer as a screen reader meets it: the program on a private
// desktop with the real AT-SPI bus, the framework's bridge behind the
// layer, and a client that walks its tree, calls its methods and counts the
// events it receives (support/atspi_bus.h).
#include <gtest/gtest.h>

#include <QDBusMessage>

#include "support/atspi_bus.h"
#include "support/gui_application.h"

using namespace TestSupport;

namespace {

// The program on a desktop of its own, its application found on the bus.
class ProgramOnBus : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        desktop_ = std::make_unique<AtspiDesktop>();
        if (!desktop_->ready()) GTEST_SKIP() << desktop_->whyNot();
        client_ = std::make_unique<AtspiClient>(*desktop_);
        ASSERT_TRUE(client_->connected());
    }
    void TearDown() override {
        program_.reset();
        client_.reset();
        desktop_.reset();
    }

    // Starts the program and waits for its launcher on the bus.
    void start(bool realMessages = false) {
        program_ = std::make_unique<ProbeRun>(home_.path(), desktop_->programOptions(realMessages));
        ASSERT_TRUE(program_->waitForLine("LAUNCHER", 90s)) << program_->output();
        const std::optional<AtspiObject> app = client_->application();
        ASSERT_TRUE(app) << "the program's application never came on the bus";
        app_ = *app;
        ASSERT_TRUE(client_->waitFor([&] {
            for (const AtspiObject& w : client_->children(app_))
                if (client_->roleName(w) == QLatin1String("frame")) launcher_ = w;
            return !launcher_.isNull();
        })) << "no launcher frame on the bus";
    }

    // The menu item of that name, pressed over the bus.
    void pressMenuItem(const QString& name) {
        const std::optional<AtspiObject> item = client_->waitForObject(app_, QStringLiteral("menu item"), name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(client_->press(*item)) << name.toStdString();
    }

    // The program still answers a reader (its application's name).
    bool answers() { return client_->name(app_) == QLatin1String("Velquor"); }

    TempDir home_;
    std::unique_ptr<AtspiDesktop> desktop_;
    std::unique_ptr<AtspiClient> client_;
    std::unique_ptr<ProbeRun> program_;
    AtspiObject app_;
    AtspiObject launcher_;
};

TEST_F(ProgramOnBus, AReaderWalksTheTreeAndHearsAWindowOpenedByAPress) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The tree as a reader walks it: the launcher's menu bar and its tools.
    const std::vector<AtspiObject> items = client_->find(launcher_, [&](const AtspiObject& o) {
        return client_->roleName(o) == QLatin1String("menu item");
    });
    EXPECT_GE(items.size(), 6u);
    EXPECT_TRUE(client_->interfaces(launcher_).contains(QStringLiteral("org.a11y.atspi.Component")));

    ASSERT_TRUE(client_->listen({QStringLiteral("window:"), QStringLiteral("object:state-changed:"),
                                 QStringLiteral("focus:")},
                                app_));
    pressMenuItem(QStringLiteral("Density"));
    std::optional<AtspiObject> density;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& w : client_->children(app_))
            if (client_->name(w) == QLatin1String("Density")) density = w;
        return density && client_->count(QStringLiteral("window:activate"), *density) > 0;
    })) << "the Density window was never activated on the bus";
    EXPECT_EQ(client_->windowOf(*density), *density);
    EXPECT_GE(client_->count(QStringLiteral("object:state-changed:active"), *density), 1);
    EXPECT_TRUE(answers());
}

}  // namespace
