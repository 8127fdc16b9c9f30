// The display colour of the current XYZ: XYZvector (white Y = 100, already
// adapted to D50) through a window's colour and gamut-alarm transforms
// (platform/lcms/display_transforms.h) into RGBprime and CLIPstatus[3].
#pragma once
#include <array>
#include <cstdint>

#include "platform/lcms/lcms2_mbs.h"
#include "state/types.h"

namespace GlobalVariables {

// Always first sets illuminantID to 2 (D50) and LabVector to the D50
// L*a*b* of XYZvector, and feeds that one pixel to the transforms.
//
// Both transforms ran (returns true): RGBprime 0-2 = 255 × the colour
// transform's R', G', B', not clamped; CLIPstatus 0-2 = 0 and CLIPstatus[3]
// the display-gamut flag (displayGamutFlag).
//
// A transform that is empty (no display profile could be used) or does not
// run leaves no stale result behind and returns false:
// - colour transform: RGBprime 0-2 = 0 and CLIPstatus 0-3 = 0; the alarm
//   transform is not run;
// - alarm transform only: RGBprime holds the new colour, CLIPstatus 0-3 = 0
//   (the gamut is unknown, so the patch is not marked).
bool XYZ2RGBprime_Display(const LCMS2TransformMBS& colourTransform, const LCMS2TransformMBS& alarmTransform);

}  // namespace GlobalVariables

namespace Colour {

// Display-gamut flag from the alarm transform's three 16-bit channels: 1 when
// all three equal AlarmCodesRGB 0-2 and at least one of RGBprime 0-2 lies
// outside 125.5-127.5 (the alarm grey itself, which an in-gamut colour can
// also produce); otherwise 0.
GlobalVariables::Integer displayGamutFlag(const std::array<std::uint16_t, 3>& alarmOutput);

}  // namespace Colour
