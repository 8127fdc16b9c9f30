#include "platform/vendor/sdk.h"

#include <string>

namespace Vendor {
namespace I1 {
namespace {

template <class Fn, class... A>
auto call(I1Family f, const char* op, A... args) {
    const std::string name = std::string(f == I1Family::Pro ? "I1_" : "I1PRO3_") + op;
    return bind<Fn>(sdkOf(f), name.c_str())(args...);
}

}  // namespace

Sdk sdkOf(I1Family family) { return family == I1Family::Pro ? Sdk::I1Pro : Sdk::I1Pro3; }

int32_t GetDevices(I1Family f, void* listBuffer, int32_t* count) {
    return call<VqI1GetDevices>(f, "GetDevices", listBuffer, count);
}
int32_t OpenDevice(I1Family f, uint64_t device) { return call<VqI1OpenDevice>(f, "OpenDevice", device); }
int32_t CloseDevice(I1Family f, uint64_t device) { return call<VqI1CloseDevice>(f, "CloseDevice", device); }
int32_t GetOption(I1Family f, uint64_t device, const char* key, char* value, uint32_t* size) {
    return call<VqI1GetOption>(f, "GetOption", device, key, value, size);
}
int32_t SetOption(I1Family f, uint64_t device, const char* key, const char* value) {
    return call<VqI1SetOption>(f, "SetOption", device, key, value);
}
int32_t SetGlobalOption(I1Family f, const char* key, const char* value) {
    return call<VqI1SetGlobalOption>(f, "SetGlobalOption", key, value);
}
int32_t Calibrate(I1Family f, uint64_t device) { return call<VqI1Calibrate>(f, "Calibrate", device); }
int32_t TriggerMeasurement(I1Family f, uint64_t device) {
    return call<VqI1TriggerMeasurement>(f, "TriggerMeasurement", device);
}
int32_t GetSpectrum(I1Family f, uint64_t device, float* spectrum36, int32_t index) {
    return call<VqI1GetSpectrum>(f, "GetSpectrum", device, spectrum36, index);
}
int32_t GetTriStimulus(I1Family f, uint64_t device, float* xyz3, int32_t index) {
    return call<VqI1GetTriStimulus>(f, "GetTriStimulus", device, xyz3, index);
}
int32_t GetButtonStatusD(I1Family f, uint64_t device) {
    return call<VqI1GetButtonStatusD>(f, "GetButtonStatusD", device);
}

}  // namespace I1

namespace I1d3 {
namespace {

template <class Fn>
Fn* fn(const char* name) {
    return bind<Fn>(Sdk::I1d3, name);
}

}  // namespace

int32_t Initialize() { return fn<VqI1d3Initialize>("i1d3Initialize")(); }
int32_t GetToolkitVersion(char* version128) { return fn<VqI1d3GetToolkitVersion>("i1d3GetToolkitVersion")(version128); }
int32_t GetNumberOfDevices() { return fn<VqI1d3GetNumberOfDevices>("i1d3GetNumberOfDevices")(); }
int32_t GetDeviceHandle(int32_t deviceNumber, uint64_t* device) {
    return fn<VqI1d3GetDeviceHandle>("i1d3GetDeviceHandle")(deviceNumber, device);
}
int32_t DeviceOpen(uint64_t device) { return fn<VqI1d3DeviceOpen>("i1d3DeviceOpen")(device); }
int32_t DeviceClose(uint64_t device) { return fn<VqI1d3DeviceClose>("i1d3DeviceClose")(device); }
int32_t Destroy() { return fn<VqI1d3Destroy>("i1d3Destroy")(); }
int32_t GetSerialNumber(uint64_t device, char* serial128) {
    return fn<VqI1d3GetSerialNumber>("i1d3GetSerialNumber")(device, serial128);
}
int32_t GetDeviceInfo(uint64_t device, uint8_t* info128) {
    return fn<VqI1d3GetDeviceInfo>("i1d3GetDeviceInfo")(device, info128);
}
int32_t SetLEDControl(uint64_t device, int32_t mode, double first, double second, int32_t count) {
    return fn<VqI1d3SetLEDControl>("i1d3SetLEDControl")(device, mode, first, second, count);
}
int32_t ReadDiffuserPosition(uint64_t device, uint8_t* position8) {
    return fn<VqI1d3ReadDiffuserPosition>("i1d3ReadDiffuserPosition")(device, position8);
}
int32_t GetCalibrationList(uint64_t device, uint8_t* count, void** list) {
    return fn<VqI1d3GetCalibrationList>("i1d3GetCalibrationList")(device, count, list);
}
int32_t SetSupportFilePath(uint64_t device, const char* path) {
    return fn<VqI1d3SetSupportFilePath>("i1d3SetSupportFilePath")(device, path);
}
int32_t SetCalibration(uint64_t device, void* calibration) {
    return fn<VqI1d3SetCalibration>("i1d3SetCalibration")(device, calibration);
}
int32_t GetCalibration(uint64_t device, void** calibration) {
    return fn<VqI1d3GetCalibration>("i1d3GetCalibration")(device, calibration);
}
int32_t SetTargetLCDTime(uint64_t device, double time) { return fn<VqI1d3SetTime>("i1d3SetTargetLCDTime")(device, time); }
int32_t GetTargetLCDTime(uint64_t device, double* time) { return fn<VqI1d3GetTime>("i1d3GetTargetLCDTime")(device, time); }
int32_t SetIntegrationTime(uint64_t device, double time) {
    return fn<VqI1d3SetTime>("i1d3SetIntegrationTime")(device, time);
}
int32_t GetIntegrationTime(uint64_t device, double* time) {
    return fn<VqI1d3GetTime>("i1d3GetIntegrationTime")(device, time);
}
int32_t SetMeasurementMode(uint64_t device, int32_t mode) {
    return fn<VqI1d3SetMeasurementMode>("i1d3SetMeasurementMode")(device, mode);
}
int32_t GetMeasurementMode(uint64_t device, uint32_t* mode) {
    return fn<VqI1d3GetMeasurementMode>("i1d3GetMeasurementMode")(device, mode);
}
int32_t MeasureXYZ(uint64_t device, double* xyz3) { return fn<VqI1d3MeasureXYZ>("i1d3MeasureXYZ")(device, xyz3); }
int32_t MeasureAmbient(uint64_t device, double* xyz3) {
    return fn<VqI1d3MeasureAmbient>("i1d3MeasureAmbient")(device, xyz3);
}

}  // namespace I1d3

namespace Dc {
namespace {

template <class Fn, class... A>
auto call(SpyderModel m, const char* op, A... args) {
    const std::string name = std::string(m == SpyderModel::Spyder5 ? "DC_" : "DCX_") + op;
    return bind<Fn>(sdkOf(m), name.c_str())(args...);
}

}  // namespace

Sdk sdkOf(SpyderModel model) { return model == SpyderModel::Spyder5 ? Sdk::Spyder5 : Sdk::SpyderX; }

uint8_t Startup(SpyderModel m, uint8_t* block12, int32_t options) {
    return call<VqDcStartup>(m, "Startup", block12, options);
}
int64_t GetDetailedError(SpyderModel m, int64_t* origin) {
    return call<VqDcGetDetailedError>(m, "GetDetailedError", origin);
}
uint8_t UseCalibration(SpyderModel m, int32_t index) { return call<VqDcUseCalibration>(m, "UseCalibration", index); }
uint8_t GetXYZ(SpyderModel m, uint16_t precision, int64_t* x, int64_t* y, int64_t* z) {
    if (m == SpyderModel::Spyder5) return call<VqDcGetXYZ>(m, "GetXYZ", precision, x, y, z);
    return call<VqDcxGetXYZ>(m, "GetXYZ", x, y, z);
}
void Shutdown(SpyderModel m) { call<VqDcShutdown>(m, "Shutdown"); }

}  // namespace Dc
}  // namespace Vendor
