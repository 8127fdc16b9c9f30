#include "colour/display_colour.h"

#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"

namespace Colour {

GlobalVariables::Integer displayGamutFlag(const std::array<std::uint16_t, 3>& alarmOutput) {
    using GlobalVariables::AlarmCodesRGB;
    using GlobalVariables::RGBprime;
    for (int j = 0; j < 3; ++j)
        if (alarmOutput[j] != AlarmCodesRGB[j]) return 0;
    for (int j = 0; j < 3; ++j)
        if (RGBprime[j] < 125.5 || RGBprime[j] > 127.5) return 1;
    return 0;
}

}  // namespace Colour

namespace GlobalVariables {

bool XYZ2RGBprime_Display(const LCMS2TransformMBS& colourTransform, const LCMS2TransformMBS& alarmTransform) {
    illuminantID = 2;
    XYZ2LabW1();
    const double lab[3] = {LabVector[0], LabVector[1], LabVector[2]};

    double rgb[3] = {};
    if (!colourTransform.Transform(lab, rgb, 1)) {
        RGBprime[0] = RGBprime[1] = RGBprime[2] = 0;
        CLIPstatus = {0, 0, 0, 0};
        return false;
    }
    for (int j = 0; j < 3; ++j) RGBprime[j] = 255 * rgb[j];

    std::array<std::uint16_t, 3> alarm{};
    const bool alarmRan = alarmTransform.Transform(lab, alarm.data(), 1);
    CLIPstatus[0] = CLIPstatus[1] = CLIPstatus[2] = 0;
    CLIPstatus[3] = alarmRan ? Colour::displayGamutFlag(alarm) : 0;
    return alarmRan;
}

}  // namespace GlobalVariables
