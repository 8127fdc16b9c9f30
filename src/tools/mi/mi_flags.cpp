// Instrument gating ("Calibrate", the measure and the ambient buttons by the
// connected instrument; the title never changes) and the next-input flags:
// which input the instrument's button measures next, moved after each
// reading unless locked, moved by a click on the lit flag, locked by a
// contextual click.
#include "state/GlobalVariables.h"
#include "tools/mi/mi_window.h"

namespace {

bool noReflectance(const std::string& name) {
    return name.empty() || name == "i1Display Pro" || name == "Spyder5" || name == "SpyderX";
}

}  // namespace

void MI::updateFlags(Integer side, bool force) {
    manageMeasCondButtons();
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    if (noReflectance(name)) {
        nextMI_flag[0]->hide();
        nextMI_flag[1]->hide();
        Calibrate->setEnabled(false);
        for (int i = 0; i < 2; ++i) {
            MI_getData[i]->setEnabled(false);
            MI_getAMBIENT[i]->setEnabled(false);
        }
        return;
    }
    Calibrate->setEnabled(true);
    for (int i = 0; i < 2; ++i) MI_getData[i]->setEnabled(true);
    const bool ambient = !MiModel::isNoAmbient(name);
    for (int i = 0; i < 2; ++i) MI_getAMBIENT[i]->setEnabled(ambient);
    if (flagsLocked && !force) return;
    if (side == 0 || side == 1) {
        lastMI_side_ = side;
        nextMI_flag[0]->setVisible(side == 1);
        nextMI_flag[1]->setVisible(side == 0);
    }
    for (int i = 0; i < 2; ++i) nextFlagsStatus[i] = !nextMI_flag[i]->isHidden();
}

void MI::manageNextFlags(const std::string& state) {
    if (state == "On") {
        for (int i = 0; i < 2; ++i) nextMI_flag[i]->showLock(flagsLocked);
        for (int i = 0; i < 2; ++i)
            if (nextFlagsStatus[i]) nextMI_flag[i]->show();
    } else if (state == "Off") {
        nextMI_flag[0]->hide();
        nextMI_flag[1]->hide();
        repaint();
    }
}

bool MI::nextMI_flag_MouseDown(int, bool contextual) {
    if (!contextual) return true;
    flagsLocked = !flagsLocked;
    manageNextFlags("On");
    return false;
}

void MI::nextMI_flag_MouseUp(int side, int x, int y) {
    if (nextMI_flag[side]->releaseHits(x, y)) updateFlags(side, true);
}
