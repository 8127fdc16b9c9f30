// Spyder5 and SpyderX: opening and calibration choice.
#include <array>
#include <string>

#include "instruments/drivers.h"
#include "instruments/text.h"
#include "platform/vendor/process_list.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {
namespace {

using Instruments::EOL;
using Vendor::SpyderModel;

constexpr std::int32_t kAlreadyStarted = 0x20001;
constexpr std::int32_t kInvalidCalibration = 0x10002;

// The code as the 32-bit word the driver keeps it in.
std::string hex(std::int32_t code) { return Instruments::hexText(static_cast<std::uint32_t>(code)); }

using Instruments::errorOrigin;

std::string version(std::uint8_t major, std::uint8_t minor) {
    return std::to_string(major) + "." + std::to_string(minor);
}

bool checkSpyder(SpyderModel model, std::string& msg) {
    const bool five = model == SpyderModel::Spyder5;
    const std::string device = five ? "Spyder5" : "SpyderX";
    InstrumentNameInternal.clear();
    Instrument_UVfilter.clear();

    if (Instruments::containsText(Vendor::Processes::listingText(), "SpyderUtility")) {
        msg = std::string("The 'SpyderUtility' program is presently active!") + EOL + "Please stop-it before selecting the " +
              device + "." + EOL;
        return false;
    }
    try {
        std::int64_t origin = 0;
        std::array<std::uint8_t, 12> block{};
        if (Vendor::Dc::Startup(model, block.data(), five ? 0x500 : 0xA00) == 1) {
            std::string& dv = five ? Spyder5_DV : SpyderX_DV;
            std::string& hv = five ? Spyder5_HV : SpyderX_HV;
            std::string& sn = five ? Spyder5_SN : SpyderX_SN;
            dv = version(block[1], block[0]);
            hv = version(block[3], block[2]);
            sn.clear();
            for (int i = 4; i < 12; ++i) sn += static_cast<char>(block[i]);  // all eight, a zero byte too
            Instrument_SN = sn;
        } else {
            const std::int32_t code = Vendor::Dc::GetDetailedError(model, &origin);
            if (code != kAlreadyStarted) {
                msg = "The " + device + " is NOT connected." + EOL + "Error Code: " + hex(code) + EOL +
                      "Error Origin: " + errorOrigin(origin) + EOL;
                return false;
            }
            // Already started: the identity of the earlier start stays.
        }

        Integer& pref = five ? PrefSpyder5_CalSource : PrefSpyderX_CalSource;
        if (five && pref == 0) pref = 2;
        if (Vendor::Dc::UseCalibration(model, static_cast<std::int32_t>(pref)) == 1) {
            InstrumentNameInternal = device;
            return true;
        }
        const std::int32_t code = Vendor::Dc::GetDetailedError(model, &origin);
        if (code == kInvalidCalibration)
            msg = std::string("The calibration setting is invalid!") + EOL + "Error Code: " + hex(code) + EOL;
        else
            msg = std::string("The program cannot set the instrument calibration!") + EOL + "Error Code: " + hex(code) +
                  EOL + "Error Origin: " + errorOrigin(origin) + EOL;
        return false;
    } catch (const Vendor::BindError& e) {
        msg = "The " + device + " is NOT connected." + EOL + e.brief() + EOL;
        return false;
    }
}

}  // namespace

bool Spyder5_checkDevice(std::string& msg) { return checkSpyder(SpyderModel::Spyder5, msg); }
bool SpyderX_checkDevice(std::string& msg) { return checkSpyder(SpyderModel::SpyderX, msg); }

}  // namespace GlobalVariables
