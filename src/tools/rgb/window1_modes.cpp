// Compare and Convert modes: the mode button, the direction buttons and the
// Mode menu's setters, built from the same steps (button looks, making a
// side the destination, bringing the source in, giving a former destination
// its inputs back); and the window's opening state from the preferences.
#include <cmath>

#include "app/pictures.h"
#include "colour/rgb_spaces.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/flag_hold.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

void Window1::ModeCompare_set() {
    if (GV::GUImode == 0) return;
    switchToCompare();
}

void Window1::ModeConvert_LtoR_set() {
    if (GV::GUImode == 1) return;
    switchToConvert(1);
}

void Window1::ModeConvert_RtoL_set() {
    if (GV::GUImode == 2) return;
    switchToConvert(2);
}

void Window1::ModeButton_Open(BevelButton& c) {
    c.setToolTip(QStringLiteral("Click to flip between Compare and Convert modes"));
}

// Compare enters Convert left to right; either Convert returns to Compare.
void Window1::ModeButton_Action(BevelButton&) {
    if (GV::GUImode == 0) switchToConvert(1);
    else switchToCompare();
}

// Either member reverses the Convert direction; Compare ignores them.
void Window1::ModeButtonLR_Action(BevelButton&) {
    if (GV::GUImode == 0) return;
    switchToConvert(GV::GUImode == 1 ? 2 : 1);
}

void Window1::setModeLook(Integer mode) {
    const bool dim = GV::DIMmode != 0;
    const auto face = [](BevelButton* b, const Pictures::Picture& p) {
        if (p) b->setIcon(*p);
    };
    ModeButton->setCaption(mode == 0 ? QStringLiteral("Compare mode") : QStringLiteral("Convert mode"));
    face(ModeButton, mode == 0 ? (dim ? Pictures::gray_149x21() : Pictures::white_149x21()) : Pictures::yellow_149x21());
    const Pictures::Picture lr = mode == 0   ? (dim ? Pictures::gray_39x21() : Pictures::white_39x21())
                                 : mode == 1 ? Pictures::yellow_39x21()
                                             : Pictures::orange_39x21();
    const QString right = QStringLiteral("==>"), left = QStringLiteral("<==");
    ModeButtonLR[0]->setCaption(mode == 2 ? left : right);
    face(ModeButtonLR[0], lr);
    ModeButtonLR[1]->setCaption(mode == 1 ? right : left);
    face(ModeButtonLR[1], lr);
}

// The side takes no input: a deck shows its pad with its Compare deck as
// the only Convert deck; a space drops a pending L*a*b* entry and locks its
// R'G'B' boxes on yellow. The check box is disabled before it is unticked,
// so its handler does nothing.
void Window1::makeDestination(int d) {
    using namespace GlobalVariables;
    const SpaceSide sd = side(d);
    sd.radio->setValue(false);
    sd.radio->setEnabled(false);
    if (sd.spaceMode != 0) {
        d == 0 ? resetD1Convert() : resetD2Convert();
        sd.spaceMode = 1;
        (d == 0 ? SpacePanel1 : SpacePanel2)->setValue(1);
        return;
    }
    if (InputMode[d] == 1) {
        InputMode[d] = 0;
        disableLab(3 * d);
        dropPendingLab(d);
    }
    disableRGB(d, kDestinationBoxes);
    sd.labIn->setEnabled(false);
    sd.labIn->setValue(false);
}

void Window1::recomputeDeckSide(int s) {
    GV::SPindex = s;
    deckSUB();
    DeltaCalc();
    displayUpdate();
    placeDiagramPoints();
}

// A source with L*a*b* entry converts its stored values (a pending triple is
// dropped) into the destination.
void Window1::convertLabSource(int s) {
    using namespace GlobalVariables;
    GoButtonState(s + 1, false);
    FlagHold<Integer> lab(redrawLab, 1);
    SPindex = s;
    displayUpdate();
    LabSUB();
    DeltaCalc();
    displayUpdate();
    placeDiagramPoints();
}

