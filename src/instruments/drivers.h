// The instrument drivers of the global module: finding, opening, setting up
// and calibrating the i1Pro family, the i1Display Pro and the Spyders through
// their vendor libraries, the instrument-not-connected dialog and the
// stopping of the vendor utilities. Functions that take a message text leave
// the user text in it; the caller shows it.
//
// A vendor library or function that cannot be bound is reported as the
// instrument not answering, by each function in its own way (see the .cpp
// files); no Vendor::BindError leaves these functions.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "state/types.h"

namespace GlobalVariables {

// i1Pro and i1Pro 2 (i1Pro SDK); i1Pro 3 and i1Pro 3 Plus (i1Pro 3 SDK).
bool i1Pro2_checkDevice(std::string& msg);
bool i1Pro3_checkDevice(std::string& msg);
bool i1Pro2_setDevice(const std::string& mode, const std::string& condition, const std::string& illuminant,
                      const std::string& observer, std::string& msg);
bool i1Pro3_setDevice(const std::string& mode, const std::string& condition, const std::string& illuminant,
                      const std::string& observer, std::string& msg);
// True when a calibration is due or cannot be judged.
bool I1Pro2_CalStatus(Integer& seconds, Integer& count);
bool I1Pro3_CalStatus(Integer& seconds, Integer& count);
bool i1Pro2_Cal(bool showPrompts);
bool i1Pro3_Cal(bool needPolarizer);

// Marks the instrument disconnected and offers to connect it again.
void InstrumentNotConnected();

// i1Display Pro.
bool i1D3_checkDevice(std::string& msg);
bool i1D3_checkDiffuser(const std::string& wanted);  // "ON" or "OFF"
// The library's calibrations: a name each and a copy of the 8-byte references.
void i1D3_getCalsStrings(std::vector<std::string>& names, std::vector<std::uint8_t>& references);
void i1D3_getTechStrings(std::vector<std::string>& names);
bool i1D3_setDevice(std::string& msg);

// Spyder5 and SpyderX.
bool Spyder5_checkDevice(std::string& msg);
bool SpyderX_checkDevice(std::string& msg);

// Stopping the vendor utilities that hold an instrument.
void i1ProfilerTray_Stop();
void SpyderUtility_Stop(const std::string& device);  // "Spyder5" or "SpyderX"

}  // namespace GlobalVariables

namespace Instruments {

// The application folder (the executable's folder), which holds the
// "i1d3 Support Files" folder; tests may point it elsewhere (empty: default).
std::filesystem::path applicationFolder();
void setApplicationFolder(const std::filesystem::path& folder);

// The two white-point windows of an emission calibration, installed by the
// subsystems that own them; each is shown modally through the message
// service under the name "WhitePointLocation" or "WhiteCalPatch".
void setWhitePointWindows(std::function<void()> location, std::function<void()> patch);
// Shows the location window, then the white-patch window unless the white
// was measured on another display (WhitePointCalDisplay 2).
void showWhitePointWindows();

// The Instrument menu's lamp restore of an i1Pro or i1Pro 2; always False.
bool InstrumentLampRestore();
// Whether the lamp-restore menu item is enabled for the connected instrument.
bool lampRestoreAvailable();
// The monotonic clock that times the lamp restore (tests replace it; empty: steady_clock).
void setMonotonicClock(std::function<std::chrono::steady_clock::time_point()> clock);

}  // namespace Instruments
