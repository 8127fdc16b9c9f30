// i1Display Pro: opening, device information, diffuser check, the
// calibration list and the measurement setup.
#include <array>
#include <cstring>
#include <fstream>
#include <string>

#include "instruments/drivers.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/process_list.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace Instruments {
namespace {

std::filesystem::path& folderOverride() {
    static std::filesystem::path p;
    return p;
}

}  // namespace

std::filesystem::path applicationFolder() {
    return folderOverride().empty() ? Vendor::executableFolder() : folderOverride();
}

void setApplicationFolder(const std::filesystem::path& folder) { folderOverride() = folder; }

}  // namespace Instruments

namespace GlobalVariables {
namespace {

using Instruments::EOL;
using Instruments::sameText;

constexpr std::size_t kEntryNameOffset = 720;
constexpr std::size_t kEntryTechOffset = 752;
constexpr std::size_t kSupportPathBuffer = 1024;
const char* const kSupportFolder = "i1d3 Support Files";

std::uint64_t handle() { return static_cast<std::uint64_t>(i1D3_Handle); }

void lightConnected() { Vendor::I1d3::SetLEDControl(handle(), 3, 5.0, 1.4, 128); }
void lightWrongDiffuser() { Vendor::I1d3::SetLEDControl(handle(), 1, 0.1, 0.15, 128); }

std::string textOf(const char* buffer, std::size_t size) { return std::string(buffer, strnlen(buffer, size)); }

}  // namespace

bool i1D3_checkDevice(std::string& msg) {
    InstrumentNameInternal.clear();
    InstrumentType.clear();
    Instrument_SN.clear();
    Instrument_UVfilter.clear();

    if (Instruments::containsText(Vendor::Processes::listingText(), "i1ProfilerTray")) {
        msg = std::string("The 'i1ProfilerTray' utility is presently active!") + EOL +
              "Please stop-it before selecting the i1Display Pro." + EOL;
        return false;
    }
    try {
        std::int32_t s = Vendor::I1d3::Initialize();
        if (s != 0) {
            msg += std::string("The i1Display Pro is NOT connected.") + EOL +
                   "The i1Display Pro SDK CANNOT BE INITIALIZED (Error code: " + std::to_string(s) + ")." + EOL;
            return false;
        }
        std::array<char, 128> version{};
        Vendor::I1d3::GetToolkitVersion(version.data());
        if (Vendor::I1d3::GetNumberOfDevices() == 0) {
            msg = "SDK Version: " + textOf(version.data(), version.size()) + EOL + "No i1Display Pro device found!";
            return false;
        }
        std::uint64_t device = 0;
        s = Vendor::I1d3::GetDeviceHandle(0, &device);
        i1D3_Handle = static_cast<Integer>(device);
        if (s != 0) {
            msg += "Cannot get a handle for the i1Display Pro device (Error code: " + std::to_string(s) + ")." + EOL;
            return false;
        }
        s = Vendor::I1d3::DeviceOpen(handle());
        if (s != 0) {
            i1D3_Handle = 0;  // nothing was opened: no stale handle for the release to close
            msg += std::string("This i1Display Pro cannot be accessed!") + EOL;
            msg += s == -523 ? std::string("(USB communication error)") + EOL
                             : "It may be a custom OEM model (Error code: " + std::to_string(s) + ")." + EOL;
            return false;
        }
        std::array<char, 128> serial{};
        s = Vendor::I1d3::GetSerialNumber(handle(), serial.data());
        if (s == 0)
            Instrument_SN = textOf(serial.data(), serial.size());
        else
            msg += "i1Display Pro S/N request FAILED (Error code: " + std::to_string(s) + ")." + EOL;
        lightConnected();
        InstrumentNameInternal = "i1Display Pro";
        return true;
    } catch (const Vendor::BindError& e) {
        msg += std::string("The i1Display Pro is NOT connected.") + EOL + e.brief() + EOL;
        return false;
    }
}

bool i1D3_checkDiffuser(const std::string& wanted) {
    try {
        std::array<std::uint8_t, 8> position{};
        if (Vendor::I1d3::ReadDiffuserPosition(handle(), position.data()) != 0) {
            InstrumentNotConnected();
            return false;
        }
        std::string warning;
        if (sameText(wanted, "ON")) {
            if (position[0] == 1) return true;
            warning = "The i1Display Pro diffuser should be 'ON' for this measurement!";
        } else if (sameText(wanted, "OFF")) {
            if (position[0] == 0) return true;
            warning = "The i1Display Pro diffuser should be 'OFF' for this measurement!";
        } else {
            return false;
        }
        lightWrongDiffuser();
        Messages::show(warning + EOL + "Please correct and restart the measurement.");
        lightConnected();
        return false;
    } catch (const Vendor::BindError&) {
        InstrumentNotConnected();
        return false;
    }
}

void i1D3_getTechStrings(std::vector<std::string>& names) {
    const auto folder = Instruments::applicationFolder() / kSupportFolder;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    const auto file = folder / "TechnologyStrings.txt";
    if (std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file);
        std::string line;
        std::size_t j = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const auto first = line.find(',');
            std::string field;
            if (first != std::string::npos) {
                const auto second = line.find(',', first + 1);
                field = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
            }
            if (j >= names.size()) names.resize(j + 1);
            names[j] = field;
            if (j + 1 == names.size()) names.emplace_back();  // keep one spare element, as the list grows
            ++j;
        }
        return;
    }
    for (auto& n : names) n = "'TechnologyStrings.txt' file not found";
    names.emplace_back();
}

