#include "instruments/display/display_colour.h"

#include <QByteArray>
#include <QColorSpace>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "colour/display_colour.h"
#include "instruments/display/display_profile.h"
#include "state/GlobalVariables.h"

bool DisplayColour::refresh(int left, int top, int width, int height) {
    LCMS2ProfileMBS profile;
    std::vector<std::uint8_t> icc;
    std::string name = GlobalVariables::GetWindowProfile(0, left, top, width, height, profile, icc);
    if (sameProfile(name, name_) && transforms_.colour.isValid()) return false;
    name_ = std::move(name);
    build(std::move(profile), std::move(icc));
    return true;
}

bool DisplayColour::sameProfile(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

bool DisplayColour::refresh(const QWidget& window) {
    const QRect g = window.geometry();
    return refresh(g.x(), g.y(), g.width(), g.height());
}

void DisplayColour::rebuildTransforms() {
    if (name_.empty()) {
        transforms_ = {};
        return;
    }
    // Only the transforms are rebuilt: the kept profile serves as it is.
    transforms_ = Lcms::makeDisplayTransforms(profile_);
    LCMS2MBS::GetAlarmCodes(GlobalVariables::AlarmCodesRGB);
}

void DisplayColour::build(LCMS2ProfileMBS profile, std::vector<std::uint8_t> icc) {
    transforms_ = Lcms::makeDisplayTransforms(profile);
    fallback_ = !transforms_.colour.isValid() || !transforms_.alarm.isValid();
    if (fallback_) {
        profile = LCMS2ProfileMBS::CreateSRGBProfile();
        icc = profile.SaveProfileToMemory();
        transforms_ = Lcms::makeDisplayTransforms(profile);
    }
    profile_ = std::move(profile);
    icc_ = std::move(icc);
    LCMS2MBS::GetAlarmCodes(GlobalVariables::AlarmCodesRGB);
}

int DisplayColour::channel(double value) {
    if (std::isnan(value)) return 0;
    return int(std::lround(std::clamp(value, 0.0, 255.0)));
}

QColor DisplayColour::displayColour() const {
    using GlobalVariables::RGBprime;
    GlobalVariables::XYZ2RGBprime_Display(transforms_.colour, transforms_.alarm);
    return QColor(channel(RGBprime[0]), channel(RGBprime[1]), channel(RGBprime[2]));
}

QImage DisplayColour::newBitmap(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    const QColorSpace space = QColorSpace::fromIccProfile(
        QByteArray(reinterpret_cast<const char*>(icc_.data()), qsizetype(icc_.size())));
    if (space.isValid()) image.setColorSpace(space);
    return image;
}

DisplayColour::PatchLook DisplayColour::patchLook() const {
    using namespace GlobalVariables;
    PatchLook look;
    if (!transforms_.colour.isValid()) return look;
    // A failed gamut check leaves CLIPstatus at 0: the colour without a mark.
    XYZ2RGBprime_Display(transforms_.colour, transforms_.alarm);
    look.colour = (unsigned(channel(RGBprime[0])) << 16) | (unsigned(channel(RGBprime[1])) << 8) |
                  unsigned(channel(RGBprime[2]));
    look.markColour = look.colour;
    if (CLIPstatus[3] == 1) {
        look.mark = " ! ";
        look.markColour = XYZvector[1] < 18.4 ? 0xFFFFFF : 0x000000;
    }
    return look;
}
