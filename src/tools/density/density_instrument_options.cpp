// The instrument's own density options (filter mode, density standard,
// white base), brought into line with the window: each is read first and
// written only when it differs. The window computes its densities from the
// spectra it reads, so nothing in it calls them.
#include <array>
#include <cstdio>

#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"
#include "tools/density/density_window.h"

namespace {

// Reads option `key` of the chosen i1Pro and writes `wanted` when it differs;
// false with the user text in msg when a call fails. True without an
// instrument of the i1Pro family.
bool alignOption(const char* key, const std::string& wanted, const char* name, std::string& msg) {
    using namespace GlobalVariables;
    const bool pro3 = PrefInstrument == "i1Pro 3";
    if (!pro3 && PrefInstrument != "i1Pro / i1Pro 2 (XRGA)") return true;
    const std::string who = pro3 ? "i1Pro 3" : "i1Pro/i1Pro 2";
    const Integer handle = pro3 ? i1Pro3_Handle : i1Pro2_Handle;
    if (handle == 0) {  // no device opened: the library is not asked
        msg = "The instrument is probably not connected! Please check.";
        return false;
    }
    const Vendor::I1Family family = pro3 ? Vendor::I1Family::Pro3 : Vendor::I1Family::Pro;
    std::array<char, 256> keyBuffer{}, value{};
    std::snprintf(keyBuffer.data(), keyBuffer.size(), "%s", key);
    std::uint32_t size = value.size();
    const auto device = static_cast<std::uint64_t>(handle);
    if (const int n = Vendor::I1::GetOption(family, device, keyBuffer.data(), value.data(), &size); n != 0) {
        msg = "Cannot read the " + who + " '" + name + "' setting (Error code: " + std::to_string(n) + ").";
        return false;
    }
    value.back() = '\0';
    if (wanted == value.data()) return true;
    std::snprintf(value.data(), value.size(), "%s", wanted.c_str());
    if (const int n = Vendor::I1::SetOption(family, device, keyBuffer.data(), value.data()); n != 0) {
        msg = "Cannot set the " + who + " '" + name + "' (Error code: " + std::to_string(n) + ").";
        return false;
    }
    return true;
}

}  // namespace

std::string Density::instrumentStandard(const std::string& popupText) {
    if (popupText == "Status A") return "ANSIA";
    if (popupText == "Status E  (DIN)") return "DIN";
    if (popupText == "Status I  (DIN NB, SPI)") return "SPI";
    return "ANSIT";  // "Status T", and the popup shows nothing else
}

bool Density::D_FILTERsetup(std::string& msg) {
    std::string wanted = "Black";
    if (densityFilterMode[0]->Value()) wanted = "Auto";
    else if (D_CMYKsel[0]->Value()) wanted = "Cyan";
    else if (D_CMYKsel[1]->Value()) wanted = "Magenta";
    else if (D_CMYKsel[2]->Value()) wanted = "Yellow";
    return alignOption("Colorimetric.DensityFilterMode", wanted, "Filter mode", msg);
}

bool Density::D_STDsetup(std::string& msg) {
    return alignOption("Colorimetric.DensityStandard", instrumentStandard(densitySelect->Text().toStdString()),
                       "Density standard", msg);
}

bool Density::D_WBASEsetup(std::string& msg) { return alignOption("Colorimetric.WhiteBase", "Absolute", "White base", msg); }
