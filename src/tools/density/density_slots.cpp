// The measurement slots "#1" to "#5", clearing one or all measurements, the
// reference of each test and "Copy Ds to all". The clearing and grabbing
// themselves are the data set's twin operations; here the window's controls
// follow them.
#include "app/desktop.h"
#include "platform/message_service.h"
#include "tools/density/density_window.h"

namespace {

using DensityData::kGreen;
using DensityData::kRed;

QColor fillOf(bool on) { return QColor::fromRgb(on ? kGreen : kRed); }

}  // namespace

void Density::showStatusOvals() {
    const DataSet& set = active();
    const bool valid = test_ >= 0 && test_ < 5;
    for (int p = 0; p < 3; ++p)
        for (int m = 0; m < 5; ++m) D_MEASstatus[m + 5 * p]->setFill(fillOf(valid && set.testStatus[test_][m][p]));
}

void Density::showPaperOval() { D_PAPERstatus->setFill(fillOf(active().PAPERmeasured)); }

void Density::showReferenceOval() {
    const bool held = test_ >= 0 && test_ < 5 && active().RefGrabStatus[test_];
    D_REFstatus->setFill(fillOf(held));
    D_clearRefButton->setEnabled(held);
    if (!held) D_showRef->setValue(false);
    D_showRef->setEnabled(held);
}

void Density::D_CopyButtonStatus(Integer test, Integer meas) {
    D_copyToAll->setEnabled(test == 1 && meas >= 0 && meas < 5 && active().testStatus[1][meas][0]);
}

void Density::D_measNum_Action(int index) {
    D_meas = index;
    if (!flagsLocked) updateFlags(DensityData::lastPatch(test_), true);
    i1_densityValid = DensityData::isComplete(active(), test_, D_meas);
    D_grabRefButton->setEnabled(i1_densityValid || D_showAvg->Value());
    D_CopyButtonStatus(test_, D_meas);
    redisplay();
}

void Density::D_clearMeasButton_Action() {
    if (DM3_mode) DM3_clearMeas(test_, D_meas);
    else D_clearMeas(test_, D_meas);
}

void Density::D_clearAllButton_Action() {
    if (DM3_mode) DM3_clearAll(test_);
    else D_clearAll(test_);
    redisplay();
}

namespace {

// The controls around clearing one measurement of `set`.
void afterClearMeas(Density& w, const DensityData::DensityDataSet& set, GlobalVariables::Integer test,
                    GlobalVariables::Integer meas) {
    for (int p = 0; p < DensityData::patchCount(test); ++p)
        w.D_MEASstatus[static_cast<int>(meas) + 5 * p]->setFill(fillOf(set.testStatus[test][meas][p]));
    if (test == 1) w.D_CopyButtonStatus(test, meas);
    w.i1_densityValid = false;
    if (DensityData::completeCount(set, test) > 1) {
        w.D_showAvg->setEnabled(true);
    } else {
        w.D_showAvg->setValue(false);
        w.D_showAvg->setEnabled(false);
    }
    w.D_grabRefButton->setEnabled(false);
}

// The controls around clearing all measurements of `set`.
void afterClearAll(Density& w, const DensityData::DensityDataSet& set, GlobalVariables::Integer test) {
    for (int p = 0; p < DensityData::patchCount(test); ++p)
        for (int m = 0; m < 5; ++m) w.D_MEASstatus[m + 5 * p]->setFill(fillOf(set.testStatus[test][m][p]));
    if (test == 1) w.D_CopyButtonStatus(1, w.D_meas);
    w.D_PAPERstatus->setFill(fillOf(set.PAPERmeasured));
    w.i1_densityValid = false;
    w.D_showAvg->setValue(false);
    w.D_showAvg->setEnabled(false);
    w.D_grabRefButton->setEnabled(false);
}

}  // namespace

