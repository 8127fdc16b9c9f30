// Conversion of a side that holds an RGB working space: from its R'G'B'
// (rgbSUB) or from its L*a*b* / L*u*v* boxes (LabSUB) to every value the
// window shows for it, the carry-over into the other side in Convert mode
// and the two swatch colours. The steps run over the colour library's work
// vectors in a fixed order; later steps rely on what earlier ones leave there
// (RGBprime2HSB divides RGBprime, Munsell_Convert rewrites XYZvector).
#include <algorithm>
#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "colour/display_colour.h"
#include "colour/lab_inverse.h"
#include "colour/munsell_engine.h"
#include "colour/rgb_spaces.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

template <class A, class B>
void copy3(A& to, const B& from) {
    for (int i = 0; i < 3; ++i) to[i] = from[i];
}

// A swatch channel: clamped to 0-255, then truncated toward zero.
GV::Color channel(double v) {
    if (std::isnan(v)) return 0;
    return GV::Color(std::trunc(std::clamp(v, 0.0, 255.0)));
}

GV::Color swatch(int s) {
    const auto& p = GV::sRGBpatch[s];
    return channel(p[0]) << 16 | channel(p[1]) << 8 | channel(p[2]);
}

}  // namespace

Window1::SpaceSide Window1::side(int s) {
    using namespace GlobalVariables;
    if (s == 0)
        return {0,         space1ID,       illuminantID1, space1mode,  PrefRGBvsRGB_RGBsp1,     PrefRGBvsRGB_LABsp1,
                PrefLabInputSp1, PrefRGBvsRGB_LabMenuSp1, PrefRGBvsRGB_D50sp1, sp1color, MAXsp1, YscrollSp1,
                RGBscrollSp1, RGBboxSp1, RGBlabelsSp1, Sp1LabIn, Sp1D50, Sp1LabList, Sp1XYZlist, Sp1SpaceList,
                Sp1IllumBox, Sp1RadioButton};
    return {1,         space2ID,       illuminantID2, space2mode,  PrefRGBvsRGB_RGBsp2,     PrefRGBvsRGB_LABsp2,
            PrefLabInputSp2, PrefRGBvsRGB_LabMenuSp2, PrefRGBvsRGB_D50sp2, sp2color, MAXsp2, YscrollSp2,
            RGBscrollSp2, RGBboxSp2, RGBlabelsSp2, Sp2LabIn, Sp2D50, Sp2LabList, Sp2XYZlist, Sp2SpaceList,
            Sp2IllumBox, Sp2RadioButton};
}

// ---- From R'G'B' ----

void Window1::rgbSUB() {
    using namespace GlobalVariables;
    ++conversions_;
    const int s = int(SPindex);
    SpaceSide sd = side(s);
    spaceID = sd.spaceID;
    for (int i = 0; i < 3; ++i) {
        RGBprime[i] = spRGB[s][i];
        sd.prefRGB[i] = spRGB[s][i];
    }
    RGBprime2RGB();
    RGB2XYZ();
    copy3(XYZ[s], XYZvector);
    rgbCOMP();
    if (GUImode != 0) carryOver();
    sp1color = swatch(0);
    sp2color = swatch(1);
}

// Every display value of side SPindex from XYZvector (= XYZ of the side)
// and its R'G'B' in RGBprime.
void Window1::rgbCOMP() {
    using namespace GlobalVariables;
    const int s = int(SPindex);
    illuminantID = side(s).illuminantID;
    RGBprime2HSB();
    copy3(HSB[s], HSBvector);
    deriveOwnWhite(s);
    deriveD50MunsellSwatch(s);
}

// L*a*b*, L*u*v*, their L*C*h and xyY of XYZvector under the side's white
// (illuminantID); none of these steps changes XYZvector.
void Window1::deriveOwnWhite(int s) {
    using namespace GlobalVariables;
    XYZ2xyYW1();
    copy3(xyY[s], xyYvector);
    XYZ2LabW1();
    copy3(Lab[s], LabVector);
    Lab2LCh();
    copy3(LCHab[s], LCHabVector);
    XYZ2LuvW1();
    copy3(Luv[s], LuvVector);
    Luv2LCh();
    copy3(LCHuv[s], LCHuvVector);
}

