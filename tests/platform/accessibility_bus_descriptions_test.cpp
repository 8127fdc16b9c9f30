// A description the program changes reaches a screen reader on the real
// accessibility bus with its new text, which the reader speaks (the
// framework's bridge alone sends the object's reference in its place).
// The change heard: a measuring position chosen in ISO 3664+, whose radio
// says the position and what the window shows of it.
#include <gtest/gtest.h>

#include "support/atspi_bus.h"
#include "support/gui_application.h"

using namespace TestSupport;

namespace {

TEST(BusDescriptions, APositionChosenIsToldWithTheTextOfItsDescription) {
    ensureGuiApplication();
    AtspiDesktop desktop;
    SKIP_OR_FAIL_UNLESS_READY(desktop);
    AtspiClient reader(desktop);
    ASSERT_TRUE(reader.connected());
    TempDir home;
    ProbeRun program(home.path(), desktop.programOptions());
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = reader.application();
    ASSERT_TRUE(app) << "the program's application never came on the bus";

    const std::optional<AtspiObject> tool = reader.waitForObject(*app, QStringLiteral("menu item"), QStringLiteral("ISO 3664+"));
    ASSERT_TRUE(tool);
    ASSERT_TRUE(reader.press(*tool));
    const std::optional<AtspiObject> upperLeft =
        reader.waitForObject(*app, QStringLiteral("radio button"), QStringLiteral("Brightness uniformity Upper-Left"));
    ASSERT_TRUE(upperLeft) << "the position radios are not on the bus by their names";
    ASSERT_TRUE(reader.listen({QStringLiteral("object:property-change:")}, *app));

    ASSERT_TRUE(reader.press(*upperLeft));
    QStringList told;
    EXPECT_TRUE(reader.waitFor([&] {
        told.clear();
        for (const AtspiEvent& e : reader.events())
            if (e.kind == QLatin1String("object:property-change:accessible-description") && e.source == *upperLeft)
                told << (e.any.typeId() == QMetaType::QString ? e.any.toString() : QStringLiteral("(no text)"));
        return told.contains(QStringLiteral("Upper-Left: no reading"));
    })) << "told: " << told.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(reader.property(*upperLeft, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Description")).toString(),
              QStringLiteral("Upper-Left: no reading"));
}

}  // namespace
