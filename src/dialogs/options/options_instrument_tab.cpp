// The "Instrument" tab: display types, measurement speed and adaptive
// measurement, stored for the instruments' next set-up or reading. Nothing
// here calls an instrument.
#include "dialogs/options/instrument_rows.h"
#include "dialogs/options/options.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;
namespace IR = InstrumentRows;

namespace {

// The Eye-One Display models' display types, which no offered instrument reads.
constexpr const char* kEyeOneTypes[] = {"CRT", "LCD"};

void fill(PopupMenu* menu, const std::vector<IR::Row>& rows) {
    for (const IR::Row& r : rows) menu->AddRow(QString::fromStdString(r.text));
}

// Row 0 stores the first value, any other selection the second.
std::string storedOf(const PopupMenu* menu, const std::vector<IR::Row>& rows) {
    return rows[menu->ListIndex() == 0 ? 0 : 1].stored;
}

}  // namespace

void Options::DisplayTypeSelect_Open() {
    for (const char* t : kEyeOneTypes) DisplayTypeSelect->AddRow(QString::fromLatin1(t));
    DisplayTypeSelect->setListIndex(GV::PrefDisplayType == "CRT" ? 0 : 1);
}

void Options::DisplayTypeSelect_Change() {
    GV::PrefDisplayType = kEyeOneTypes[DisplayTypeSelect->ListIndex() == 0 ? 0 : 1];
}

void Options::DisplayTypeSelecti1D3_Open() {
    fill(DisplayTypeSelecti1D3, IR::displayTypes());
    DisplayTypeSelecti1D3->setListIndex(IR::displayTypeRow(GV::Prefi1D3_DisplayType));
}

void Options::DisplayTypeSelecti1D3_Change() {
    const int row = DisplayTypeSelecti1D3->ListIndex();
    const auto types = IR::displayTypes();
    if (row < 0 || row >= int(types.size())) return;  // no selection stores nothing
    GV::Prefi1D3_DisplayType = types[std::size_t(row)].stored;
    if (OptionsTab->Value() == 2) warnCrtFast();
}

void Options::MeasSpeedSelect_Open() {
    fill(MeasSpeedSelect, IR::speeds());
    MeasSpeedSelect->setListIndex(IR::speedRow(GV::PrefMeasurements));
}

void Options::MeasSpeedSelect_Change() {
    GV::PrefMeasurements = storedOf(MeasSpeedSelect, IR::speeds());
    if (OptionsTab->Value() == 2) warnCrtFast();
}

void Options::AdaptiveSelect_Open() {
    fill(AdaptiveSelect, IR::adaptive());
    AdaptiveSelect->setListIndex(IR::adaptiveRow(GV::Prefi1Pro2_Adaptive));
}

void Options::AdaptiveSelect_Change() { GV::Prefi1Pro2_Adaptive = storedOf(AdaptiveSelect, IR::adaptive()); }

void Options::AdaptiveSelect_i1Pro3_Open() {
    fill(AdaptiveSelect_i1Pro3, IR::adaptive());
    AdaptiveSelect_i1Pro3->setListIndex(IR::adaptiveRow(GV::Prefi1Pro3_Adaptive));
}

void Options::AdaptiveSelect_i1Pro3_Change() {
    GV::Prefi1Pro3_Adaptive = storedOf(AdaptiveSelect_i1Pro3, IR::adaptive());
}