// The steps after the side's own-white values: D50 variants, the stored
// L*a*b* input, the Munsell notation under C and the display swatch.
void Window1::deriveD50MunsellSwatch(int s) {
    using namespace GlobalVariables;
    const SpaceSide sd = side(s);
    source = illuminantID;
    destination = 2;
    CAT_make(illuminantID, 2, 2, true);
    illuminantID = 2;
    XYZ2LabW1();
    copy3(LabD50[s], LabVector);
    Lab2LCh();
    copy3(LCHabD50[s], LCHabVector);
    XYZ2LuvW1();
    copy3(LuvD50[s], LuvVector);
    Luv2LCh();
    copy3(LCHuvD50[s], LCHuvVector);
    saveLabInPrefData(s);

    copy3(XYZvector, XYZ[s]);
    source = sd.illuminantID;
    destination = 1;
    CAT_make(source, 1, 2, true);
    illuminantID = 1;
    XYZ2LabW1();
    Munsell_Convert();
    copy3(HVC[s], Munsell_vector);

    deriveDisplay(s);
}

// The side's display R'G'B' and gamut flags from its XYZ under its white,
// for the screen the window is on.
void Window1::deriveDisplay(int s) {
    using namespace GlobalVariables;
    copy3(XYZvector, XYZ[s]);
    illuminantID = side(s).illuminantID;
    source = illuminantID;
    RGB_COMPcolor();
    for (int i = 0; i < 4; ++i) sRGBclip[s][i] = CLIPstatus[i];
    copy3(sRGBpatch[s], RGBprime);
}

// XYZvector (relative to white row `source`) to the display's R'G'B' and
// its gamut flag. Without usable transforms the library writes black and
// no flag; the transforms are never run empty.
void Window1::RGB_COMPcolor() {
    using namespace GlobalVariables;
    if (source != 2) {
        destination = 2;
        CAT_make(source, 2, 2, true);
    }
    XYZ2RGBprime_Display(display_.transforms().colour, display_.transforms().alarm);
}

void Window1::saveLabInPrefData(int s) {
    using namespace GlobalVariables;
    if (s != 0 && s != 1) return;
    const auto& from = LabMode[s] == 0 ? (D50mode[s] == 0 ? Lab : LabD50) : (D50mode[s] == 0 ? Luv : LuvD50);
    copy3(side(s).prefLAB, from[s]);
}

// Convert mode: the colour of side SPindex into the other side, which
// becomes SPindex. Into a space side: adapted to the other white, limited
// to the other space with clip flags, and re-derived from the limited colour.
void Window1::carryOver() {
    using namespace GlobalVariables;
    const int s = int(SPindex), t = 1 - s;
    if (side(t).spaceMode != 0) {
        SPindex = t;
        deckCOMP();
        return;
    }
    // A deck source gives its chip under the deck's illuminant.
    const SpaceSide from = side(s), to = side(t);
    const bool deck = from.spaceMode != 0;
    if (deck) copy3(XYZvector, s == 0 ? D1XYZ : D2XYZ);
    else copy3(XYZvector, XYZ[s]);
    source = deck ? (s == 0 ? Deck1illuminant : Deck2illuminant) : from.illuminantID;
    destination = to.illuminantID;
    spaceID = to.spaceID;
    illuminantID = source;
    CAT_make(source, destination, 2, true);
    XYZ2RGB();
    RGB2RGBprime();
    if (CLIPstatus[0] + CLIPstatus[1] + CLIPstatus[2] > 0) RGB2XYZ();
    SPindex = t;
    for (int i = 0; i < 3; ++i) {
        XYZ[t][i] = XYZvector[i];
        spRGB[t][i] = RGBprime[i];
        spCLIP[t][i] = CLIPstatus[i];
        // The destination's stored input is its converted colour, rounded
        // as leaving Convert mode gives it back, so that an end of the
        // program in Convert mode keeps that colour too.
        to.prefRGB[i] = std::floor(RGBprime[i] + 0.5);
    }
    rgbCOMP();
}

