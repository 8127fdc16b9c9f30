// The launcher's "»" ("More tools") in the real program on a desktop of its
// own (Xvfb, openbox) under qt6ct, read from the screen, at 200 % on 1280 by 720 where the
// toolbar's buttons pass its end: its sign, as the screen shows it, stands
// out from the button's ground by 4.5:1 or more under the standard palette,
// qt6ct's "darker" scheme and an inverse high-contrast one.
// Mended fault: qt6ct's theme drew that sign in a fixed dark grey, nearly
// invisible under a dark palette (about 1.5:1) and a black one. It is drawn
// in the button's text colour from the palette (app/widgets/more_sign.h).
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_palettes.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

constexpr int kScale = 2;                                    // QT_SCALE_FACTOR

double luminance(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A qt6ct colour scheme of the palette: each group's 21 colours in role order.
std::string schemeOf(const QPalette& p) {
    std::ostringstream out;
    out << "[ColorScheme]\n";
    const std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"active_colors", QPalette::Active}, {"disabled_colors", QPalette::Disabled}, {"inactive_colors", QPalette::Inactive}};
    for (const auto& [key, group] : groups) {
        out << key << "=";
        for (int role = 0; role < 21; ++role)
            out << (role ? ", " : "") << p.color(group, QPalette::ColorRole(role)).name(QColor::HexArgb).toStdString();
        out << "\n";
    }
    return out.str();
}

class MoreToolsSign : public ProgramOnBus {
protected:
    void SetUp() override {}  // the test starts its desktop per palette
    XSession::Screen desktopScreen() const override { return {1280, 720, false, 0, 0}; }

    // The screen's rectangle as it shows now, read from the X server
    // (a 24-bit screen's pixels, 32 bits each); null where it gives none.
    QImage screen(const QRect& part) {
        xcb_connection_t* x = xcb_connect(desktop_->display().c_str(), nullptr);
        QImage image;
        if (!xcb_connection_has_error(x)) {
            const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
            xcb_get_image_reply_t* reply = xcb_get_image_reply(
                x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root, std::int16_t(part.x()), std::int16_t(part.y()),
                                 std::uint16_t(part.width()), std::uint16_t(part.height()), ~0u),
                nullptr);
            if (reply && reply->depth == 24 &&
                xcb_get_image_data_length(reply) == part.width() * part.height() * 4)
                image = QImage(xcb_get_image_data(reply), part.width(), part.height(), part.width() * 4,
                               QImage::Format_RGB32)
                            .copy();
            std::free(reply);
        }
        xcb_disconnect(x);
        return image;
    }
};

// The contrast of the sign against the button's ground: the ground the
// colour most of the button shows, the sign its pixel that stands out most.
TEST_F(MoreToolsSign, StandsOutFromItsButtonUnderTheStandardDarkAndHighContrastPalettes) {
    ensureGuiApplication();
    const DesktopPalette palettes[] = {standardPalette(), darkerPalette(), inverseHighContrastPalette()};
    for (const DesktopPalette& palette : palettes) {
        SCOPED_TRACE(palette.name);
        ProgramOnBus::SetUp();
        if (IsSkipped()) return;
        ASSERT_FALSE(HasFatalFailure());
        const std::filesystem::path config = home_.path() / "config" / "qt6ct";  // the program's XDG_CONFIG_HOME
        std::filesystem::create_directories(config);
        const bool custom = palette.name != "standard";
        if (custom) std::ofstream(config / "scheme.conf") << schemeOf(palette.palette);
        std::ofstream(config / "qt6ct.conf") << "[Appearance]\ncustom_palette=" << (custom ? "true" : "false")
                                             << "\ncolor_scheme_path=" << (config / "scheme.conf").string() << "\n";
        ASSERT_NO_FATAL_FAILURE(start(false, {"QT_SCALE_FACTOR=2", "QT_QPA_PLATFORMTHEME=qt6ct"}));

        std::optional<AtspiObject> more;
        QRect at;
        ASSERT_TRUE(client_->waitFor([&] {
            client_->find(launcher_, [&](const AtspiObject& o) {
                if (client_->name(o) == QLatin1String("More tools") && (client_->states(o) & kShowing)) more = o;
                return false;
            });
            // The bus tells the program's own pixels, half the screen's.
            if (more) {
                const QRect logical = client_->extents(*more);
                at = QRect(logical.topLeft() * kScale, logical.size() * kScale);
            }
            return more && !at.isEmpty();
        }, 60s)) << "no \"More tools\" shown: the toolbar fits";
        // The button as drawn, once its sign shows (a ground of one colour
        // alone is a button not yet painted).
        double best = 0;
        QRgb ground = 0, sign = 0;
        QImage shot;
        const QRect inside = at.intersected(QRect(0, 0, 1280, 720)).adjusted(2, 2, -2, -2);
        ASSERT_FALSE(inside.isEmpty()) << "the button lies off the screen";
        ASSERT_TRUE(client_->waitFor([&] {
            shot = screen(inside);
            if (shot.isNull()) return false;
            std::map<QRgb, int> counts;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y) | 0xff000000u];
            ground = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; })->first;
            best = 0;
            for (const auto& [colour, n] : counts)
                if (contrast(colour, ground) > best) {
                    best = contrast(colour, ground);
                    sign = colour;
                }
            return counts.size() > 1;
        }, 30s)) << "the button at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height()
                 << " shows no sign";
        if (const char* shots = std::getenv("VELQUOR_TEST_SHOTS"))  // kept to look at
            shot.save(QString::fromStdString(std::string(shots) + "/more_tools_" + palette.name + ".png"));
        EXPECT_GE(best, 4.5) << "the sign " << QColor(sign).name().toStdString() << " on "
                             << QColor(ground).name().toStdString() << " at " << at.x() << "," << at.y() << " "
                             << at.width() << "x" << at.height();
        expectNoDialog();
        TearDown();
    }
}

}  // namespace
