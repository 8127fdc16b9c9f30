/* The vendor instrument SDK functions as the program calls them: argument
   and result types of each function, by SDK. The program binds every one by
   name at run time (binder.h); the test stand-ins define the same functions.
   C-compatible, so a stand-in written in C can check its definitions. */
#ifndef VELQUOR_VENDOR_ABI_H
#define VELQUOR_VENDOR_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* X-Rite i1Pro SDK (names I1_...) and i1Pro 3 SDK (names I1PRO3_...): the
   same operations with the same arguments. Every one returns a status, 0 for
   success; a device is a 64-bit handle passed by value. */
typedef int32_t VqI1GetDevices(void* listBuffer, int32_t* count); /* listBuffer: 256 bytes; its first 8 receive the address of the handle array */
typedef int32_t VqI1OpenDevice(uint64_t device);
typedef int32_t VqI1CloseDevice(uint64_t device);
typedef int32_t VqI1GetOption(uint64_t device, const char* key, char* value, uint32_t* size);
typedef int32_t VqI1SetOption(uint64_t device, const char* key, const char* value);
typedef int32_t VqI1SetGlobalOption(const char* key, const char* value);
typedef int32_t VqI1Calibrate(uint64_t device);
typedef int32_t VqI1TriggerMeasurement(uint64_t device);
typedef int32_t VqI1GetSpectrum(uint64_t device, float* spectrum36, int32_t index);
typedef int32_t VqI1GetTriStimulus(uint64_t device, float* xyz3, int32_t index);
/* 1000: the button was pressed, 1001: it was not, any other value: an error. */
typedef int32_t VqI1GetButtonStatusD(uint64_t device);

/* X-Rite i1Display Pro SDK (names i1d3...). */
typedef int32_t VqI1d3Initialize(void);
typedef int32_t VqI1d3GetToolkitVersion(char* version128);
typedef int32_t VqI1d3GetNumberOfDevices(void);
typedef int32_t VqI1d3GetDeviceHandle(int32_t deviceNumber, uint64_t* device);
typedef int32_t VqI1d3DeviceOpen(uint64_t device);
typedef int32_t VqI1d3DeviceClose(uint64_t device);
typedef int32_t VqI1d3Destroy(void);
typedef int32_t VqI1d3GetSerialNumber(uint64_t device, char* serial128);
/* info128: the device information record; zero-terminated texts start at bytes 0, 34 and 66. */
typedef int32_t VqI1d3GetDeviceInfo(uint64_t device, uint8_t* info128);
typedef int32_t VqI1d3SetLEDControl(uint64_t device, int32_t mode, double first, double second, int32_t count);
typedef int32_t VqI1d3ReadDiffuserPosition(uint64_t device, uint8_t* position8);
/* count: one byte; list: receives the address of an array of count calibration
   references (entry addresses: name at byte 720, int16 technology at byte 752). */
typedef int32_t VqI1d3GetCalibrationList(uint64_t device, uint8_t* count, void** list);
typedef int32_t VqI1d3SetSupportFilePath(uint64_t device, const char* path);
typedef int32_t VqI1d3SetCalibration(uint64_t device, void* calibration);
typedef int32_t VqI1d3GetCalibration(uint64_t device, void** calibration);
typedef int32_t VqI1d3SetTime(uint64_t device, double time);
typedef int32_t VqI1d3GetTime(uint64_t device, double* time);
typedef int32_t VqI1d3SetMeasurementMode(uint64_t device, int32_t mode);
typedef int32_t VqI1d3GetMeasurementMode(uint64_t device, uint32_t* mode);
typedef int32_t VqI1d3MeasureXYZ(uint64_t device, double* xyz3);
typedef int32_t VqI1d3MeasureAmbient(uint64_t device, double* xyz3);

/* Datacolor Spyder5 SDK (names DC_...) and SpyderX SDK (names DCX_...).
   The byte results are 1 for success. */
typedef uint8_t VqDcStartup(uint8_t* block12, int32_t options);
typedef int64_t VqDcGetDetailedError(int64_t* origin);
typedef uint8_t VqDcUseCalibration(int32_t index);
/* One reading: X, Y and Z in thousandths. The Spyder5 takes a precision
   first (DC_GetXYZ); the SpyderX takes none (DCX_GetXYZ). */
typedef uint8_t VqDcGetXYZ(uint16_t precision, int64_t* x, int64_t* y, int64_t* z);
typedef uint8_t VqDcxGetXYZ(int64_t* x, int64_t* y, int64_t* z);
typedef void VqDcShutdown(void);

#ifdef __cplusplus
}
#endif

#endif
