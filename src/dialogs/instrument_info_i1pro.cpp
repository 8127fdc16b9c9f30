// The i1Pro panels of the instrument information window: one frame for the
// i1Pro / i1Pro 2 and i1Pro 3 families, in emission and ambient modes (the
// adaptive measurement choice) and in reflectance (the sensor capabilities).
#include <QPlainTextEdit>
#include <cstdlib>

#include "dialogs/instrument_info.h"
#include "dialogs/instrument_info_texts.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/instrument_panel.h"
#include "instruments/instrument_settings.h"
#include "instruments/option_exchange.h"
#include "instruments/text.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"

namespace InstrumentDialogs {

namespace GV = GlobalVariables;
namespace Texts = InstrumentInfoTexts;
using Instruments::EOL;

struct InstrumentInfo::I1Family {
    bool pro3;
    const char* listName;
    bool (*check)(std::string&);
    Vendor::I1Family sdk;
    GV::Integer& handle;
    std::string& adaptive;
};

namespace {

// A failed read shows "N.A.".
const char* const kNotAvailable = "N.A.";

}  // namespace

void InstrumentInfo::i1Pro2DC_ShowData() {
    i1ProShowData({false, "i1Pro / i1Pro 2 (XRGA)", GV::i1Pro2_checkDevice, Vendor::I1Family::Pro, GV::i1Pro2_Handle,
                   GV::Prefi1Pro2_Adaptive},
                  false);
}
void InstrumentInfo::i1Pro3DC_ShowData() {
    i1ProShowData({true, "i1Pro 3", GV::i1Pro3_checkDevice, Vendor::I1Family::Pro3, GV::i1Pro3_Handle,
                   GV::Prefi1Pro3_Adaptive},
                  false);
}
void InstrumentInfo::i1Pro2PR_ShowData() {
    i1ProShowData({false, "i1Pro / i1Pro 2 (XRGA)", GV::i1Pro2_checkDevice, Vendor::I1Family::Pro, GV::i1Pro2_Handle,
                   GV::Prefi1Pro2_Adaptive},
                  true);
}
void InstrumentInfo::i1Pro3PR_ShowData() {
    i1ProShowData({true, "i1Pro 3", GV::i1Pro3_checkDevice, Vendor::I1Family::Pro3, GV::i1Pro3_Handle,
                   GV::Prefi1Pro3_Adaptive},
                  true);
}

void InstrumentInfo::i1ProShowData(const I1Family& f, bool reflectance) {
    filling_ = true;
    std::array<std::string, 10> rows;
    std::string check, panel;

    // 1. All three pop-ups hidden, their rows across the full width.
    setPopupShown(displayTypeSelect_, 3, false);
    setPopupShown(measSpeedSelect_, 4, false);
    setPopupShown(calSelect_, 5, false);

    // 2, 3. The device check; when it fails, the launcher's reconnection and at most one more check.
    bool ok;
    {
        Feedback::WaitCursor busy;
        ok = f.check(check);
    }
    if (ok) {
        Instruments::refreshPanel();
    } else {
        Instruments::requestReconnect();
        Feedback::WaitCursor busy;
        check.clear();
        if (GV::InstrumentNameInternal.empty()) f.check(check);
    }

    // 4. The connection row, with the family check.
    const Texts::I1Model* model = Texts::i1Model(GV::InstrumentNameInternal, f.pro3);
    if (GV::InstrumentNameInternal.empty()) {
        rows[1] = "NOT CONNECTED";
        setRowColour(1, QColor(0xFF, 0x00, 0x00));
    } else if (GV::PrefInstrument == f.listName && model) {
        rows[1] = "CONNECTED";
        setRowColour(1, QColor(0x00, 0x80, 0x00));
    } else {
        rows[1] = "NOT CONNECTED";
        setRowColour(1, QColor(0xFF, 0x00, 0x00));
        panel = std::string("An i1Pro of a different type was detected.") + EOL + "Selected instrument: " +
                GV::PrefInstrument + EOL + "Detected instrument: " + GV::InstrumentNameInternal + EOL +
                "Close the 'Instrument info' window. Reselect the instrument after disconnecting and reconnecting "
                "it." +
                EOL;
        GV::InstrumentNameInternal.clear();
        model = nullptr;
    }
    const bool connected = !GV::InstrumentNameInternal.empty();

    // 5. The option reads, each from a cleared buffer.
    std::string supplier, revision, lowRes, zebra, mode, type, count, sdk;
    std::int64_t seconds = -1;
    if (connected) {
        Instruments::OptionExchange ex(f.sdk, f.handle);
        auto read = [&](const char* key, bool& good) {
            good = false;
            try {
                const auto r = ex.get(key);
                good = r.status == 0;
                return good ? r.text : std::string(kNotAvailable);
            } catch (const Vendor::BindError& e) {
                noteBindFailure(e);
                return std::string(kNotAvailable);
            }
        };
        bool good = false;
        supplier = read("SupplierName", good);
        if (!supplier.empty()) supplier += " / ";
        revision = read("HWRevision", good);
        if (!revision.empty()) revision = " / Rev. " + revision;
        if (reflectance) {
            const std::string low = read("HasLowResolution", good);
            lowRes = good ? Texts::capability(low) : low;
            const std::string z = read("HasZebraRulerSensor", good);
            zebra = good ? Texts::capability(z) : z;
        }
        mode = read("MeasurementMode", good);
        type = read(reflectance ? "AvailableIlluminationsKey" : "AvailableResultIndexesKey", good) + " (XRGA)";
        const std::string age = read("TimeSinceLastCalibration", good);
        if (good) seconds = std::strtoll(age.c_str(), nullptr, 10);
        count = read("MeasureCount", good);
        sdk = read("SDKVersion", good);

        // 6. The calibration age.
        rows[7] = Texts::calibrationAge(seconds, count);
    }

    // 7. The identity rows.
    if (model) {
        const std::string note = f.pro3 ? std::string() : Texts::uvFilterNote(GV::InstrumentNameInternal, GV::Instrument_UVfilter);
        rows[0] = supplier + model->model + revision + note;
        rows[2] = model->typeRow;
    } else {
        rows[0] = GV::PrefInstrument;
        rows[2] = "Instrument type: SPECTROCOLORIMETER";
    }

    // 8. The mode rows.
    if (connected) {
        if (reflectance) {
            rows[3] = "Zebra ruler sensor: " + zebra;
            rows[4] = "Low resolution target capable: " + lowRes;
        } else {
            rows[3] = "Display type: No setting required";
            if (mode == "EmissionSpot" || mode == "AmbientLightSpot") {
                for (const auto& c : InstrumentSettings::adaptiveRows()) measSpeedSelect_->AddRow(QString::fromLatin1(c.row));
                measSpeedSelect_->setListIndex(InstrumentSettings::adaptiveRowOfStored(f.adaptive));
                setPopupShown(measSpeedSelect_, 4, true);
                rows[4] = "Adaptive meas.:";
            } else {
                rows[4] = "Measurement speed: Not adjustable";
            }
        }
        rows[5] = "Measurement mode: " + mode;
        rows[6] = (reflectance ? "Supported Measurement Conditions: " : "Measurement type: ") + type;
        rows[8] = "SDK Version: " + sdk;
        rows[9] = "Serial Number: " + GV::Instrument_SN;
    } else {
        rows[3] = reflectance ? "Zebra ruler sensor: N.A." : "Display type: No setting required";
        rows[4] = reflectance ? "Low resolution target capable: N.A." : "Measurement speed: N.A.";
        rows[5] = "Measurement mode: N.A.";
        rows[6] = reflectance ? "Supported Measurement Conditions: N.A." : "Measurement type: N.A. (XRGA ?)";
        rows[7] = "Time && Meas. since last cal.: N.A. / N.A.";
        rows[8] = "SDK Version: N.A.";
        rows[9] = "Serial Number: N.A.";
    }

    // 9, 10. The rows and the message area.
    writeRows(rows);
    filling_ = false;
    const std::string unbound = takeBindFailures();
    const std::string text = check + panel + unbound;
    setMessage(text.empty() ? std::string("All OK!") : text);
}

}  // namespace InstrumentDialogs
