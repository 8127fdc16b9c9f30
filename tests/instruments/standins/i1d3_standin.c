/* Stand-in of the X-Rite i1Display Pro SDK, backed by a simulated colorimeter
   that a test sets up through the SIM_ functions. Without a device the count
   of devices is 0. */
#include <stdlib.h>

#include "platform/vendor/vendor_abi.h"
#include "standin_common.h"

enum { ENTRY_SIZE = 800, NAME_OFFSET = 720, TECH_OFFSET = 752, MAX_CALS = 255 };

static const uint64_t kHandle = 0x1D30000000000007ULL;

static int initialised;
static int deviceCount;
static int open_;
static char version[64];
static char serial[64];
static char infoTexts[3][32]; /* the device information texts at bytes 0, 34 and 66 */
static uint8_t diffuser;
static unsigned char* entries[MAX_CALS];
static void* references[MAX_CALS];
static int calCount;
static int listAddressNull;
static void* activeCalibration;
static char supportPath[2048];
static double targetTime, integrationTime;
static uint32_t measurementMode;
static double xyz[3];

/* Settings that the device does not take (set is ignored), and read-back
   values that differ from what was set. */
static int stuckCalibration, stuckTarget, stuckIntegration, stuckMode;
static int overrideTarget, overrideIntegration;
static double targetReadback, integrationReadback;

EXPORT int32_t i1d3Initialize(void) {
    sim_logf("Initialize");
    int32_t s;
    if (sim_fault("Initialize", NULL, NULL, &s)) return s;
    initialised = 1;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3Initialize, i1d3Initialize);

EXPORT int32_t i1d3GetToolkitVersion(char* out) {
    sim_logf("GetToolkitVersion");
    snprintf(out, 128, "%s", version);
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetToolkitVersion, i1d3GetToolkitVersion);

EXPORT int32_t i1d3GetNumberOfDevices(void) {
    sim_logf("GetNumberOfDevices");
    return initialised ? deviceCount : 0;
}
SIM_CHECK_TYPE(VqI1d3GetNumberOfDevices, i1d3GetNumberOfDevices);

EXPORT int32_t i1d3GetDeviceHandle(int32_t number, uint64_t* device) {
    sim_logf("GetDeviceHandle %d", number);
    int32_t s;
    if (sim_fault("GetDeviceHandle", NULL, NULL, &s)) return s;
    if (number < 0 || number >= deviceCount) return -2;
    *device = kHandle;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetDeviceHandle, i1d3GetDeviceHandle);

EXPORT int32_t i1d3DeviceOpen(uint64_t device) {
    sim_logf("DeviceOpen");
    if (device != kHandle) return -3;
    int32_t s;
    if (sim_fault("DeviceOpen", NULL, NULL, &s)) return s;
    open_ = 1;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3DeviceOpen, i1d3DeviceOpen);

EXPORT int32_t i1d3DeviceClose(uint64_t device) {
    sim_logf("DeviceClose");
    if (device != kHandle) return -3;
    open_ = 0;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3DeviceClose, i1d3DeviceClose);

EXPORT int32_t i1d3Destroy(void) {
    sim_logf("Destroy");
    initialised = 0;
    open_ = 0;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3Destroy, i1d3Destroy);

static int ready(uint64_t device) { return device == kHandle && open_; }

EXPORT int32_t i1d3GetSerialNumber(uint64_t device, char* out) {
    sim_logf("GetSerialNumber");
    if (!ready(device)) return -3;
    int32_t s;
    if (sim_fault("GetSerialNumber", NULL, NULL, &s)) return s;
    snprintf(out, 128, "%s", serial);
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetSerialNumber, i1d3GetSerialNumber);

EXPORT int32_t i1d3GetDeviceInfo(uint64_t device, uint8_t* info) {
    sim_logf("GetDeviceInfo");
    if (!ready(device)) return -3;
    int32_t s;
    if (sim_fault("GetDeviceInfo", NULL, NULL, &s)) return s;
    static const int offsets[3] = {0, 34, 66};
    for (int i = 0; i < 3; ++i) snprintf((char*)info + offsets[i], 32, "%s", infoTexts[i]);
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetDeviceInfo, i1d3GetDeviceInfo);

EXPORT int32_t i1d3SetLEDControl(uint64_t device, int32_t mode, double first, double second, int32_t count) {
    sim_logf("SetLEDControl %d %g %g %d", mode, first, second, count);
    return ready(device) ? 0 : -3;
}
SIM_CHECK_TYPE(VqI1d3SetLEDControl, i1d3SetLEDControl);

