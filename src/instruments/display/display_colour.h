// A window's colour management for its display: the profile of the display
// under the window (with its ICC bytes and its description, which is the
// profile's identity), the two Little CMS transforms built from it (Lab D50
// to display, and the gamut-check proofing transform whose alarm codes go to
// AlarmCodesRGB), and the bitmaps tagged with the same profile in which the
// window paints its patches. Every colour-managed tool window owns one.
#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lcms/display_transforms.h"
#include "platform/lcms/lcms2_mbs.h"

class QWidget;

class DisplayColour {
public:
    DisplayColour() = default;

    // Looks up the profile of the display under the window (client area in
    // global coordinates). When its description differs from the one kept
    // (letter case aside),
    // keeps the new profile, bytes and description, rebuilds the transforms,
    // stores the library's alarm codes in AlarmCodesRGB and returns true;
    // otherwise changes nothing and returns false. A profile from which the
    // transforms cannot be built is replaced by the sRGB profile and its
    // bytes (the description still names the display's profile).
    bool refresh(int left, int top, int width, int height);
    bool refresh(const QWidget& window);
    // Descriptions that differ only in letter case name one profile.
    static bool sameProfile(const std::string& a, const std::string& b);
    // Builds the two transforms (and the alarm codes) anew from the kept
    // profile; without a profile yet both stay empty.
    void rebuildTransforms();

    // Empty until the first refresh.
    const std::string& profileName() const { return name_; }
    const std::vector<std::uint8_t>& iccData() const { return icc_; }
    const LCMS2ProfileMBS& profile() const { return profile_; }
    const Lcms::DisplayTransforms& transforms() const { return transforms_; }
    // True when the display's profile could not be used and sRGB stands in.
    bool usesSRGBFallback() const { return fallback_; }

    // The first line of the help tags of the patch canvases.
    std::string helpTagLine() const { return "Display profile: " + name_; }

    // The display colour of XYZvector (D50, white Y = 100) through these
    // transforms (XYZ2RGBprime_Display: RGBprime and CLIPstatus[3] as it
    // leaves them), with every channel rounded and clamped to 0-255 for Qt.
    // Black when the window holds no transforms yet.
    QColor displayColour() const;

    // How a patch of XYZvector (D50, white Y = 100) looks through these
    // transforms: its colour (0xRRGGBB), the gamut mark (" ! " or empty) and
    // the mark's colour (white on patches darker than Y 18.4, else black).
    // Without a usable transform the patch is neutral grey with no mark.
    struct PatchLook {
        unsigned colour = 0x808080;
        std::string mark;
        unsigned markColour = 0x808080;
    };
    PatchLook patchLook() const;

    // A bitmap for patches, tagged with the display profile so that Qt
    // never alters the numbers painted into it (untagged when Qt cannot
    // read the profile).
    QImage newBitmap(QSize size) const;

    // RGBprime value (255 x R') as a channel for Qt: rounded, clamped to
    // 0-255, 0 for a value that is not a number.
    static int channel(double value);

private:
    void build(LCMS2ProfileMBS profile, std::vector<std::uint8_t> icc);

    std::string name_;
    LCMS2ProfileMBS profile_;
    std::vector<std::uint8_t> icc_;
    Lcms::DisplayTransforms transforms_;
    bool fallback_ = false;
};