void Window1::switchToConvert(Integer mode) {
    using namespace GlobalVariables;
    const Integer previous = GUImode;
    w2->setFocus();
    GUImode = mode;
    setModeLook(mode);
    const int d = mode == 1 ? 1 : 0, s = 1 - d;
    makeDestination(d);
    const SpaceSide src = side(s);
    if (previous == 0) {
        if (src.spaceMode != 0) recomputeDeckSide(s);
        else if (InputMode[s] != 0) convertLabSource(s);
        else {
            src.radio->setEnabled(true);
            src.radio->setValue(true);
            rewriteRGBboxes(s);
        }
        return;
    }
    // The former destination becomes the source.
    enableRGB(s);
    src.labIn->setEnabled(true);
    for (int i = 0; i < 3; ++i) spCLIP[s][i] = 0;
    if (src.spaceMode != 0) {
        s == 0 ? resetD1Compare() : resetD2Compare();
        recomputeDeckSide(s);
        return;
    }
    src.radio->setEnabled(true);
    src.radio->setValue(true);
    rewriteRGBboxes(s);
}

// The destination gets its inputs back and is recomputed by itself; the
// source keeps its colour and only loses a pending GO.
void Window1::switchToCompare() {
    using namespace GlobalVariables;
    setModeLook(0);
    const int s = GUImode == 1 ? 0 : 1, d = 1 - s;
    GUImode = 0;
    const SpaceSide src = side(s), dst = side(d);
    if (src.spaceMode == 0 && InputMode[s] == 1) dropPendingLab(s);
    if (dst.spaceMode != 0) {
        d == 0 ? resetD1Compare() : resetD2Compare();
        recomputeDeckSide(d);
        return;
    }
    dst.labIn->setEnabled(true);
    enableRGB(d);
    for (int i = 0; i < 3; ++i) spCLIP[d][i] = 0;
    rewriteRGBboxes(d);
    dst.radio->setEnabled(true);
    if (!src.radio->isEnabled()) dst.radio->setValue(true);
}

// ---- Opening state ----

// Compare mode with each side's entry, format, D50 choice and colour from
// the preferences; the left side is computed before the right one, the
// difference once, with the right side.
void Window1::InitGuiZero() {
    using namespace GlobalVariables;
    setModeLook(0);
    {
        FlagHold<bool> quiet(SetWithoutProcessing, true);
        if (PrefRGBvsRGB_D50sp1 == 1) Sp1D50->setValue(true);
        if (PrefRGBvsRGB_D50sp2 == 1) Sp2D50->setValue(true);
        if (PrefRGBvsRGB_LabMenuSp1 == 1) Sp1LabList->setListIndex(1);
        if (PrefRGBvsRGB_LabMenuSp2 == 1) Sp2LabList->setListIndex(1);
    }
    const Integer in0 = InputMode[0], in1 = InputMode[1];
    if (in0 == 1 && in1 == 1) {
        for (RadioButton* r : {Sp1RadioButton, Sp2RadioButton}) {
            r->setValue(false);
            r->setEnabled(false);
        }
    } else if (in0 == 0 && in1 == 0) {
        Sp1RadioButton->setValue(true);
        Sp2RadioButton->setValue(false);
    } else if (in0 == 1) {
        Sp1RadioButton->setValue(false);
        Sp1RadioButton->setEnabled(false);
        Sp2RadioButton->setEnabled(true);
        Sp2RadioButton->setValue(true);
    } else if (in1 == 1) {
        Sp1RadioButton->setEnabled(true);
        Sp1RadioButton->setValue(true);
        Sp2RadioButton->setValue(false);
        Sp2RadioButton->setEnabled(false);
    }
    for (int s = 0; s < 2; ++s) {
        const SpaceSide sd = side(s);
        if (InputMode[s] == 0) {
            {
                FlagHold<Integer> several(multiInput, 1);
                for (int j = 0; j < 3; ++j)
                    sd.boxes[j]->writeText(QString::number(std::floor(sd.prefRGB[j] + 0.5), 'f', 0));
            }
            SPindex = s;
            rgbSUB();
            if (s == 1) DeltaCalc();
            displayUpdate();
            continue;
        }
        sd.labIn->setValue(true);
        const std::array<double, 3> saved = sd.prefLAB;  // the box writes below may not change it
        for (int i = 0; i < 3; ++i)
            LabBox[3 * s + i]->writeText(QString::fromStdString(Text::toText(float(saved[i]))));
        GoButtonState(sd.goButton(), false);
        FlagHold<Integer> lab(redrawLab, 1);
        SPindex = s;
        LabSUB();
        if (s == 1) DeltaCalc();
        displayUpdate();
    }
    drawdata[1][3] = float(xyY[0][0]);
    drawdata[1][4] = float(xyY[0][1]);
    drawdata[2][3] = float(xyY[1][0]);
    drawdata[2][4] = float(xyY[1][1]);
    w2->update();
}
