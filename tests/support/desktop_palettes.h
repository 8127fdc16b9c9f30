// The palettes a desktop hands the program, set on the application as a
// platform theme sets them: the standard one the program starts with under
// the test platform, Debian's qt6ct "darker" scheme (its colours as the
// scheme file lists them, role by role), and an inverse high-contrast one
// (black window, white text, yellow highlight); and, for the texts' walk,
// a second dark scheme and a light high-contrast one.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

struct DesktopPalette {
    std::string name;
    QPalette palette;
};

namespace detail {

// A palette from 21 colours per group in QPalette::ColorRole order, as a
// qt6ct colour scheme stores them.
inline QPalette fromRoles(const std::array<QRgb, 21>& active, const std::array<QRgb, 21>& disabled) {
    QPalette p;
    for (int role = 0; role < int(active.size()); ++role) {
        if (role == QPalette::NoRole) continue;
        const auto r = static_cast<QPalette::ColorRole>(role);
        p.setColor(QPalette::Active, r, QColor::fromRgba(active[std::size_t(role)]));
        p.setColor(QPalette::Inactive, r, QColor::fromRgba(active[std::size_t(role)]));
        p.setColor(QPalette::Disabled, r, QColor::fromRgba(disabled[std::size_t(role)]));
    }
    return p;
}

}  // namespace detail

// The palette the application held when this was first asked: the test
// platform's own.
inline DesktopPalette standardPalette() {
    static const QPalette first = QApplication::palette();
    return {"standard", first};
}

// /usr/share/qt6ct/colors/darker.conf (qt6ct 0.7, Debian 12).
inline DesktopPalette darkerPalette() {
    const std::array<QRgb, 21> active{0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
                                      0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
                                      0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
    std::array<QRgb, 21> disabled = active;
    for (int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        disabled[std::size_t(role)] = 0xff808080;
    return {"darker", detail::fromRoles(active, disabled)};
}

// Black window and fields, white text, yellow highlight with black text on it.
inline DesktopPalette inverseHighContrastPalette() {
    std::array<QRgb, 21> active{};
    const auto set = [&active](QPalette::ColorRole r, QRgb c) { active[std::size_t(r)] = c; };
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                                  QPalette::ToolTipBase, QPalette::Shadow, QPalette::Dark})
        set(r, 0xff000000);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                                  QPalette::ToolTipText, QPalette::Light, QPalette::Midlight, QPalette::PlaceholderText})
        set(r, 0xffffffff);
    set(QPalette::Mid, 0xff808080);
    set(QPalette::Highlight, 0xffffff00);
    set(QPalette::HighlightedText, 0xff000000);
    set(QPalette::Link, 0xff00ffff);
    set(QPalette::LinkVisited, 0xffff80ff);
    std::array<QRgb, 21> disabled = active;
    for (int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        disabled[std::size_t(role)] = 0xff00ff00;  // the high-contrast desktops' disabled green
    return {"inverse high contrast", detail::fromRoles(active, disabled)};
}

// A second dark scheme, as Plasma's Breeze Dark hands it: window #2a2e32,
// fields #1b1e20, buttons #31363b, near-white text, blue highlight.
inline DesktopPalette secondDarkPalette() {
    std::array<QRgb, 21> active{};
    const auto set = [&active](QPalette::ColorRole r, QRgb c) { active[std::size_t(r)] = c; };
    set(QPalette::WindowText, 0xfffcfcfc);
    set(QPalette::Button, 0xff31363b);
    set(QPalette::Light, 0xff40464c);
    set(QPalette::Midlight, 0xff363b40);
    set(QPalette::Dark, 0xff191b1d);
    set(QPalette::Mid, 0xff25292c);
    set(QPalette::Text, 0xfffcfcfc);
    set(QPalette::BrightText, 0xffffffff);
    set(QPalette::ButtonText, 0xfffcfcfc);
    set(QPalette::Base, 0xff1b1e20);
    set(QPalette::Window, 0xff2a2e32);
    set(QPalette::Shadow, 0xff101213);
    set(QPalette::Highlight, 0xff3daee9);
    set(QPalette::HighlightedText, 0xfffcfcfc);
    set(QPalette::Link, 0xff1d99f3);
    set(QPalette::LinkVisited, 0xff9b59b6);
    set(QPalette::AlternateBase, 0xff232629);
    set(QPalette::ToolTipBase, 0xff31363b);
    set(QPalette::ToolTipText, 0xfffcfcfc);
    set(QPalette::PlaceholderText, 0xffa1a9b1);
    std::array<QRgb, 21> disabled = active;
    for (int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        disabled[std::size_t(role)] = 0xffa1a9b1;
    return {"second dark", detail::fromRoles(active, disabled)};
}

// White window and fields, black text, dark blue highlight with white text on it.
inline DesktopPalette lightHighContrastPalette() {
    std::array<QRgb, 21> active{};
    const auto set = [&active](QPalette::ColorRole r, QRgb c) { active[std::size_t(r)] = c; };
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                                  QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight, QPalette::BrightText,
                                  QPalette::HighlightedText})
        set(r, 0xffffffff);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                                  QPalette::Shadow, QPalette::Dark})
        set(r, 0xff000000);
    set(QPalette::Mid, 0xff808080);
    set(QPalette::PlaceholderText, 0xff505050);
    set(QPalette::Highlight, 0xff00008b);
    set(QPalette::Link, 0xff0000c0);
    set(QPalette::LinkVisited, 0xff600080);
    std::array<QRgb, 21> disabled = active;
    for (int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        disabled[std::size_t(role)] = 0xff505050;
    return {"light high contrast", detail::fromRoles(active, disabled)};
}

inline std::vector<DesktopPalette> desktopPalettes() {
    return {standardPalette(), darkerPalette(), inverseHighContrastPalette()};
}

// The application's palette for a scope, as the platform theme sets it;
// the one before afterwards.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette) : before_(QApplication::palette()) { QApplication::setPalette(palette); }
    ~PaletteScope() { QApplication::setPalette(before_); }
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    QPalette before_;
};

// The check run under the standard palette and again under "darker", each
// named in a failure: a see-through picture's background shows the window's
// colour under the first, and the program's choice under the second.
inline void underStandardAndDarker(const std::function<void(const DesktopPalette&)>& check) {
    for (const DesktopPalette& desktop : {standardPalette(), darkerPalette()}) {
        SCOPED_TRACE(desktop.name);
        const PaletteScope scope(desktop.palette);
        check(desktop);
    }
}

}  // namespace TestSupport
