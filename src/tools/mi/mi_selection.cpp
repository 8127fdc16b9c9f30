// The selections that govern every result: the measurement condition (by
// the connected instrument and the saved choice), the two illuminants, the
// observer, the formula and the CII reference; their open handling from
// ST_GUI_MI, the recomputation each change starts, and the
// ambient-not-loaded warning.
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/mi/mi_window.h"

MiModel::Settings MI::settings() const {
    MiModel::Settings s;
    s.illuminant = {MI_illuminSel[0]->Text().toStdString(), MI_illuminSel[1]->Text().toStdString()};
    s.ciiReference = MI_illuminCII->Text().toStdString();
    s.observer = MI_Observer[0]->Value() ? 2 : 10;
    s.formulaRow = MI_DeltaSel->ListIndex();
    s.conditionsEnabled = MeasCondButton[0]->isEnabled();
    s.selectedCondition = -1;
    for (int c = 0; c < 3; ++c)
        if (MeasCondButton[c]->Value()) s.selectedCondition = c;
    return s;
}

// ---- Measurement conditions ----

void MI::manageMeasCondButtons() {
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    auto enableAll = [this](bool on) {
        for (int c = 0; c < 3; ++c) MeasCondButton[c]->setEnabled(on);
    };
    // Selecting from here recomputes the sides but is not the user's choice.
    auto select = [this](int c) {
        if (MeasCondButton[c]->Value()) return;
        selectingConditions_ = true;
        MeasCondButton[c]->setValue(true);
        selectingConditions_ = false;
    };
    auto saved = [] {
        const std::string& p = GlobalVariables::PrefMeasCondMI;
        return p == "M1" ? 1 : p == "M2" ? 2 : 0;
    };
    enableAll(true);
    if (name.empty()) return;
    const std::string base = name.size() > 5 && name.ends_with("NoAmb") ? name.substr(0, name.size() - 5) : name;
    const bool uvCut = GlobalVariables::Instrument_UVfilter == "1";
    if (base == "i1Pro") {
        select(uvCut ? 2 : 0);
        enableAll(false);
    } else if (base == "i1Pro2") {
        if (uvCut) {
            select(2);
            enableAll(false);
        } else {
            select(saved());
        }
    } else if (base == "i1Pro3(SA)" || base == "i1Pro3(LA)") {
        select(saved());
    }
}

// The connected instrument lets the person choose the condition, which is then saved.
bool MI::conditionChosen() const {
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    return ((name == "i1Pro2" || name == "i1Pro2NoAmb") && GlobalVariables::Instrument_UVfilter != "1") ||
           name == "i1Pro3(SA)" || name == "i1Pro3(SA)NoAmb" || name == "i1Pro3(LA)" || name == "i1Pro3(LA)NoAmb";
}

void MI::MeasCondButton_Action(int index) {
    if (conditionChosen() && !selectingConditions_) GlobalVariables::PrefMeasCondMI = "M" + std::to_string(index);
    recomputeSides();
}

// ---- Illuminants, observer, formula ----

void MI::MI_illuminSel_Open(int index) {
    for (const char* code : MiModel::illuminantCodes()) MI_illuminSel[index]->AddRow(QString::fromLatin1(code));
    const MiModel::SavedSelections s = MiModel::readSavedSelections(GlobalVariables::ST_GUI_MI);
    MI_illuminSel[index]->setListIndex(index == 0 ? s.illuminant0 : s.illuminant1);
}

void MI::MI_illuminSel_Change(int index) {
    warnIfAmbientUnloaded(MI_illuminSel[index]->Text().toStdString());
    recomputeSides();
}

void MI::MI_Observer_Open(int index) {
    if (MiModel::readSavedSelections(GlobalVariables::ST_GUI_MI).observer == index) MI_Observer[index]->setValue(true);
}

void MI::MI_Observer_Action(int) { recomputeSides(); }

void MI::MI_DeltaSel_Open() {
    for (const char* name : MiModel::formulaNames()) MI_DeltaSel->AddRow(QString::fromLatin1(name));
    MI_DeltaSel->setListIndex(MiModel::readSavedSelections(GlobalVariables::ST_GUI_MI).formula);
}

void MI::MI_DeltaSel_Change() {
    MI_CIIcompute(0);
    MI_CIIcompute(1);
    MI_deltaE();
}

void MI::MI_illuminCII_Open() {
    for (const char* code : MiModel::illuminantCodes()) MI_illuminCII->AddRow(QString::fromLatin1(code));
    MI_illuminCII->setListIndex(6);  // "D65"
}

void MI::MI_illuminCII_Change() {
    warnIfAmbientUnloaded(MI_illuminCII->Text().toStdString());
    MI_CIIcompute(0);
    MI_CIIcompute(1);
}

void MI::warnIfAmbientUnloaded(const std::string& code) {
    const int slot = code == "Amb-1" ? 0 : code == "Amb-2" ? 1 : -1;
    if (slot < 0 || !data.eitherHasData() || data.ambientStatus[slot] != MiModel::kRed) return;
    Messages::show(MiModel::ambientWarning(slot, GlobalVariables::InstrumentNameInternal,
                                           MI_getAMBIENT[slot]->isEnabled()));
}

// ---- Recomputation ----

void MI::recomputeSides() {
    if (data.hasData(0)) MI_input(0);
    if (data.hasData(1)) MI_input(1);
}

void MI::MI_input(int side) {
    MiModel::MI_input(data, side, settings(), patchConverter());
    showData();
}

void MI::MI_CIIcompute(int side) {
    MiModel::MI_CIIcompute(data, side, settings(), patchConverter());
    showData();
}

void MI::MI_deltaE() {
    MiModel::MI_deltaE(data, settings());
    showData();
}

void MI::MI_MIcompute() {
    MiModel::MI_MIcompute(data, settings());
    showData();
}
