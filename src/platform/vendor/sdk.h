// Typed calls into the vendor instrument SDKs. Each call binds its function
// by name at that moment (binder.h) and raises Vendor::BindError when the
// library or the function cannot be found.
#pragma once
#include <cstdint>

#include "platform/vendor/binder.h"
#include "platform/vendor/vendor_abi.h"

namespace Vendor {

// The two X-Rite spectrophotometer SDKs: the i1Pro SDK (functions "I1_...")
// for the i1Pro and i1Pro 2, the i1Pro 3 SDK ("I1PRO3_...") for the i1Pro 3.
enum class I1Family { Pro, Pro3 };

namespace I1 {
Sdk sdkOf(I1Family family);
int32_t GetDevices(I1Family f, void* listBuffer, int32_t* count);
int32_t OpenDevice(I1Family f, uint64_t device);
int32_t CloseDevice(I1Family f, uint64_t device);
int32_t GetOption(I1Family f, uint64_t device, const char* key, char* value, uint32_t* size);
int32_t SetOption(I1Family f, uint64_t device, const char* key, const char* value);
int32_t SetGlobalOption(I1Family f, const char* key, const char* value);
int32_t Calibrate(I1Family f, uint64_t device);
int32_t TriggerMeasurement(I1Family f, uint64_t device);
int32_t GetSpectrum(I1Family f, uint64_t device, float* spectrum36, int32_t index);
int32_t GetTriStimulus(I1Family f, uint64_t device, float* xyz3, int32_t index);
int32_t GetButtonStatusD(I1Family f, uint64_t device);
}  // namespace I1

// The X-Rite i1Display Pro SDK.
namespace I1d3 {
int32_t Initialize();
int32_t GetToolkitVersion(char* version128);
int32_t GetNumberOfDevices();
int32_t GetDeviceHandle(int32_t deviceNumber, uint64_t* device);
int32_t DeviceOpen(uint64_t device);
int32_t DeviceClose(uint64_t device);
int32_t Destroy();
int32_t GetSerialNumber(uint64_t device, char* serial128);
int32_t GetDeviceInfo(uint64_t device, uint8_t* info128);
int32_t SetLEDControl(uint64_t device, int32_t mode, double first, double second, int32_t count);
int32_t ReadDiffuserPosition(uint64_t device, uint8_t* position8);
int32_t GetCalibrationList(uint64_t device, uint8_t* count, void** list);
int32_t SetSupportFilePath(uint64_t device, const char* path);
int32_t SetCalibration(uint64_t device, void* calibration);
int32_t GetCalibration(uint64_t device, void** calibration);
int32_t SetTargetLCDTime(uint64_t device, double time);
int32_t GetTargetLCDTime(uint64_t device, double* time);
int32_t SetIntegrationTime(uint64_t device, double time);
int32_t GetIntegrationTime(uint64_t device, double* time);
int32_t SetMeasurementMode(uint64_t device, int32_t mode);
int32_t GetMeasurementMode(uint64_t device, uint32_t* mode);
int32_t MeasureXYZ(uint64_t device, double* xyz3);
int32_t MeasureAmbient(uint64_t device, double* xyz3);
}  // namespace I1d3

// The Datacolor SDKs: Spyder5 ("DC_...") and SpyderX ("DCX_...").
enum class SpyderModel { Spyder5, SpyderX };

namespace Dc {
Sdk sdkOf(SpyderModel model);
uint8_t Startup(SpyderModel m, uint8_t* block12, int32_t options);
int64_t GetDetailedError(SpyderModel m, int64_t* origin);
uint8_t UseCalibration(SpyderModel m, int32_t index);
// X, Y and Z in thousandths; the precision goes to the Spyder5 only.
uint8_t GetXYZ(SpyderModel m, uint16_t precision, int64_t* x, int64_t* y, int64_t* z);
void Shutdown(SpyderModel m);
}  // namespace Dc

}  // namespace Vendor
