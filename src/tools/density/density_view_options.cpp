// White base, filter mode, channel and view options. White base and filter
// mode are settings of each test, recorded in D_setting whenever their radios
// turn on (also when the test change turns them on).
#include "tools/density/density_window.h"

namespace {

constexpr QRgb kGreen = DensityData::kGreen;
constexpr QRgb kRed = DensityData::kRed;

}  // namespace

std::array<bool, 5> Density::absoluteWhites() const {
    std::array<bool, 5> absolute{};
    for (int t = 0; t < 5; ++t) absolute[t] = D_setting[t][0] == 0;
    return absolute;
}

void Density::D_WBASEsel_Action(int index) {
    if (test_ >= 0 && test_ < 5) D_setting[test_][0] = index;
    const DataSet& set = active();
    for (int t : {0, 3, 4})
        for (int m = 0; m < 5; ++m) {
            if (!DensityData::isComplete(set, t, m)) continue;
            if (DM3_mode) DM3_COMP(t, m);
            else D_COMP(t, m);
        }
    redisplay();
}

void Density::densityFModeGroup_Open() { densityFModeGroup->setTitle(QStringLiteral(" ")); }

void Density::densityFilterMode_Action(int index) {
    if (index == 0) {
        int previous = 0;
        for (int j = 0; j < 4; ++j) {
            D_CMYKsel[j]->setEnabled(false);
            if (D_CMYKsel[j]->Value()) {
                D_CMYKsel[j]->setValue(false);
                previous = j;
            }
        }
        densityStatus[previous]->hide();
        densityStatus[previous]->setFill(QColor::fromRgb(kRed));
        OvalLight* shown = densityStatus[static_cast<int>(lastDensityStatus)];
        shown->setFill(QColor::fromRgb(i1_densityValid ? kGreen : kRed));
        shown->show();
        shown->repaint();
        densityShowAll->setEnabled(true);
        densityShowAll->setValue(true);
    } else {
        for (int j = 0; j < 4; ++j) D_CMYKsel[j]->setEnabled(true);
        D_CMYKsel[static_cast<int>(lastDensityStatus)]->setValue(true);
        densityShowAll->setValue(false);
        densityShowAll->setEnabled(false);
    }
    if (test_ >= 0 && test_ < 5) D_setting[test_][1] = index;
}

void Density::D_CMYKsel_Open(int index) { place(D_CMYKsel[index], 471, 128 + 22 * index, 17, 20); }

void Density::D_CMYKsel_Action(int) {
    for (int j = 0; j < 4; ++j) {
        if (!D_CMYKsel[j]->Value()) densityStatus[j]->hide();
        else lastDensityStatus = j;
    }
    redisplay();
}

void Density::densityShowAll_Action() { redisplay(); }

void Density::D_showRef_Action() { redisplay(); }

void Density::D_showAvg_Action() {
    const bool complete = DensityData::isComplete(active(), test_, D_meas);
    D_grabRefButton->setEnabled(complete || D_showAvg->Value());
    redisplay();
}
