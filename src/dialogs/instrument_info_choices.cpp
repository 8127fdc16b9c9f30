// The three choices of the instrument information window: the i1Display Pro
// display type (sent and read back), the speed or adaptive measurement
// (adaptive brought in line with the instrument), and the calibration matrix
// (applied and confirmed, or the Spyder library's error). Each stores its
// preference first; with no device open it stores only and says so, for
// every instrument and choice alike.
#include <QPlainTextEdit>
#include <cstring>

#include "dialogs/instrument_info.h"
#include "instruments/instrument_settings.h"
#include "instruments/option_exchange.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace InstrumentDialogs {

namespace GV = GlobalVariables;
using Instruments::EOL;
using InstrumentSettings::Spyder;

namespace {

std::uint64_t i1d3() { return static_cast<std::uint64_t>(GV::i1D3_Handle); }

// A Spyder is open while the launcher holds it connected.
bool spyderOpen(const std::string& name) {
    return GV::PrefInstrument == name && GV::InstrumentNameInternal == name;
}

}  // namespace

// While a fill selects the stored rows nothing new is stored, and the fill's
// own message step tells the state of the connection.
void InstrumentInfo::storedOnly(const std::string& warning) {
    if (filling_) return;
    setMessage(kStoredOnly + (warning.empty() ? std::string() : EOL + warning));
}

void InstrumentInfo::DisplayTypeSelect_Change() {
    setMessage({});
    if (GV::PrefInstrument != "i1Display Pro") return;
    const int row = displayTypeSelect_->ListIndex();
    const auto types = InstrumentSettings::displayTypes();
    if (row < 0 || row >= int(types.size())) return;
    const auto& type = types[row];
    GV::Prefi1D3_DisplayType = type.stored;
    const std::string warning = InstrumentSettings::fastWarning(displayTypeSelect_->Text().toStdString(),
                                                                measSpeedSelect_->Text().toStdString());
    if (!warning.empty()) {
        Messages::show(warning);
        setMessage(warning);
    }
    if (i1d3() == 0) return storedOnly(warning);
    try {
        Vendor::I1d3::SetMeasurementMode(i1d3(), type.mode);
        alignas(8) std::array<std::uint8_t, 8> buffer{};
        Vendor::I1d3::GetMeasurementMode(i1d3(), reinterpret_cast<std::uint32_t*>(buffer.data()));
        std::uint32_t active = 0;
        std::memcpy(&active, buffer.data(), sizeof active);
        if (active != std::uint32_t(type.mode)) {
            const std::string failure = "The i1Display Pro 'Display type' could not be set!";
            Messages::show(failure);
            setMessage(failure + EOL + messageText());
        }
    } catch (const Vendor::BindError& e) {
        noteBindFailure(e);
    }
}

void InstrumentInfo::MeasSpeedSelect_Change() {
    setMessage({});
    const std::string shown = measSpeedSelect_->Text().toStdString();
    const std::string& pref = GV::PrefInstrument;
    const bool pro2 = pref == "i1Pro / i1Pro 2 (XRGA)";
    const bool pro3 = pref == "i1Pro 3";
    for (const auto& c : InstrumentSettings::speedRows())
        if (shown == c.row) GV::PrefMeasurements = c.stored;
    for (const auto& c : InstrumentSettings::adaptiveRows())
        if (shown == c.row) {
            if (pro2) GV::Prefi1Pro2_Adaptive = c.stored;
            if (pro3) GV::Prefi1Pro3_Adaptive = c.stored;
        }

    if (pref == "i1Display Pro") {
        const std::string warning =
            InstrumentSettings::fastWarning(displayTypeSelect_->Text().toStdString(), shown);
        if (!warning.empty()) {
            Messages::show(warning);
            setMessage(warning);
        }
        // The speed is read at each measurement; without a device it waits for the next one.
        if (i1d3() == 0) storedOnly(warning);
    } else if (pro2 || pro3) {
        adaptiveSync(pro3);
    } else if (pref == "Spyder5" && !spyderOpen(pref)) {
        storedOnly({});
    }
}