void Window1::setSwatchColours() {
    GV::sp1color = swatch(0);
    GV::sp2color = swatch(1);
}

// ---- From L*a*b* / L*u*v* ----

// The side's three boxes as L*a*b* or L*u*v* into XYZvector relative to the
// side's white. A box that still shows its stored value in `pattern` gives
// the stored value at full precision.
void Window1::readLabBoxes(int s, const char* pattern) {
    using namespace GlobalVariables;
    const SpaceSide sd = side(s);
    spaceID = sd.spaceID;
    illuminantID = sd.illuminantID;
    const bool luv = LabMode[s] != 0, d50 = D50mode[s] != 0;
    const auto& stored = luv ? (d50 ? LuvD50 : Luv) : (d50 ? LabD50 : Lab);
    for (int i = 0; i < 3; ++i) {
        aString = LabBox[3 * s + i]->text().toStdString();
        bString = Text::formatMask(stored[s][i], pattern);
        const double v = aString == bString ? stored[s][i] : Text::toNumber(aString);
        if (luv) LuvVector[i] = v;
        else LabVector[i] = v;
    }
    if (d50) illuminantID = 2;
    if (luv) Luv2XYZ(PrefRGBvsRGB_clipXYZ);
    else Lab2XYZW1(PrefRGBvsRGB_clipXYZ);
    if (!d50) return;
    spaceID = sd.spaceID;
    illuminantID = sd.illuminantID;
    source = 2;
    destination = sd.illuminantID;
    CAT_make(2, destination, 2, true);
}

void Window1::LabSUB() {
    using namespace GlobalVariables;
    ++conversions_;
    const int s = int(SPindex);
    readLabBoxes(s, "-#.0");
    copy3(XYZ[s], XYZvector);
    LabCOMP();
    if (GUImode != 0) carryOver();
    sp1color = swatch(0);
    sp2color = swatch(1);
}

// The side's R'G'B' from XYZvector, limited to its space (the limited
// colour replaces the typed one), then every display value.
void Window1::LabCOMP() {
    using namespace GlobalVariables;
    const int s = int(SPindex);
    XYZ2RGB();
    if (CLIPstatus[0] + CLIPstatus[1] + CLIPstatus[2] >= 1) RGB2XYZ();
    copy3(XYZ[s], XYZvector);
    RGB2RGBprime();
    copy3(spRGB[s], RGBprime);
    RGBprime2HSB();
    copy3(HSB[s], HSBvector);
    deriveOwnWhite(s);
    deriveD50MunsellSwatch(s);
}

// While typing: which R, G, B channels of the side's space the typed triple
// would leave, shown on the side's clip indicators. Stores nothing.
void Window1::LabCLIP() {
    using namespace GlobalVariables;
    const int s = int(SPindex);
    readLabBoxes(s, "-#.#");
    XYZ2RGB();
    for (int i = 0; i < 3; ++i) SpClipDisplay[3 * s + i]->setLit(CLIPstatus[i] != 0);
}

// Munsell notation of LabVector (L*a*b* under C) by the shared engine, with
// this window's white step: illuminant-table row 1 (C) through Lab2XYZW1,
// which leaves illuminantID at 1 and XYZvector at the colour's XYZ.
void Window1::Munsell_Convert() {
    using namespace GlobalVariables;
    const std::array<double, 3> lab = LabVector;
    const auto labToY = [](const std::array<double, 3>& l) {
        LabVector = l;
        illuminantID = 1;
        Lab2XYZW1("1");
        return XYZvector[1];
    };
    const char sep = Text::systemDecimalSeparator();
    Munsell_vector = Colour::Munsell::convert(HVC_Data, HVC_HueName, lab, labToY, HVC_Raw, sep);
    if (Munsell_vector[1] == "N.A.") labToY(lab);  // the search gave up: the white step still runs
    LabVector = lab;
    DLxx[0] = lab;
}
