#include "instruments/instrument_display_name.h"

namespace Instruments {

std::string displayName(const std::string& deviceName, const std::string& chosen) {
    if (deviceName == "i1Pro3(SA)" || deviceName == "i1Pro3(SA)NoAmb") return "i1Pro 3 (XRGA)";
    if (deviceName == "i1Pro3(LA)" || deviceName == "i1Pro3(LA)NoAmb") return "i1Pro 3 Plus (XRGA)";
    if (deviceName == "i1Pro2" || deviceName == "i1Pro2NoAmb") return "i1Pro 2 (XRGA)";
    if (deviceName == "i1Pro" || deviceName == "i1ProNoAmb") return "i1Pro (XRGA)";
    return chosen;
}

}  // namespace Instruments
