// The measurement-condition radios: which conditions the connected
// instrument offers (the saved choice selected), and a choice that switches
// between M0, M1 and M2 or to the separate M3 data set, recomputing the set
// in force from its stored spectra.
#include "state/GlobalVariables.h"
#include "tools/density/density_window.h"

namespace {

enum class Head { Other, I1Pro, I1Pro2, I1Pro3, I1Pro3Plus };

Head headOf(const std::string& name) {
    if (name == "i1Pro" || name == "i1ProNoAmb") return Head::I1Pro;
    if (name == "i1Pro2" || name == "i1Pro2NoAmb") return Head::I1Pro2;
    if (name == "i1Pro3(SA)" || name == "i1Pro3(SA)NoAmb") return Head::I1Pro3;
    if (name == "i1Pro3(LA)" || name == "i1Pro3(LA)NoAmb") return Head::I1Pro3Plus;
    return Head::Other;
}

// The radio of the saved choice; "M3" only where the polariser is offered.
int savedChoice(bool m3Offered) {
    const std::string& s = GlobalVariables::PrefMeasCondDens;
    if (s == "M0") return 0;
    if (s == "M1") return 1;
    if (s == "M3" && m3Offered) return 3;
    return 2;
}

}  // namespace

void Density::manageMeasCondButtons() {
    using namespace GlobalVariables;
    if (InstrumentNameInternal.empty()) return;
    for (int i = 0; i < 4; ++i) MeasCondButton[i]->setEnabled(true);
    const Head head = headOf(InstrumentNameInternal);
    const bool uvCut = Instrument_UVfilter == "1";
    int chosen = -1;
    std::vector<int> disabled;
    switch (head) {
        case Head::I1Pro:
            chosen = uvCut ? 2 : 0;
            disabled = {0, 1, 2, 3};
            break;
        case Head::I1Pro2:
            chosen = uvCut ? 2 : savedChoice(false);
            disabled = uvCut ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{3};
            break;
        case Head::I1Pro3:
            chosen = savedChoice(false);
            disabled = {3};
            break;
        case Head::I1Pro3Plus: chosen = savedChoice(true); break;
        case Head::Other: return;
    }
    MeasCondButton[chosen]->setValue(true);  // a change runs MeasCondButton_Action
    for (int i : disabled) MeasCondButton[i]->setEnabled(false);
}

void Density::MeasCondButton_Action(int index) {
    using namespace GlobalVariables;
    if (index < 0 || index > 3) return;
    DM3_mode = false;
    const Head head = headOf(InstrumentNameInternal);
    const bool freeChoice = (head == Head::I1Pro2 && Instrument_UVfilter != "1") || head == Head::I1Pro3 ||
                            head == Head::I1Pro3Plus;
    if (freeChoice && index < 3) PrefMeasCondDens = "M" + std::to_string(index);
    if (head == Head::I1Pro3Plus && index == 3) {
        PrefMeasCondDens = "M3";
        DM3_mode = true;
    }
    // The status controls follow the set now in force.
    showPaperOval();
    showStatusOvals();
    const DataSet& set = active();
    const bool t = test_ >= 0 && test_ < 5;
    if (t && DensityData::completeCount(set, test_) >= 2) {
        D_showAvg->setEnabled(true);
    } else {
        D_showAvg->setValue(false);
        D_showAvg->setEnabled(false);
    }
    const bool current = t && DensityData::isComplete(set, test_, D_meas);
    D_grabRefButton->setEnabled(current);
    i1_densityValid = current;
    showReferenceOval();
    if (DM3_mode) DM3_RECOMP(true);
    else D_RECOMP(true);
}
