// The one recomputation road of the window: convert the side that changed
// (by what it holds and how it takes input), carry the colour on in Convert
// mode, recompute the difference, redraw and move both diagram points. Also
// the GO buttons and the displays of a space side.
#include <algorithm>
#include <cmath>

#include "app/pictures.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/flag_hold.h"
#include "tools/rgb/value_text.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

void Window1::recalcLeft() { recalcSide(0); }
void Window1::recalcRight() { recalcSide(1); }

// A side with L*a*b* input drops a triple typed but not applied: GO is
// disarmed and the side converts its stored values, as its boxes show them.
void Window1::recalcSide(int s) {
    using namespace GlobalVariables;
    if (side(s).spaceMode != 0) {
        SPindex = s;
        deckSUB();
    } else if (InputMode[s] != 0) {
        GoButtonState(s + 1, false);
        FlagHold<Integer> lab(redrawLab, 1);
        SPindex = s;
        displaySpace(s);
        LabSUB();
        DeltaCalc();
        displayUpdate();
        placeDiagramPoints();
        return;
    } else {
        SPindex = s;
        rgbSUB();
    }
    DeltaCalc();
    displayUpdate();
    placeDiagramPoints();
}

// In Compare mode only the side SPindex is redrawn, in Convert both.
void Window1::displayUpdate() {
    using namespace GlobalVariables;
    if (GUImode != 0 || SPindex == 0) space1mode == 0 ? displaySpace1() : displayDeck1();
    if (GUImode != 0 || SPindex == 1) space2mode == 0 ? displaySpace2() : displayDeck2();
    displayCanvas(true);
    DisplayInvalidate();
    displayDelta();
}

// Only the armed flag guards GO.
void Window1::GObuttonPush(int s) {
    using namespace GlobalVariables;
    if (s != 0 && s != 1) return;
    for (int i = 3 * s; i < 3 * s + 3; ++i) LabBox[i]->finishEditing();  // the value applied ends its editing
    if (GObutton[s] != 1) return;
    GoButtonState(s + 1, false);
    for (int i = 0; i < 3; ++i) spCLIP[s][i] = 0;
    i1_EmissionCCT2[s] = i1_EmissionCCT2temp[s];
    i1_EmissionLum2[s] = i1_EmissionLum2temp[s];
    FlagHold<Integer> lab(redrawLab, 1);
    SPindex = s;
    LabSUB();
    DeltaCalc();
    displayUpdate();
    placeDiagramPoints();
}

void Window1::GoButtonSp1_Action(BevelButton&) { GObuttonPush(0); }
void Window1::GoButtonSp2_Action(BevelButton&) { GObuttonPush(1); }

// Both points of the diagram table (x column 3, y column 4; row 1 side 1,
// row 2 side 2), each from the deck colour or the space colour of its side.
void Window1::placeDiagramPoints() {
    using namespace GlobalVariables;
    drawdata[1][3] = float(space1mode != 0 ? D1xyY[0] : xyY[0][0]);
    drawdata[1][4] = float(space1mode != 0 ? D1xyY[1] : xyY[0][1]);
    drawdata[2][3] = float(space2mode != 0 ? D2xyY[0] : xyY[1][0]);
    drawdata[2][4] = float(space2mode != 0 ? D2xyY[1] : xyY[1][1]);
    w2->update();
}

// The three R'G'B' boxes of side s from its stored values, rounded half up;
// the box handler stores each and the third write recomputes once.
void Window1::rewriteRGBboxes(int s) {
    const SpaceSide sd = side(s);
    const auto text = [s](int i) { return QString::number(std::floor(GV::spRGB[s][i] + 0.5), 'f', 0); };
    {
        FlagHold<GV::Integer> several(GV::multiInput, 1);
        sd.boxes[0]->writeText(text(0));
        sd.boxes[1]->writeText(text(1));
    }
    sd.boxes[2]->writeText(text(2));
}

// A triple typed on side s and waiting for GO is dropped: GO disarmed and
// the boxes show the stored colour again without arming it.
void Window1::dropPendingLab(int s) {
    GoButtonState(s + 1, false);
    FlagHold<GV::Integer> lab(GV::redrawLab, 1);
    GV::SPindex = s;
    displayUpdate();
}

// ---- Displays of a space side ----

namespace {

QString qs(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

void Window1::displaySpace1() { displaySpace(0); }
void Window1::displaySpace2() { displaySpace(1); }
void Window1::displayXYZsp1() { displayXYZ(0); }
void Window1::displayXYZsp2() { displayXYZ(1); }

// One refresh of a space side: R'G'B' where the side is not typed into, the
// result box, the L*a*b* / L*u*v* boxes unless GO waits, the clip marks and
// the reading label (shown once: its mode is consumed here).
void Window1::displaySpace(int s) {
    using namespace GlobalVariables;
    const SpaceSide sd = side(s);
    if (GUImode == sd.destinationMode() || InputMode[s] == 1)
        for (int i = 0; i < 3; ++i) sd.boxes[i]->setText(qs(Text::formatMask(spRGB[s][i], "#")));
    displayXYZ(s);
    if (GObutton[s] == 0) {
        const bool luv = LabMode[s] != 0, d50 = D50mode[s] != 0;
        const auto& v = luv ? (d50 ? LuvD50 : Luv) : (d50 ? LabD50 : Lab);
        for (int i = 0; i < 3; ++i) LabBox[3 * s + i]->setText(qs(RgbValueText::display(v[s][i])));
    }
    for (int i = 0; i < 3; ++i) SpClipDisplay[3 * s + i]->setLit(spCLIP[s][i] != 0);
    if (i1_EmissionMode[s] == 0) {
        i1_LumCCT[s]->setText(QString());
        return;
    }
    i1_LumCCT[s]->setText(qs(RgbValueText::luminanceLabel(int(i1_EmissionMode[s]), i1_EmissionLum2[s], int(i1_EmissionCCT2[s]))));
    i1_EmissionMode[s] = 0;
}

// The result box in the notation of the side's popup (code outside 0-5: untouched).
void Window1::displayXYZ(int s) {
    using namespace GlobalVariables;
    using namespace RgbValueText;
    const ControlArray<TextField>& boxes = s == 0 ? XYZsp1box : XYZsp2box;
    const Integer code = XYZmode[s];
    if (code < 0 || code > 5) return;
    const bool luv = LabMode[s] != 0, d50 = D50mode[s] != 0;
    const auto& lch = luv ? (d50 ? LCHuvD50 : LCHuv) : (d50 ? LCHabD50 : LCHab);
    for (int i = 0; i < 3; ++i) {
        std::string t;
        switch (code) {
            case 0: aString = hexPair(spRGB[s][i]); t = aString; break;
            case 1: t = Text::formatMask(HSB[s][i], "#"); break;
            case 2: t = i < 2 ? HVC[s][i] : "/ " + HVC[s][i]; break;
            case 3: t = display(lch[s][i]); break;
            case 4: t = i < 2 ? Text::formatMask(xyY[s][i], "-#.000") : twoStep(xyY[s][i]); break;
            default: t = twoStep(XYZ[s][i]); break;
        }
        boxes[i]->setText(qs(t));
    }
}