EXPORT int32_t i1d3ReadDiffuserPosition(uint64_t device, uint8_t* position) {
    sim_logf("ReadDiffuserPosition");
    if (!ready(device)) return -3;
    int32_t s;
    if (sim_fault("ReadDiffuserPosition", NULL, NULL, &s)) return s;
    position[0] = diffuser;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3ReadDiffuserPosition, i1d3ReadDiffuserPosition);

EXPORT int32_t i1d3GetCalibrationList(uint64_t device, uint8_t* count, void** list) {
    sim_logf("GetCalibrationList");
    if (!ready(device)) return -3;
    *count = (uint8_t)calCount;
    *list = listAddressNull ? NULL : (void*)references;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetCalibrationList, i1d3GetCalibrationList);

EXPORT int32_t i1d3SetSupportFilePath(uint64_t device, const char* path) {
    sim_logf("SetSupportFilePath %s", path);
    if (!ready(device)) return -3;
    snprintf(supportPath, sizeof supportPath, "%s", path);
    return 0;
}
SIM_CHECK_TYPE(VqI1d3SetSupportFilePath, i1d3SetSupportFilePath);

EXPORT int32_t i1d3SetCalibration(uint64_t device, void* calibration) {
    sim_logf("SetCalibration");
    if (!ready(device)) return -3;
    if (!stuckCalibration) activeCalibration = calibration;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3SetCalibration, i1d3SetCalibration);

EXPORT int32_t i1d3GetCalibration(uint64_t device, void** calibration) {
    sim_logf("GetCalibration");
    if (!ready(device)) return -3;
    *calibration = activeCalibration;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetCalibration, i1d3GetCalibration);

EXPORT int32_t i1d3SetTargetLCDTime(uint64_t device, double time) {
    sim_logf("SetTargetLCDTime %g", time);
    if (!ready(device)) return -3;
    int32_t s;
    if (sim_fault("SetTargetLCDTime", NULL, NULL, &s)) return s;
    if (!stuckTarget) targetTime = time;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3SetTime, i1d3SetTargetLCDTime);

EXPORT int32_t i1d3GetTargetLCDTime(uint64_t device, double* time) {
    sim_logf("GetTargetLCDTime");
    if (!ready(device)) return -3;
    *time = overrideTarget ? targetReadback : targetTime;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetTime, i1d3GetTargetLCDTime);

EXPORT int32_t i1d3SetIntegrationTime(uint64_t device, double time) {
    sim_logf("SetIntegrationTime %g", time);
    if (!ready(device)) return -3;
    int32_t s;
    if (sim_fault("SetIntegrationTime", NULL, NULL, &s)) return s;
    if (!stuckIntegration) integrationTime = time;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3SetTime, i1d3SetIntegrationTime);

EXPORT int32_t i1d3GetIntegrationTime(uint64_t device, double* time) {
    sim_logf("GetIntegrationTime");
    if (!ready(device)) return -3;
    *time = overrideIntegration ? integrationReadback : integrationTime;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetTime, i1d3GetIntegrationTime);

EXPORT int32_t i1d3SetMeasurementMode(uint64_t device, int32_t mode) {
    sim_logf("SetMeasurementMode %d", mode);
    if (!ready(device)) return -3;
    if (!stuckMode) measurementMode = (uint32_t)mode;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3SetMeasurementMode, i1d3SetMeasurementMode);

EXPORT int32_t i1d3GetMeasurementMode(uint64_t device, uint32_t* mode) {
    sim_logf("GetMeasurementMode");
    if (!ready(device)) return -3;
    *mode = measurementMode;
    return 0;
}
SIM_CHECK_TYPE(VqI1d3GetMeasurementMode, i1d3GetMeasurementMode);

EXPORT int32_t i1d3MeasureXYZ(uint64_t device, double* out) {
    sim_logf("MeasureXYZ");
    if (!ready(device)) return -3;
    int32_t s;
    if (sim_fault("MeasureXYZ", NULL, NULL, &s)) return s;
    memcpy(out, xyz, sizeof xyz);
    return 0;
}
SIM_CHECK_TYPE(VqI1d3MeasureXYZ, i1d3MeasureXYZ);

EXPORT int32_t i1d3MeasureAmbient(uint64_t device, double* out) {
    sim_logf("MeasureAmbient");
    if (!ready(device)) return -3;
    int32_t s;
    if (sim_fault("MeasureAmbient", NULL, NULL, &s)) return s;
    memcpy(out, xyz, sizeof xyz);
    return 0;
}
SIM_CHECK_TYPE(VqI1d3MeasureAmbient, i1d3MeasureAmbient);

/* ---- Test control ---- */

