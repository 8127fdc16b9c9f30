// Instrument gating (title, "Calibrate" and the measure buttons by the
// connected instrument) and the next-input flags: which side the
// instrument's button measures next, moved after each reading unless
// locked, moved by a click on the lit flag, locked by a contextual click.
#include "state/GlobalVariables.h"
#include "tools/rereradod/fc_window.h"

namespace {

enum class Gate { NotDetected, UVcutOnly, Usable };

Gate gate() {
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    if (name.empty() || name == "i1Display Pro" || name == "Spyder5" || name == "SpyderX" || name == "i1Pro" ||
        name == "i1ProNoAmb")
        return Gate::NotDetected;
    if ((name == "i1Pro2" || name == "i1Pro2NoAmb") && GlobalVariables::Instrument_UVfilter == "1")
        return Gate::UVcutOnly;
    return Gate::Usable;
}

}  // namespace

void FC::updateFlags(Integer side, bool force) {
    const Gate g = gate();
    if (g != Gate::Usable) {
        nextFC_flag[0]->hide();
        nextFC_flag[1]->hide();
        nextFlagsStatus[0] = true;
        setWindowTitle(g == Gate::NotDetected ? kTitleNotDetected : kTitleUVcut);
        for (QPushButton* b : {Calibrate, FC_getData[0], FC_getData[1]}) b->setEnabled(false);
        return;
    }
    setWindowTitle(kTitle);
    for (QPushButton* b : {Calibrate, FC_getData[0], FC_getData[1]}) b->setEnabled(true);
    if (flagsLocked && !force) return;
    if (side == 0 || side == 1) {
        lastFC_side_ = side;
        nextFC_flag[0]->setVisible(side == 1);
        nextFC_flag[1]->setVisible(side == 0);
    }
    for (int i = 0; i < 2; ++i) nextFlagsStatus[i] = !nextFC_flag[i]->isHidden();
}

void FC::manageNextFlags(const std::string& state) {
    if (state == "On") {
        for (int i = 0; i < 2; ++i) nextFC_flag[i]->showLock(flagsLocked);
        for (int i = 0; i < 2; ++i)
            if (nextFlagsStatus[i] && windowTitle() == kTitle) nextFC_flag[i]->show();
    } else if (state == "Off") {
        nextFC_flag[0]->hide();
        nextFC_flag[1]->hide();
        repaint();
    }
}

bool FC::nextFC_flag_MouseDown(int, bool contextual) {
    if (!contextual) return true;
    flagsLocked = !flagsLocked;
    manageNextFlags("On");
    return false;
}

void FC::nextFC_flag_MouseUp(int side, int x, int y) {
    if (nextFC_flag[side]->releaseHits(x, y)) updateFlags(side, true);
}
