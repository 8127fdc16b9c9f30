// The "Instrument" tab: display types, measurement speed and adaptive
// measurement, stored for the instruments' next set-up or reading. Nothing
// here calls an instrument. The rows are the shared instrument-settings table.
#include "dialogs/options/options.h"
#include "instruments/instrument_settings.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;
namespace IS = InstrumentSettings;

namespace {

// The Eye-One Display models' display types, which no offered instrument reads.
constexpr const char* kEyeOneTypes[] = {"CRT", "LCD"};

void fill(PopupMenu* menu, std::span<const IS::Choice> rows) {
    for (const IS::Choice& c : rows) menu->AddRow(QString::fromLatin1(c.row));
}

// Row 0 stores the first value, any other selection the second.
std::string storedOf(const PopupMenu* menu, std::span<const IS::Choice> rows) {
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
    for (const IS::DisplayType& t : IS::displayTypes()) DisplayTypeSelecti1D3->AddRow(QString::fromLatin1(t.row));
    const int row = IS::displayTypeRowOfStored(GV::Prefi1D3_DisplayType);
    DisplayTypeSelecti1D3->setListIndex(row < 0 ? IS::kLcdRow : row);
}

void Options::DisplayTypeSelecti1D3_Change() {
    const int row = DisplayTypeSelecti1D3->ListIndex();
    const auto types = IS::displayTypes();
    if (row < 0 || row >= int(types.size())) return;  // no selection stores nothing
    GV::Prefi1D3_DisplayType = types[std::size_t(row)].stored;
    if (OptionsTab->Value() == 2) warnCrtFast();
}

void Options::MeasSpeedSelect_Open() {
    fill(MeasSpeedSelect, IS::speedRows());
    MeasSpeedSelect->setListIndex(IS::speedRowOfStored(GV::PrefMeasurements));
}

void Options::MeasSpeedSelect_Change() {
    GV::PrefMeasurements = storedOf(MeasSpeedSelect, IS::speedRows());
    if (OptionsTab->Value() == 2) warnCrtFast();
}

void Options::AdaptiveSelect_Open() {
    fill(AdaptiveSelect, IS::adaptiveRows());
    AdaptiveSelect->setListIndex(IS::adaptiveRowOfStored(GV::Prefi1Pro2_Adaptive));
}

void Options::AdaptiveSelect_Change() { GV::Prefi1Pro2_Adaptive = storedOf(AdaptiveSelect, IS::adaptiveRows()); }

void Options::AdaptiveSelect_i1Pro3_Open() {
    fill(AdaptiveSelect_i1Pro3, IS::adaptiveRows());
    AdaptiveSelect_i1Pro3->setListIndex(IS::adaptiveRowOfStored(GV::Prefi1Pro3_Adaptive));
}

void Options::AdaptiveSelect_i1Pro3_Change() {
    GV::Prefi1Pro3_Adaptive = storedOf(AdaptiveSelect_i1Pro3, IS::adaptiveRows());
}
