// The i1Display Pro panel of the instrument information window: the check
// and set-up (with the launcher's reconnection and one retry), the firmware
// and SDK texts, the display type, speed and calibration pop-ups filled from
// the instrument, and the 150 ms diffuser poll.
#include <QPlainTextEdit>
#include <QTimer>
#include <cstring>

#include "dialogs/instrument_info.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/instrument_panel.h"
#include "instruments/instrument_settings.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace InstrumentDialogs {

namespace GV = GlobalVariables;
using Instruments::EOL;

namespace {

std::uint64_t handle() { return static_cast<std::uint64_t>(GV::i1D3_Handle); }

std::string textAt(const std::array<std::uint8_t, 128>& buffer, std::size_t offset) {
    const char* p = reinterpret_cast<const char*>(buffer.data()) + offset;
    return std::string(p, strnlen(p, buffer.size() - offset));
}

// The set-up after a successful check, as the launcher's connection does it:
// the instrument type, the name and type cleared after a failure, its text
// shown, and the launcher's panel refreshed.
void setUpConnected(std::string& panel) {
    if (GV::i1D3_setDevice(panel)) {
        GV::InstrumentType = "colorimeter";
        if (!panel.empty()) Messages::show(panel);
    } else {
        GV::InstrumentNameInternal.clear();
        GV::InstrumentType.clear();
        Messages::show(panel);
    }
    Instruments::refreshPanel();
}

}  // namespace

void InstrumentInfo::i1D3_ShowData() {
    filling_ = true;
    std::array<std::string, 10> rows;
    std::string check, panel;

    // 1. The check and set-up; when the check fails, the launcher's reconnection and one retry.
    bool ok;
    {
        Feedback::WaitCursor busy;
        ok = GV::i1D3_checkDevice(check);
    }
    if (ok) {
        check.clear();  // what a successful check leaves is never shown
        setUpConnected(panel);
    } else {
        Instruments::requestReconnect();
        Feedback::WaitCursor busy;
        check.clear();
        if (GV::InstrumentNameInternal.empty() && GV::i1D3_checkDevice(check)) setUpConnected(panel);
    }

    // 2. The connection row.
    const bool connected = GV::PrefInstrument == "i1Display Pro" && GV::InstrumentNameInternal == "i1Display Pro";
    rows[1] = connected ? "CONNECTED" : "NOT CONNECTED";
    setRowColour(1, connected ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0x00, 0x00));

    // 3. What the instrument reports.
    std::string firmware, sdk;
    if (connected) {
        i1D3Timer_->start();
        try {
            std::array<std::uint8_t, 128> info{};
            Vendor::I1d3::GetDeviceInfo(handle(), info.data());
            firmware = textAt(info, 0) + textAt(info, 34) + textAt(info, 66);
        } catch (const Vendor::BindError& e) {
            noteBindFailure(e);
        }
        try {
            std::array<std::uint8_t, 128> version{};
            Vendor::I1d3::GetToolkitVersion(reinterpret_cast<char*>(version.data()));
            sdk = textAt(version, 0);
        } catch (const Vendor::BindError& e) {
            noteBindFailure(e);
        }
        std::uint32_t mode = 0;
        try {
            alignas(8) std::array<std::uint8_t, 8> buffer{};
            Vendor::I1d3::GetMeasurementMode(handle(), reinterpret_cast<std::uint32_t*>(buffer.data()));
            std::memcpy(&mode, buffer.data(), sizeof mode);
        } catch (const Vendor::BindError& e) {
            noteBindFailure(e);
        }
        for (const auto& t : InstrumentSettings::displayTypes()) displayTypeSelect_->AddRow(QString::fromLatin1(t.row));
        displayTypeSelect_->setListIndex(InstrumentSettings::displayTypeRowOfMode(mode));

        alignas(8) std::array<std::uint8_t, 8> active{};
        try {
            Vendor::I1d3::GetCalibration(handle(), reinterpret_cast<void**>(active.data()));
        } catch (const Vendor::BindError& e) {
            noteBindFailure(e);
        }
        std::vector<std::string> names;
        GV::i1D3_getCalsStrings(names, mbCals);
        // The list's first calibration is never offered; a row is selected
        // only when it is the instrument's active one, so opening the window
        // applies no other calibration.
        int calRow = -1;
        for (std::size_t i = 1; i < names.size() && 8 * i + 8 <= mbCals.size(); ++i) {
            calSelect_->AddRow(QString::fromStdString(names[i]));
            if (std::memcmp(mbCals.data() + 8 * i, active.data(), 8) == 0) calRow = int(i) - 1;
        }
        if (calRow >= 0) calSelect_->setListIndex(calRow);
    }

    // 4. The speed, in both states.
    for (const auto& c : InstrumentSettings::speedRows()) measSpeedSelect_->AddRow(QString::fromLatin1(c.row));
    measSpeedSelect_->setListIndex(InstrumentSettings::speedRowOfStored(GV::PrefMeasurements));

    // 5. Rows 3 to 5 beside their pop-ups.
    setPopupShown(displayTypeSelect_, 3, connected);
    setPopupShown(measSpeedSelect_, 4, true);
    setPopupShown(calSelect_, 5, connected);

    // 6, 7. The rows.
    rows[0] = "i1Display Pro";
    rows[2] = "Instrument type: COLORIMETER (emission && ambient meas.)";
    rows[3] = connected ? "Display type:" : "Display type: N.A.";
    rows[4] = "Measurement speed:";
    rows[5] = connected ? "Calibration matrix:" : "Calibration matrix: N.A.";
    rows[6] = connected ? "Diffuser position: " : "Diffuser position: N.A.";
    rows[7] = "Firmware Version: " + (connected ? firmware : std::string("N.A."));
    rows[8] = "SDK Version: " + (connected ? sdk : std::string("N.A."));
    rows[9] = "Serial Number: " + (connected ? GV::Instrument_SN : std::string("N.A."));
    writeRows(rows);

    // 8. The message area keeps what the handlers left, after the fill's own texts.
    filling_ = false;
    const std::string held = messageText();
    const std::string unbound = takeBindFailures();
    if (check.empty() && panel.empty() && held.empty() && unbound.empty())
        setMessage("All OK!");
    else
        setMessage(check + EOL + panel + held + (held.empty() || unbound.empty() ? "" : EOL) + unbound);
}

void InstrumentInfo::i1D3Timer_Action() {
    std::int32_t status = 0;
    alignas(8) std::array<std::uint8_t, 8> position{};
    try {
        status = Vendor::I1d3::ReadDiffuserPosition(handle(), position.data());
    } catch (const Vendor::BindError& e) {
        // A library that cannot be bound will not answer the next tick either.
        i1D3Timer_->stop();
        rows_[6]->setText(QStringLiteral("Diffuser position: N.A."));
        setRowColour(6, QColor(0xFF, 0x00, 0x00));
        noteBindFailure(e);
        return;
    }
    if (status != 0) {
        rows_[6]->setText(QStringLiteral("Diffuser position: N.A."));
        setRowColour(6, QColor(0xFF, 0x00, 0x00));
    } else if (position[0] == 1) {
        rows_[6]->setText(QStringLiteral("Diffuser position: ON (for ambient meas.)"));
        setRowColour(6, QColor(0x00, 0x80, 0x80));
    } else {
        rows_[6]->setText(QStringLiteral("Diffuser position: OFF (for emission meas.)"));
        setRowColour(6, QColor(0xBE, 0x5E, 0x00));
    }
}

}  // namespace InstrumentDialogs
