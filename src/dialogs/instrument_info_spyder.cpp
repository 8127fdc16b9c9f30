// The Spyder5 and SpyderX panels of the instrument information window: the
// instrument reconnected through the launcher at every opening, its versions
// and serial number, the calibration matrix and (Spyder5) speed pop-ups, and
// the calibration flag left as it was before the opening.
#include "dialogs/instrument_info.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/instrument_panel.h"
#include "instruments/instrument_settings.h"
#include "state/GlobalVariables.h"

namespace InstrumentDialogs {

namespace GV = GlobalVariables;
using InstrumentSettings::Spyder;

void InstrumentInfo::Spyder5_ShowData() { spyderShowData(false); }
void InstrumentInfo::SpyderX_ShowData() { spyderShowData(true); }

void InstrumentInfo::spyderShowData(bool spyderX) {
    filling_ = true;
    const char* name = spyderX ? "SpyderX" : "Spyder5";
    std::array<std::string, 10> rows;
    std::string check;
    const bool calRequired = GV::InstrumentCalRequired;

    // 2. The pop-ups.
    setPopupShown(displayTypeSelect_, 3, false);
    setPopupShown(measSpeedSelect_, 4, !spyderX);
    setPopupShown(calSelect_, 5, true);

    // A SpyderX number of no matrix (an edited preferences file) becomes
    // "Any monitor" before the connection applies it.
    GV::Integer& stored = spyderX ? GV::PrefSpyderX_CalSource : GV::PrefSpyder5_CalSource;
    const Spyder model = spyderX ? Spyder::SpyderX : Spyder::Spyder5;
    if (spyderX && InstrumentSettings::matrixRowOfValue(model, stored) < 0) stored = 0;

    // 3. Reconnected at every opening, then checked once more when still not connected.
    Instruments::requestReconnect();
    {
        Feedback::WaitCursor busy;
        check.clear();
        if (GV::InstrumentNameInternal.empty()) (spyderX ? GV::SpyderX_checkDevice : GV::Spyder5_checkDevice)(check);
    }

    // 4. The connection row.
    const bool connected = GV::PrefInstrument == name && GV::InstrumentNameInternal == name;
    rows[1] = connected ? "CONNECTED" : "NOT CONNECTED";
    setRowColour(1, connected ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0x00, 0x00));

    // 5. The Spyder5's speed.
    if (!spyderX) {
        for (const auto& c : InstrumentSettings::speedRows()) measSpeedSelect_->AddRow(QString::fromLatin1(c.row));
        measSpeedSelect_->setListIndex(InstrumentSettings::speedRowOfStored(GV::PrefMeasurements));
    }

    // 6. The calibration matrix.
    for (const auto& m : InstrumentSettings::matrices(model)) calSelect_->AddRow(QString::fromLatin1(m.row));
    if (!spyderX && stored == 0) stored = 2;
    if (const int row = InstrumentSettings::matrixRowOfValue(model, stored); row >= 0) calSelect_->setListIndex(row);

    // 7, 8. The rows, by whether a device is connected now.
    const bool any = !GV::InstrumentNameInternal.empty();
    const std::string& hv = spyderX ? GV::SpyderX_HV : GV::Spyder5_HV;
    const std::string& dv = spyderX ? GV::SpyderX_DV : GV::Spyder5_DV;
    const std::string& sn = spyderX ? GV::SpyderX_SN : GV::Spyder5_SN;
    rows[0] = name;
    rows[2] = "Instrument type: COLORIMETER (emission meas.)";
    rows[3] = "Display type: No setting required";
    rows[4] = spyderX ? "Measurement speed: Not adjustable" : "Measurement speed:";
    rows[5] = "Calibration matrix:";
    rows[6] = "Hardware Version: " + (any ? hv : std::string("N.A."));
    rows[7] = "Driver Version: " + (any ? dv : std::string("N.A."));
    rows[8] = "Serial Number: " + (any ? sn : std::string("N.A."));
    writeRows(rows);

    // 9. The message area.
    filling_ = false;
    const std::string text = check + takeBindFailures();
    setMessage(text.empty() ? std::string("All OK!") : text);

    // 10. The reconnection's calibration flag undone.
    GV::InstrumentCalRequired = calRequired;
}

}  // namespace InstrumentDialogs