void Density::D_clearMeas(Integer test, Integer meas) {
    DensityData::clearMeas(D_data, patches, test, meas);
    afterClearMeas(*this, D_data, test, meas);
    D_COMP(test, meas);
    D_Display();
}

void Density::DM3_clearMeas(Integer test, Integer meas) {
    DensityData::clearMeas(DM3_data, patches, test, meas);
    afterClearMeas(*this, DM3_data, test, meas);
    DM3_COMP(test, meas);
    DM3_Display();
}

void Density::D_clearAll(Integer test) {
    DensityData::clearAll(D_data, patches, test);
    afterClearAll(*this, D_data, test);
}

void Density::DM3_clearAll(Integer test) {
    DensityData::clearAll(DM3_data, patches, test);
    afterClearAll(*this, DM3_data, test);
}

void Density::D_copyToAll_Action() {
    const std::string patch = D_EqSel->ListIndex() == 2 ? "S" : "Ds";
    DataSet& set = active();
    const int solids = DensityData::solidCount(set);
    if (solids >= 2) {
        Desktop::beep();
        const int answer = Messages::ask(Messages::Icon::Caution, DensityData::copyToAllMessage(D_meas, solids, patch),
                                         DensityData::copyToAllExplanation(), {"Copy", "Cancel"}, 0, 1,
                                         "Velquor Density tool");
        if (answer == 1) return;
    }
    const int from = static_cast<int>(D_meas);
    const int firstCondition = DM3_mode ? 3 : 0, lastCondition = DM3_mode ? 3 : 2;
    for (int l = 0; l < 5; ++l) {
        if (l == from) continue;
        for (int w = 0; w < DensityData::kWavelengths; ++w)
            for (int k = firstCondition; k <= lastCondition; ++k) D_DAspectrum[w][k][0][l] = D_DAspectrum[w][k][0][from];
        set.DAinVxyz[l][0] = set.DAinVxyz[from][0];
        auto& flags = set.testStatus[1][l];
        flags[0] = true;
        if (flags[1]) flags[DensityData::kCompleteFlag] = true;
        D_MEASstatus[l]->setFill(fillOf(true));
    }
    if (DM3_mode) DM3_RECOMP(true);
    else D_RECOMP(true);
    updateFlags(0, true);
    flagsLocked = true;
    manageNextFlags("On");
}

void Density::D_grabRefButton_Action() {
    if (DM3_mode) DM3_grabRef(test_);
    else D_grabRef(test_);
}

namespace {

void afterGrab(Density& w) {
    w.D_REFstatus->setFill(fillOf(true));
    w.D_clearRefButton->setEnabled(true);
    w.D_showRef->setEnabled(true);
    // Ticking runs the box's handler, which redisplays; ticked already, redisplay here.
    if (w.D_showRef->Value()) w.redisplay();
    else w.D_showRef->setValue(true);
}

}  // namespace

void Density::D_grabRef(Integer test) {
    DensityData::grabRef(D_data, test, D_showAvg->Value() ? DensityData::kAverageRow : D_meas, D_WBASEsel[0]->Value());
    afterGrab(*this);
}

void Density::DM3_grabRef(Integer test) {
    DensityData::grabRef(DM3_data, test, D_showAvg->Value() ? DensityData::kAverageRow : D_meas, D_WBASEsel[0]->Value());
    afterGrab(*this);
}

void Density::D_clearRef(Integer test) { DensityData::clearRef(D_data, test); }

void Density::DM3_clearRef(Integer test) { DensityData::clearRef(DM3_data, test); }

void Density::D_clearRefButton_Action() {
    if (test_ < 0 || test_ > 4 || !active().RefGrabStatus[test_]) return;
    if (DM3_mode) DM3_clearRef(test_);
    else D_clearRef(test_);
    D_REFstatus->setFill(fillOf(false));
    D_clearRefButton->setEnabled(false);
    D_showRef->setValue(false);
    D_showRef->setEnabled(false);
}
