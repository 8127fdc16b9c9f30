// The launcher under a desktop whose font is 20 pt (qt6ct, as a low-vision
// user sets it), as a screen reader reads it over the real accessibility
// bus (support/atspi_bus.h): its toolbar has no room for every button, and
// the framework's "»" shows the rest.
// Mended fault: that button was a push button named '' on the bus (Orca's
// review read the line as "... CRI Density push button"). It is "More
// tools", described by what it does, and every control shown in the
// launcher that a person can act on has a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

class LauncherLargeFont : public ProgramOnBus {};

TEST_F(LauncherLargeFont, TheToolbarsOverflowButtonAndEveryControlShownHaveNames) {
    const std::filesystem::path config = home_.path() / "config" / "qt6ct";  // the program's XDG_CONFIG_HOME
    std::filesystem::create_directories(config);
    std::ofstream(config / "qt6ct.conf") << "[Appearance]\ncustom_palette=false\n\n[Fonts]\n"
                                            "fixed=\"DejaVu Sans Mono,20,-1,5,50,0,0,0,0,0\"\n"
                                            "general=\"DejaVu Sans,20,-1,5,50,0,0,0,0,0\"\n";
    ASSERT_NO_FATAL_FAILURE(start(false, {"QT_QPA_PLATFORMTHEME=qt6ct"}));

    // The controls shown that a person acts on (those with actions), and
    // the toolbar's buttons among them, once the toolbar has shown.
    std::vector<AtspiObject> acting;
    std::optional<AtspiObject> more;
    ASSERT_TRUE(client_->waitFor([&] {
        acting = client_->find(launcher_, [&](const AtspiObject& o) {
            return (client_->states(o) & kShowing) && client_->interfaces(o).contains(QStringLiteral("org.a11y.atspi.Action")) &&
                   client_->property(o, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("NActions")).toInt() > 0;
        });
        for (const AtspiObject& o : acting)
            if (client_->name(o) == QLatin1String("More tools")) more = o;
        return more.has_value();
    }, 60s)) << "no \"More tools\" shown among " << acting.size() << " controls: the toolbar fits, or the button has no name";
    EXPECT_TRUE(client_->roleName(*more).contains(QLatin1String("button"))) << client_->roleName(*more).toStdString();
    EXPECT_EQ(client_->property(*more, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Description")).toString(),
              "Shows the toolbar's buttons that do not fit");
    for (const AtspiObject& o : acting)
        EXPECT_FALSE(client_->name(o).trimmed().isEmpty()) << "a " << client_->roleName(o).toStdString() << " without a name";
    expectNoDialog();
}

}  // namespace
