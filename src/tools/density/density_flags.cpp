// The next-input flags: which patch the instrument's button measures next,
// moved on after every reading, moved by a click and locked by a contextual
// click; and the measuring controls enabled for the connected instrument.
#include "state/GlobalVariables.h"
#include "tools/density/density_window.h"

namespace {

// The next patch after patch k of the test has been measured; -1: no change.
int nextAfter(GlobalVariables::Integer test, GlobalVariables::Integer k) {
    switch (test) {
        case 0: case 4: return k == 0 ? 0 : -1;
        case 1: case 3: return k == 0 ? 1 : k == 1 ? 0 : -1;
        case 2: return k == 0 ? 1 : k == 1 ? 2 : k == 2 ? 0 : -1;
        default: return -1;
    }
}

bool withoutButton(const std::string& name) {
    return name.empty() || name == "i1Display Pro" || name == "Spyder5" || name == "SpyderX";
}

}  // namespace

void Density::manageNextFlags(const std::string& onOff) {
    if (onOff == "Off") {
        for (int i = 0; i < 3; ++i) nextD_flag[i]->hide();
        repaint();
    } else if (onOff == "On") {
        for (int i = 0; i < 3; ++i) nextD_flag[i]->showLock(flagsLocked);
        for (int i = 0; i < 3; ++i)
            if (nextFlagsStatus[i]) nextD_flag[i]->show();
    }
}

void Density::updateFlags(Integer k, bool override) {
    manageMeasCondButtons();
    if (withoutButton(GlobalVariables::InstrumentNameInternal)) {
        for (int i = 0; i < 3; ++i) nextD_flag[i]->hide();
        for (QPushButton* b : {Calibrate, densityGet[0], densityGet[1], densityGet[2], densityPaperGet})
            b->setEnabled(false);
        return;
    }
    for (QPushButton* b : {Calibrate, densityGet[0], densityGet[1], densityGet[2]}) b->setEnabled(true);
    densityPaperGet->setEnabled(D_TestSel->isEnabled());
    if (flagsLocked && !override) return;
    if (const int next = nextAfter(test_, k); next >= 0) {
        nextSample_ = next;
        for (int i = 0; i < 3; ++i) nextD_flag[i]->setVisible(i == next);
    }
    for (int i = 0; i < 3; ++i) nextFlagsStatus[i] = !nextD_flag[i]->isHidden();
}

// The patch before the next one, so that the next one stays.
void Density::updateFlags() {
    for (Integer k = 0; k < 3; ++k)
        if (nextAfter(test_, k) == nextSample_) return updateFlags(k, false);
}

bool Density::nextD_flag_MouseDown(NextInputFlag&, bool contextual) {
    if (!contextual) return true;
    if (test_ == 0 || test_ == 4) flagsLocked = false;
    else if (test_ >= 1 && test_ <= 3) flagsLocked = !flagsLocked;
    manageNextFlags("On");
    return false;
}

void Density::nextD_flag_MouseUp(NextInputFlag& flag, int x, int y) {
    if (!flag.releaseHits(x, y)) return;
    const int c = ControlIndex::of(&flag);
    // In the trap test a click steps one patch back through the cycle.
    updateFlags(test_ == 2 ? (c + 1) % 3 : c, true);
}
