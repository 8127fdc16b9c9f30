// The name under which reports and exports name the connected instrument:
// the model and its calibration standard for the spectrophotometers, else
// the instrument chosen in the launcher's list. Shared by the tools' reports.
#pragma once
#include <string>

namespace Instruments {

// deviceName: InstrumentNameInternal; chosen: PrefInstrument.
std::string displayName(const std::string& deviceName, const std::string& chosen);

}  // namespace Instruments