void InstrumentInfo::adaptiveSync(bool pro3) {
    const GV::Integer handle = pro3 ? GV::i1Pro3_Handle : GV::i1Pro2_Handle;
    const std::string& pref = pro3 ? GV::Prefi1Pro3_Adaptive : GV::Prefi1Pro2_Adaptive;
    const std::string name = pro3 ? "i1Pro 3" : "i1Pro 2";
    if (handle == 0) return storedOnly({});
    try {
        Instruments::OptionExchange ex(pro3 ? Vendor::I1Family::Pro3 : Vendor::I1Family::Pro, handle);
        const auto read = ex.get("AdaptiveMeasurement");
        if (read.status != 0) {
            const std::string text = "The " + name + " 'Adaptive measurement' setting can not be read! (Error code: " +
                                     std::to_string(read.status) + ").";
            Messages::show(text);
            return setMessage(text);
        }
        const bool write = (read.text == "0" && pref == "YES") || (read.text == "1" && pref == "NO");
        if (!write) return;
        const std::int32_t status = ex.set("AdaptiveMeasurement", pref == "YES" ? "1" : "0");
        if (status != 0) {
            const std::string text = "The " + name + " 'Adaptive measurement' setting could not be set! (Error code: " +
                                     std::to_string(status) + ").";
            Messages::show(text);
            setMessage(text);
        }
    } catch (const Vendor::BindError& e) {
        noteBindFailure(e);
    }
}

void InstrumentInfo::CalSelect_Change() {
    const std::string& pref = GV::PrefInstrument;
    const int row = calSelect_->ListIndex();
    if (pref == "i1Display Pro") {
        if (row < 0) return;
        GV::Prefi1D3_CalSource = calSelect_->Text().toStdString();
        const std::size_t at = 8 * std::size_t(row + 1);
        if (at + 8 > mbCals.size()) return;  // no reference for that row
        if (i1d3() == 0) return storedOnly({});
        try {
            void* chosen = nullptr;
            std::memcpy(&chosen, mbCals.data() + at, 8);
            Vendor::I1d3::SetCalibration(i1d3(), chosen);
            alignas(8) std::array<std::uint8_t, 8> readBack{};
            Vendor::I1d3::GetCalibration(i1d3(), reinterpret_cast<void**>(readBack.data()));
            if (std::memcmp(readBack.data(), mbCals.data() + at, 8) != 0) {
                const std::string failure = "The i1Display Pro Calibration mode could not be set!";
                Messages::show(failure);
                setMessage(failure);
            } else {
                setMessage({});
            }
        } catch (const Vendor::BindError& e) {
            noteBindFailure(e);
        }
        return;
    }
    if (pref != "Spyder5" && pref != "SpyderX") return;
    const bool spyderX = pref == "SpyderX";
    const Spyder model = spyderX ? Spyder::SpyderX : Spyder::Spyder5;
    GV::Integer& stored = spyderX ? GV::PrefSpyderX_CalSource : GV::PrefSpyder5_CalSource;
    const auto rows = InstrumentSettings::matrices(model);
    if (row >= 0 && row < int(rows.size())) stored = rows[row].value;
    // Without a connected Spyder the library can only refuse: the next
    // connection applies the stored matrix.
    if (!spyderOpen(pref)) return storedOnly({});
    spyderApply(spyderX, stored);
}

bool InstrumentInfo::spyderApply(bool spyderX, long long value) {
    const Vendor::SpyderModel model = spyderX ? Vendor::SpyderModel::SpyderX : Vendor::SpyderModel::Spyder5;
    try {
        if (Vendor::Dc::UseCalibration(model, std::int32_t(value)) == 1) {
            setMessage({});
            return true;
        }
        std::int64_t origin = 0;
        const std::int64_t code = Vendor::Dc::GetDetailedError(model, &origin);
        const std::string hex = Instruments::hexText(std::uint64_t(code));
        const std::string failure =
            code == 65538 ? std::string("The calibration setting is invalid!") + EOL + "Error Code: " + hex
                          : std::string("The program cannot set the instrument calibration!") + EOL +
                                "The instrument must be connected in order to set calibration." + EOL +
                                "Error Code: " + hex + EOL + "Error Origin: " + Instruments::errorOrigin(origin);
        Messages::show(failure);
        setMessage(failure);
    } catch (const Vendor::BindError& e) {
        noteBindFailure(e);
    }
    return false;
}

}  // namespace InstrumentDialogs