void i1D3_getCalsStrings(std::vector<std::string>& names, std::vector<std::uint8_t>& references) {
    std::vector<std::string> technologies(22);
    i1D3_getTechStrings(technologies);
    std::uint8_t count = 0;
    void* list = nullptr;
    try {
        Vendor::I1d3::GetCalibrationList(handle(), &count, &list);
    } catch (const Vendor::BindError&) {
        count = 0;
    }
    if (!list) count = 0;  // no list to read, whatever the count says
    names.assign(count, std::string());
    references.assign(8u * count, 0);
    const auto* refs = static_cast<const std::uint8_t*>(list);
    const Integer lastIndex = static_cast<Integer>(technologies.size()) - 1;
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(references.data() + 8 * i, refs + 8 * i, 8);
        const char* entry = nullptr;
        std::memcpy(&entry, refs + 8 * i, sizeof entry);
        std::string name;
        std::int16_t t = 0;
        if (entry) {
            // The name field ends where the technology number begins.
            name = textOf(entry + kEntryNameOffset, kEntryTechOffset - kEntryNameOffset);
            std::memcpy(&t, entry + kEntryTechOffset, sizeof t);
        }
        if (t <= 0)
            names[i] = name + " (Internal)";
        else if (t <= lastIndex)
            names[i] = technologies[t - 1] + " (EDR " + std::to_string(t) + ")";
        else
            names[i] = "(EDR " + std::to_string(t) + ")";
    }
}

bool i1D3_setDevice(std::string& msg) {
    msg.clear();
    bool fatal = false;
    const std::string n1 =
        std::string("The i1Display Pro Support Files folder (i1d3 Support Files) could not be found! This folder "
                    "contains external calibration settings; it should be located in the main Velquor application "
                    "folder.") +
        EOL + EOL;
    const std::string n2 = std::string("The i1Display Pro Calibration can be selected in the 'Instrument info' dialog.") +
                           EOL + EOL;
    const std::string n3 = std::string("The i1Display Pro Calibration preference could not be set! The internal "
                                       "'__Generic CMF__' calibration was assigned.") +
                           EOL + EOL;
    auto fail = [&](const char* text) {
        msg += std::string("(Fatal error!) ") + text + EOL;
        fatal = true;
    };
    try {
        // Support files. A path that does not fit the library's 1024-byte
        // buffer is not handed over and counts as a missing folder.
        const auto folder = Instruments::applicationFolder() / kSupportFolder;
        std::error_code ec;
        const std::string path = std::filesystem::absolute(folder, ec).string() + "/";
        if (std::filesystem::is_directory(folder, ec) && path.size() < kSupportPathBuffer) {
            std::array<char, kSupportPathBuffer> buffer{};
            std::memcpy(buffer.data(), path.data(), path.size());
            Vendor::I1d3::SetSupportFilePath(handle(), buffer.data());
        } else {
            msg += n1 + n2;
        }

        // Calibration.
        if (Prefi1D3_CalSource.empty()) Prefi1D3_CalSource = "CCFL (EDR 3)";
        std::vector<std::string> names;
        std::vector<std::uint8_t> refs;
        i1D3_getCalsStrings(names, refs);
        std::size_t chosen = names.size();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (sameText(names[i], Prefi1D3_CalSource)) {
                chosen = i;
                break;
            }
        if (chosen == names.size() && names.size() >= 2) {
            chosen = 1;
            Prefi1D3_CalSource = "__Generic CMF__ (Internal)";
            msg += msg.empty() ? n3 + n2 : n3;
        }
        if (chosen < names.size()) {
            void* reference = nullptr;
            std::memcpy(&reference, refs.data() + 8 * chosen, 8);
            Vendor::I1d3::SetCalibration(handle(), reference);
            void* active = nullptr;
            Vendor::I1d3::GetCalibration(handle(), &active);
            if (std::memcmp(&active, refs.data() + 8 * chosen, 8) != 0)
                fail("The i1Display Pro Calibration mode could not be set!");
        } else {
            // A list too short for the fallback: nothing to apply.
            fail("The i1Display Pro Calibration mode could not be set!");
        }

        double time = 0;
        Vendor::I1d3::SetTargetLCDTime(handle(), 0.8);
        Vendor::I1d3::GetTargetLCDTime(handle(), &time);
        if (time != 0.8) fail("The i1Display Pro 'Target measurement time for LCD mode' could not be set!");

        time = 0;
        Vendor::I1d3::SetIntegrationTime(handle(), 0.8);
        Vendor::I1d3::GetIntegrationTime(handle(), &time);
        if (time != 0.8) fail("The i1Display Pro 'Integration time for CRT measurements' could not be set!");

        std::int32_t mode = 1;
        if (sameText(Prefi1D3_DisplayType, "CRT"))
            mode = 0;
        else if (sameText(Prefi1D3_DisplayType, "BURST"))
            mode = 7;
        else if (!sameText(Prefi1D3_DisplayType, "LCD"))
            Prefi1D3_DisplayType = "LCD";
        Vendor::I1d3::SetMeasurementMode(handle(), mode);
        alignas(8) std::array<std::uint8_t, 8> buffer{};
        Vendor::I1d3::GetMeasurementMode(handle(), reinterpret_cast<std::uint32_t*>(buffer.data()));
        std::uint32_t active = 0;
        std::memcpy(&active, buffer.data(), sizeof active);
        if (active != static_cast<std::uint32_t>(mode)) fail("The i1Display Pro 'Display type' could not be set!");
    } catch (const Vendor::BindError& e) {
        fail(e.brief().c_str());
    }
    return !fatal;
}

}  // namespace GlobalVariables
