// A file whose name holds a line break, in the program's Open dialog as a
// screen reader meets it on the real accessibility bus (support/atspi_bus.h):
// the Detail View shows the name on one line ("⏎" for the break), and the
// row is still the file's, named on the bus by the file's true name, chosen
// by it and opened (CRI's Load..., the lamps listed).
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QString>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "support/atspi_bus.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"

using namespace TestSupport;

namespace {

using namespace std::chrono_literals;

class FileDialogLineBreakOnBus : public LampsOnBus {};

TEST_F(FileDialogLineBreakOnBus, AFileWhoseNameHoldsANewlineIsNamedChosenAndOpenedByItsTrueName) {
    constexpr int kLamps = 12;
    const QString name = QStringLiteral("a\nb.txt");
    ASSERT_TRUE(writeLampsFile(folder / name.toStdString(), kLamps));
    ASSERT_TRUE(writeLampsFile(folder / "c.txt", 3));
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> lamps = openCrisLamps(*app);
    ASSERT_TRUE(lamps);
    ASSERT_TRUE(client.listen({QStringLiteral("window:")}, *app));  // the Open dialog's closing
    const std::string why = openByDialog(client, *app, name);
    ASSERT_TRUE(why.empty()) << why;
    EXPECT_TRUE(client.waitFor([&] { return tableInt(*lamps, "NRows") == kLamps; }, 60s))
        << "the file's " << kLamps << " lamps never listed, but " << tableInt(*lamps, "NRows");
}

}  // namespace