EXPORT void SIM_Reset(void) {
    for (int i = 0; i < calCount; ++i) free(entries[i]);
    calCount = 0;
    initialised = 0;
    deviceCount = 0;
    open_ = 0;
    snprintf(version, sizeof version, "%s", "1.6.2.14");
    snprintf(serial, sizeof serial, "%s", "J0123456");
    memset(infoTexts, 0, sizeof infoTexts);
    diffuser = 0;
    listAddressNull = 0;
    activeCalibration = NULL;
    supportPath[0] = '\0';
    targetTime = integrationTime = 0;
    measurementMode = 99;
    stuckCalibration = stuckTarget = stuckIntegration = stuckMode = 0;
    overrideTarget = overrideIntegration = 0;
    memset(xyz, 0, sizeof xyz);
    sim_common_reset();
}

EXPORT void SIM_SetDeviceCount(int32_t n) { deviceCount = n; }
EXPORT void SIM_SetVersion(const char* text) { snprintf(version, sizeof version, "%s", text); }
EXPORT void SIM_SetSerial(const char* text) { snprintf(serial, sizeof serial, "%s", text); }
/* The three texts of the device information record (at most 31 bytes each). */
EXPORT void SIM_SetDeviceInfo(const char* first, const char* second, const char* third) {
    snprintf(infoTexts[0], sizeof infoTexts[0], "%s", first);
    snprintf(infoTexts[1], sizeof infoTexts[1], "%s", second);
    snprintf(infoTexts[2], sizeof infoTexts[2], "%s", third);
}
/* Sets the measurement mode as the device reports it. */
EXPORT void SIM_SetMeasurementMode(uint32_t mode) { measurementMode = mode; }
/* Makes calibration `index` the active one (-1: none). */
EXPORT void SIM_SetActiveCalibration(int32_t index) {
    activeCalibration = index >= 0 && index < calCount ? references[index] : NULL;
}
EXPORT void SIM_SetDiffuser(uint8_t position) { diffuser = position; }
EXPORT int32_t SIM_IsOpen(void) { return open_; }
EXPORT uint64_t SIM_Handle(void) { return kHandle; }

/* Adds a calibration entry with its name (at most 31 bytes are kept unless
   `overlong`, which fills the whole name field without a NUL) and its
   technology number. */
EXPORT void SIM_AddCalibration(const char* name, int16_t technology, int32_t overlong) {
    if (calCount >= MAX_CALS) return;
    unsigned char* e = calloc(1, ENTRY_SIZE);
    if (overlong)
        memset(e + NAME_OFFSET, 'X', TECH_OFFSET - NAME_OFFSET);
    else
        snprintf((char*)e + NAME_OFFSET, TECH_OFFSET - NAME_OFFSET, "%s", name);
    memcpy(e + TECH_OFFSET, &technology, sizeof technology);
    entries[calCount] = e;
    references[calCount] = e;
    ++calCount;
}

EXPORT void SIM_SetListAddressNull(int32_t on) { listAddressNull = on; }

/* Index of the active calibration in the list, -1 when none of them. */
EXPORT int32_t SIM_ActiveCalibration(void) {
    for (int i = 0; i < calCount; ++i)
        if (references[i] == activeCalibration) return i;
    return -1;
}

EXPORT void* SIM_CalibrationReference(int32_t index) {
    return index >= 0 && index < calCount ? references[index] : NULL;
}

EXPORT int32_t SIM_SupportPath(char* out, int32_t size) {
    snprintf(out, (size_t)size, "%s", supportPath);
    return (int32_t)strlen(supportPath);
}

EXPORT uint32_t SIM_MeasurementMode(void) { return measurementMode; }

/* "Calibration", "TargetLCDTime", "IntegrationTime" or "MeasurementMode":
   the device ignores that setting. */
EXPORT void SIM_SetStuck(const char* what) {
    if (strcmp(what, "Calibration") == 0) stuckCalibration = 1;
    if (strcmp(what, "TargetLCDTime") == 0) stuckTarget = 1;
    if (strcmp(what, "IntegrationTime") == 0) stuckIntegration = 1;
    if (strcmp(what, "MeasurementMode") == 0) stuckMode = 1;
}

/* The value that reading the target time or integration time gives back. */
EXPORT void SIM_SetReadback(const char* what, double value) {
    if (strcmp(what, "TargetLCDTime") == 0) {
        overrideTarget = 1;
        targetReadback = value;
    }
    if (strcmp(what, "IntegrationTime") == 0) {
        overrideIntegration = 1;
        integrationReadback = value;
    }
}

EXPORT void SIM_SetXYZ(const double* value) { memcpy(xyz, value, sizeof xyz); }
