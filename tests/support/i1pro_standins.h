// The i1Pro-family vendor SDK stand-ins as the tool tests drive them: bound
// from the build's stand-in folder and reset, a device connected as the
// launcher connects it (with a recent calibration), the reading it returns
// next, faults of its functions and the count of its logged calls.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "instruments/drivers.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"

namespace StandIns {

template <class Fn>
Fn* sim(Vendor::Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}

// Binds the stand-ins, resets both SDKs and the instrument state.
inline void reset() {
    using namespace GlobalVariables;
    InstrumentNameInternal.clear();
    Instrument_UVfilter.clear();
    Vendor::setFolder(VELQUOR_STANDIN_DIR);
    for (Vendor::Sdk s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
    i1Pro2_Handle = i1Pro3_Handle = 0;
    InstrumentCalRequired = false;
}

inline void release() {
    GlobalVariables::InstrumentNameInternal.clear();
    Vendor::setFolder({});
}

// Adds a device of `type` ("i1Pro": an i1Pro 2, "i1Pro3(SA)", "i1Pro3(LA)")
// whose calibration is recent and connects it as the launcher does.
inline Vendor::Sdk connect(const char* type, bool pro3) {
    const Vendor::Sdk sdk = pro3 ? Vendor::Sdk::I1Pro3 : Vendor::Sdk::I1Pro;
    sim<int32_t(const char*)>(sdk, "SIM_AddDevice")(type);
    sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "TimeSinceLastCalibration", "10");
    GlobalVariables::PrefInstrument = pro3 ? "i1Pro 3" : "i1Pro / i1Pro 2 (XRGA)";
    std::string msg;
    EXPECT_TRUE(pro3 ? GlobalVariables::i1Pro3_checkDevice(msg) : GlobalVariables::i1Pro2_checkDevice(msg)) << msg;
    GlobalVariables::InstrumentCalRequired = false;
    return sdk;
}

inline void setSpectrum(Vendor::Sdk sdk, const std::array<float, 36>& s) {
    sim<void(int32_t, const float*)>(sdk, "SIM_SetSpectrum")(0, s.data());
}
inline void setSpectrum(Vendor::Sdk sdk, float value) {
    std::array<float, 36> s;
    s.fill(value);
    setSpectrum(sdk, s);
}
inline void setTriStimulus(Vendor::Sdk sdk, std::array<float, 3> xyz) {
    sim<void(int32_t, const float*)>(sdk, "SIM_SetTriStimulus")(0, xyz.data());
}
// Function `function` (with the option key or "key=value" when given)
// returns `status`, `times` times or (-1) always.
inline void fault(Vendor::Sdk sdk, const char* function, const char* key, int32_t status, int32_t times = -1) {
    sim<void(const char*, const char*, int32_t, int32_t)>(sdk, "SIM_SetFault")(function, key, status, times);
}
// Logged calls whose line begins with prefix.
inline int count(Vendor::Sdk sdk, const char* prefix) { return sim<int32_t(const char*)>(sdk, "SIM_Count")(prefix); }
// The logged calls whose line begins with prefix, in their order.
inline std::vector<std::string> loggedCalls(Vendor::Sdk sdk, const std::string& prefix) {
    const int n = sim<int32_t(char*, int32_t)>(sdk, "SIM_Log")(nullptr, 0);
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    sim<int32_t(char*, int32_t)>(sdk, "SIM_Log")(out.data(), n + 1);
    out.resize(static_cast<std::size_t>(n));
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < out.size();) {
        const auto nl = out.find('\n', pos);
        const std::string line = out.substr(pos, nl - pos);
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return lines;
}

}  // namespace StandIns
