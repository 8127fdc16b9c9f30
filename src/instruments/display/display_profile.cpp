#include "instruments/display/display_profile.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

#include "instruments/display/profile_description.h"
#include "instruments/display/x11_profiles.h"
#include "state/GlobalVariables.h"

namespace DisplayProfile {
namespace {

std::function<std::vector<Screen>()>& source() {
    static std::function<std::vector<Screen>()> s;
    return s;
}

std::vector<Screen> platformScreens() {
    std::vector<Screen> out;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return out;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        Screen screen{g.x(), g.y(), g.width(), g.height(), std::nullopt};
        screen.icc = X11Profiles::profileOf(X11Profiles::Rect{g.x(), g.y(), g.width(), g.height()});
        out.push_back(std::move(screen));
    }
    return out;
}

}  // namespace

std::vector<Screen> screens() { return source() ? source()() : platformScreens(); }

void setSource(std::function<std::vector<Screen>()> s) { source() = std::move(s); }

std::optional<std::size_t> screenOfWindow(const std::vector<Screen>& screens, int left, int top, int width,
                                          int height) {
    const std::size_t n = std::min<std::size_t>(screens.size(), kMaxDisplays);
    // The display under the centre wins over one holding more of the window.
    const double cx = left + width / 2.0, cy = top + height / 2.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Screen& s = screens[i];
        if (cx >= s.left && cx < double(s.left) + s.width && cy >= s.top && cy < double(s.top) + s.height) return i;
    }
    const long long right = (long long)left + width, bottom = (long long)top + height;
    for (std::size_t i = 0; i < n; ++i) {
        const Screen& s = screens[i];
        if (std::max<long long>(left, s.left) < std::min<long long>(right, (long long)s.left + s.width) &&
            std::max<long long>(top, s.top) < std::min<long long>(bottom, (long long)s.top + s.height))
            return i;
    }
    return std::nullopt;
}

}  // namespace DisplayProfile

namespace GlobalVariables {
namespace {

// The description of a screen's profile and whether it opened: none for a
// description that cannot be read.
struct Opened {
    LCMS2ProfileMBS profile;
    std::optional<std::string> description;
};

Opened open(const std::vector<std::uint8_t>& icc) {
    Opened o;
    o.profile = LCMS2ProfileMBS::OpenProfileFromMemory(icc.data(), icc.size());
    if (o.profile.isValid()) o.description = parseProfile_LCMS2(o.profile, "desc");
    return o;
}

}  // namespace

std::string GetWindowProfile(Integer, Integer left, Integer top, Integer width, Integer height,
                             LCMS2ProfileMBS& profile, std::vector<std::uint8_t>& iccData) {
    auto clampInt = [](Integer v) { return int(std::clamp<Integer>(v, -(Integer(1) << 30), Integer(1) << 30)); };
    const std::vector<DisplayProfile::Screen> screens = DisplayProfile::screens();
    const auto index =
        DisplayProfile::screenOfWindow(screens, clampInt(left), clampInt(top), clampInt(width), clampInt(height));

    std::string text = DisplayProfile::kNotAvailable;
    if (index) {
        const auto& icc = screens[*index].icc;
        if (!icc) {
            text = DisplayProfile::kNotFound;
        } else {
            Opened o = open(*icc);
            if (!o.profile.isValid()) {
                text = DisplayProfile::kNotFound;
            } else if (o.description) {
                profile = std::move(o.profile);
                iccData = *icc;
                return *o.description;
            }
        }
    }
    // Every failure hands back the sRGB profile together with its own bytes.
    LCMS2ProfileMBS srgb = LCMS2ProfileMBS::CreateSRGBProfile();
    std::vector<std::uint8_t> bytes = srgb.SaveProfileToMemory();
    if (!srgb.isValid() || bytes.empty()) throw std::runtime_error("The sRGB profile cannot be created.");
    profile = std::move(srgb);
    iccData = std::move(bytes);
    return text;
}

void GetScreenProfiles() {
    const std::vector<DisplayProfile::Screen> screens = DisplayProfile::screens();
    displayProfilesName.resize(screens.size());
    displayProfilesPath.resize(screens.size());
    const std::size_t count = std::min<std::size_t>(screens.size(), DisplayProfile::kMaxDisplays);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& icc = screens[i].icc;
        Opened o;
        if (icc) o = open(*icc);
        if (!o.profile.isValid()) {
            displayProfilesName[i] = DisplayProfile::kNotFound;
            displayProfilesPath[i] = DisplayProfile::kPathNone;
        } else if (!o.description) {
            displayProfilesName[i] = DisplayProfile::kNotAvailable;
            displayProfilesPath[i] = DisplayProfile::kPathNone;
        } else {
            displayProfilesName[i] = *o.description;
            displayProfilesPath[i] = DisplayProfile::kPathOpened;
        }
    }
}

}  // namespace GlobalVariables
