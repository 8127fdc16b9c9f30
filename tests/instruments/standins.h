// Test support: the vendor SDK stand-ins, bound by name through the
// program's own binder, a fixture that resets them and the instrument
// globals, and recorders for messages, beeps and the process table.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "platform/vendor/process_list.h"
#include "state/GlobalVariables.h"
#include "support/hook_scope.h"
#include "support/temp_files.h"

namespace sim {

using Vendor::Sdk;

// A control function of a stand-in, bound by name like any SDK function.
template <class Fn>
Fn* fn(Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}

inline void reset(Sdk sdk) { fn<void()>(sdk, "SIM_Reset")(); }

inline std::string log(Sdk sdk) {
    const int32_t n = fn<int32_t(char*, int32_t)>(sdk, "SIM_Log")(nullptr, 0);
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    fn<int32_t(char*, int32_t)>(sdk, "SIM_Log")(out.data(), n + 1);
    out.resize(static_cast<std::size_t>(n));
    return out;
}
inline void clearLog(Sdk sdk) { fn<void()>(sdk, "SIM_ClearLog")(); }
inline int count(Sdk sdk, const char* prefix) { return fn<int32_t(const char*)>(sdk, "SIM_Count")(prefix); }
// A function (name without prefix) answers with `status` for a key ("" any,
// "K", "K=V"), `times` more calls (-1 every call).
inline void fault(Sdk sdk, const char* function, const char* key, int32_t status, int32_t times = -1) {
    fn<void(const char*, const char*, int32_t, int32_t)>(sdk, "SIM_SetFault")(function, key, status, times);
}

// The i1Pro and i1Pro 3 stand-ins.
inline int addDevice(Sdk sdk, const char* type) { return fn<int32_t(const char*)>(sdk, "SIM_AddDevice")(type); }
inline void setOption(Sdk sdk, int device, const char* key, const char* value) {
    fn<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(device, key, value);
}
inline void removeOption(Sdk sdk, int device, const char* key) {
    fn<void(int32_t, const char*)>(sdk, "SIM_RemoveOption")(device, key);
}
inline std::string option(Sdk sdk, int device, const char* key) {
    char out[256] = {};
    fn<int32_t(int32_t, const char*, char*, int32_t)>(sdk, "SIM_GetOption")(device, key, out, sizeof out);
    return out;
}
inline bool isOpen(Sdk sdk, int device) { return fn<int32_t(int32_t)>(sdk, "SIM_IsOpen")(device) != 0; }
inline uint64_t handle(Sdk sdk, int device) { return fn<uint64_t(int32_t)>(sdk, "SIM_Handle")(device); }
inline void pressButton(Sdk sdk, int device, int times = 1) {
    fn<void(int32_t, int32_t)>(sdk, "SIM_PressButton")(device, times);
}

// Lines of a log that begin with prefix, in order.
inline std::vector<std::string> lines(const std::string& log, const std::string& prefix = "") {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < log.size()) {
        const auto nl = log.find('\n', pos);
        const std::string line = log.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return out;
}

}  // namespace sim

// Resets the stand-ins and every instrument global, installs a message
// recorder and a beep recorder, and points the process table and the
// application folder at empty temporary folders.
class InstrumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace GV = GlobalVariables;
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (auto s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3, Vendor::Sdk::I1d3, Vendor::Sdk::Spyder5,
                       Vendor::Sdk::SpyderX})
            sim::reset(s);
        GV::InstrumentNameInternal.clear();
        GV::InstrumentType.clear();
        GV::Instrument_SN.clear();
        GV::Instrument_UVfilter.clear();
        GV::InstrumentCalRequired = true;
        GV::i1_measureMode = 0;
        GV::i1Pro2_Handle = GV::i1Pro3_Handle = GV::i1D3_Handle = 0;
        GV::Prefi1Pro2_Adaptive.clear();
        GV::Prefi1Pro3_Adaptive.clear();
        GV::Prefi1D3_CalSource.clear();
        GV::Prefi1D3_DisplayType.clear();
        GV::PrefSpyder5_CalSource = 0;
        GV::PrefSpyderX_CalSource = 0;
        GV::Spyder5_DV = GV::Spyder5_HV = GV::Spyder5_SN = "";
        GV::SpyderX_DV = GV::SpyderX_HV = GV::SpyderX_SN = "";
        GV::PrefInstrument.clear();
        GV::WP_CalReturnCode2 = 0;
        GV::CalWPsuccess = false;
        GV::WhitePointCalDisplay = 0;
        GV::space1mode = GV::space2mode = 0;

        tempDir_ = std::make_unique<TestSupport::TempDir>();
        temp_ = tempDir_->path();
        std::filesystem::create_directories(temp_ / "proc");
        std::filesystem::create_directories(temp_ / "app");
        Vendor::Processes::setRoot(temp_ / "proc");
        Instruments::setApplicationFolder(temp_ / "app");
        Instruments::setWhitePointWindows({}, {});
        Instruments::setMonotonicClock({});
        beep_.emplace(Feedback::setBeepHook, [this] { beeps.push_back(messages.requests().size()); });
    }

    void TearDown() override {
        beep_.reset();
        Vendor::Processes::setRoot({});
        Instruments::setApplicationFolder({});
        tempDir_.reset();
    }

    // A fake process table entry with the given command line.
    void fakeProcess(long pid, const std::string& commandLine, unsigned long long start = 1000) {
        const auto dir = temp_ / "proc" / std::to_string(pid);
        std::filesystem::create_directories(dir);
        std::string cmd = commandLine;
        for (auto& c : cmd)
            if (c == ' ') c = '\0';
        TestSupport::writeFile(dir / "cmdline", cmd + '\0');
        TestSupport::writeFile(dir / "stat", std::to_string(pid) + " (x) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 " +
                                                 std::to_string(start) + " 0 0\n");
    }

    std::unique_ptr<TestSupport::TempDir> tempDir_;
    std::filesystem::path temp_;
    Messages::Recorder messages;
    std::vector<std::size_t> beeps;  // for each beep: the number of message requests before it
    std::optional<TestSupport::HookScope<std::function<void()>>> beep_;
};
