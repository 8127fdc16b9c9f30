/* Stand-in of the X-Rite i1Pro SDK (STANDIN_PREFIX I1_) and i1Pro 3 SDK
   (I1PRO3_, with STANDIN_I1PRO3), backed by simulated devices that a test
   sets up through the SIM_ functions. Without a device the listing reports
   that no instrument is connected (status 12). */
#include <stdlib.h>

#include "platform/vendor/vendor_abi.h"
#include "standin_common.h"

#define FN(name) SIM_CAT(STANDIN_PREFIX, name)

enum { MAX_DEVICES = 4, MAX_OPTIONS = 48 };

typedef struct {
    char key[64];
    char value[256];
} Option;

typedef struct {
    uint64_t handle;
    int open;
    Option options[MAX_OPTIONS];
    int optionCount;
    int presses;
    float spectrum[36];
    float xyz[3];
} Device;

static Device devices[MAX_DEVICES];
static int deviceCount;
static uint64_t handleArray[MAX_DEVICES];
static int32_t emptyListStatus = 12;

static Device* deviceOf(uint64_t handle) {
    for (int i = 0; i < deviceCount; ++i)
        if (devices[i].handle == handle) return &devices[i];
    return NULL;
}

static Option* findOption(Device* d, const char* key) {
    for (int i = 0; i < d->optionCount; ++i)
        if (strcmp(d->options[i].key, key) == 0) return &d->options[i];
    return NULL;
}

static void putOption(Device* d, const char* key, const char* value) {
    Option* o = findOption(d, key);
    if (!o) {
        if (d->optionCount >= MAX_OPTIONS) return;
        o = &d->options[d->optionCount++];
        snprintf(o->key, sizeof o->key, "%s", key);
    }
    snprintf(o->value, sizeof o->value, "%s", value ? value : "");
}

static const char* optionText(Device* d, const char* key) {
    Option* o = findOption(d, key);
    return o ? o->value : "";
}

/* ---- The SDK ---- */

EXPORT int32_t FN(GetDevices)(void* listBuffer, int32_t* count) {
    sim_logf("GetDevices");
    int32_t s;
    if (sim_fault("GetDevices", NULL, NULL, &s)) return s;
    if (deviceCount == 0) {
        if (count) *count = 0;
        return emptyListStatus;
    }
    for (int i = 0; i < deviceCount; ++i) handleArray[i] = devices[i].handle;
    void* address = handleArray;
    memcpy(listBuffer, &address, sizeof address);
    *count = deviceCount;
    return 0;
}
SIM_CHECK_TYPE(VqI1GetDevices, FN(GetDevices));

EXPORT int32_t FN(OpenDevice)(uint64_t handle) {
    Device* d = deviceOf(handle);
    sim_logf("OpenDevice %d", d ? (int)(d - devices) : -1);
    if (!d) return 1;
    int32_t s;
    if (sim_fault("OpenDevice", NULL, NULL, &s)) return s;
    d->open = 1;
    return 0;
}
SIM_CHECK_TYPE(VqI1OpenDevice, FN(OpenDevice));

EXPORT int32_t FN(CloseDevice)(uint64_t handle) {
    Device* d = deviceOf(handle);
    sim_logf("CloseDevice %d", d ? (int)(d - devices) : -1);
    if (!d) return 1;
    d->open = 0;
    return 0;
}
SIM_CHECK_TYPE(VqI1CloseDevice, FN(CloseDevice));

EXPORT int32_t FN(GetOption)(uint64_t handle, const char* key, char* value, uint32_t* size) {
    sim_logf("GetOption %s", key);
    Device* d = deviceOf(handle);
    if (!d || !d->open) return 1; /* the buffer is left as it was */
    int32_t s;
    if (sim_fault("GetOption", key, NULL, &s)) return s;
    Option* o = findOption(d, key);
    if (!o) return 9;
    if (!size || *size == 0) return 10;
    snprintf(value, *size, "%s", o->value);
    return 0;
}
SIM_CHECK_TYPE(VqI1GetOption, FN(GetOption));

EXPORT int32_t FN(SetOption)(uint64_t handle, const char* key, const char* value) {
    sim_logf("SetOption %s=%s", key, value);
    Device* d = deviceOf(handle);
    if (!d || !d->open) return 1;
    int32_t s;
    if (sim_fault("SetOption", key, value, &s)) return s;
    putOption(d, key, value);
    return 0;
}
SIM_CHECK_TYPE(VqI1SetOption, FN(SetOption));

EXPORT int32_t FN(SetGlobalOption)(const char* key, const char* value) {
    sim_logf("SetGlobalOption %s=%s", key, value);
    if (strcmp(key, "Reset") == 0 && strcmp(value, "All") == 0)
        for (int i = 0; i < deviceCount; ++i) devices[i].open = 0;
    return 0;
}
SIM_CHECK_TYPE(VqI1SetGlobalOption, FN(SetGlobalOption));

EXPORT int32_t FN(Calibrate)(uint64_t handle) {
    Device* d = deviceOf(handle);
    const char* mode = d ? optionText(d, "MeasurementMode") : "";
    sim_logf("Calibrate %s", mode);
    if (!d || !d->open) return 1;
    int32_t s;
    if (sim_fault("Calibrate", mode, NULL, &s)) return s;
    putOption(d, "TimeSinceLastCalibration", "0");
    putOption(d, "MeasureCount", "0");
    return 0;
}
SIM_CHECK_TYPE(VqI1Calibrate, FN(Calibrate));

EXPORT int32_t FN(TriggerMeasurement)(uint64_t handle) {
    sim_logf("TriggerMeasurement");
    Device* d = deviceOf(handle);
    if (!d || !d->open) return 1;
    int32_t s;
    if (sim_fault("TriggerMeasurement", NULL, NULL, &s)) return s;
    char text[32];
    snprintf(text, sizeof text, "%ld", atol(optionText(d, "MeasureCount")) + 1);
    putOption(d, "MeasureCount", text);
    return 0;
}
SIM_CHECK_TYPE(VqI1TriggerMeasurement, FN(TriggerMeasurement));

EXPORT int32_t FN(GetSpectrum)(uint64_t handle, float* spectrum36, int32_t index) {
    sim_logf("GetSpectrum %d", index);
    Device* d = deviceOf(handle);
    if (!d || !d->open) return 1;
    int32_t s;
    if (sim_fault("GetSpectrum", NULL, NULL, &s)) return s;
    memcpy(spectrum36, d->spectrum, sizeof d->spectrum);
    return 0;
}
SIM_CHECK_TYPE(VqI1GetSpectrum, FN(GetSpectrum));

EXPORT int32_t FN(GetTriStimulus)(uint64_t handle, float* xyz3, int32_t index) {
    sim_logf("GetTriStimulus %d", index);
    Device* d = deviceOf(handle);
    if (!d || !d->open) return 1;
    int32_t s;
    if (sim_fault("GetTriStimulus", NULL, NULL, &s)) return s;
    memcpy(xyz3, d->xyz, sizeof d->xyz);
    return 0;
}
SIM_CHECK_TYPE(VqI1GetTriStimulus, FN(GetTriStimulus));

EXPORT int32_t FN(GetButtonStatusD)(uint64_t handle) {
    sim_logf("GetButtonStatusD");
    int32_t s;
    if (sim_fault("GetButtonStatusD", NULL, NULL, &s)) return s;
    Device* d = deviceOf(handle);
    if (!d || !d->open) return 1;
    if (d->presses > 0) {
        --d->presses;
        return 1000;
    }
    return 1001;
}
SIM_CHECK_TYPE(VqI1GetButtonStatusD, FN(GetButtonStatusD));

/* ---- Test control ---- */

EXPORT void SIM_Reset(void) {
    memset(devices, 0, sizeof devices);
    deviceCount = 0;
    emptyListStatus = 12;
    sim_common_reset();
}

/* Adds a device of the given type ("i1Pro", "i1Pro3(SA)", ...) with the
   options of a fully equipped instrument; returns its index. */
EXPORT int32_t SIM_AddDevice(const char* deviceType) {
    if (deviceCount >= MAX_DEVICES) return -1;
    Device* d = &devices[deviceCount];
    memset(d, 0, sizeof *d);
    d->handle = 0x5A00000000000001ULL + (uint64_t)deviceCount * 0x10;
    char serial[32];
    snprintf(serial, sizeof serial, "%d", 1000001 + deviceCount);
    putOption(d, "DeviceTypeKey", deviceType);
    putOption(d, "SupplierName", "X-Rite");
    putOption(d, "SDKVersion", "4.2.1.0");
    putOption(d, "SerialNumber", serial);
#ifdef STANDIN_I1PRO3
    putOption(d, "AvailableMeasurementModes", "ReflectanceSpot;ReflectanceM3Spot;EmissionSpot;AmbientLightSpot");
    putOption(d, "HasPolarizer", strstr(deviceType, "(LA)") ? "1" : "0");
#else
    putOption(d, "HWRevision", "E");
    putOption(d, "AvailableMeasurementModes",
              "EmissionSpot;AmbientLightSpot;AmbientLightScan;ReflectanceSpot;DualReflectanceSpot");
    putOption(d, "AvailableIlluminationsKey", "M0;M1;M2");
    putOption(d, "HasUVcutFilter", "0");
    putOption(d, "RecognitionKey", "RecognitionOff");
    putOption(d, "SimulateLampRestore", "1");
    putOption(d, "PrecisionCalibration", "0");
#endif
    putOption(d, "MeasurementMode", "ReflectanceSpot");
    putOption(d, "ResultIndexKey", "M0");
    putOption(d, "Colorimetric.Illumination", "D50");
    putOption(d, "Colorimetric.Observer", "TwoDegree");
    putOption(d, "ColorSpaceDescription.Type", "CIELab");
    putOption(d, "AdaptiveMeasurement", "0");
    putOption(d, "TimeSinceLastCalibration", "-1");
    putOption(d, "MeasureCount", "0");
    for (int i = 0; i < 36; ++i) d->spectrum[i] = 0.5f;
    return deviceCount++;
}

EXPORT void SIM_SetOption(int32_t device, const char* key, const char* value) {
    if (device >= 0 && device < deviceCount) putOption(&devices[device], key, value);
}

EXPORT void SIM_RemoveOption(int32_t device, const char* key) {
    if (device < 0 || device >= deviceCount) return;
    Device* d = &devices[device];
    Option* o = findOption(d, key);
    if (!o) return;
    *o = d->options[--d->optionCount];
}

/* Copies the device's option into out; returns 1 when it exists. */
EXPORT int32_t SIM_GetOption(int32_t device, const char* key, char* out, int32_t size) {
    if (device < 0 || device >= deviceCount) return 0;
    Option* o = findOption(&devices[device], key);
    if (!o) return 0;
    snprintf(out, (size_t)size, "%s", o->value);
    return 1;
}

EXPORT uint64_t SIM_Handle(int32_t device) {
    return device >= 0 && device < deviceCount ? devices[device].handle : 0;
}

EXPORT int32_t SIM_IsOpen(int32_t device) { return device >= 0 && device < deviceCount && devices[device].open; }

/* Status of a listing that finds no device (12 unless set). */
EXPORT void SIM_SetEmptyListStatus(int32_t status) { emptyListStatus = status; }

EXPORT void SIM_PressButton(int32_t device, int32_t times) {
    if (device >= 0 && device < deviceCount) devices[device].presses += times;
}

EXPORT void SIM_SetSpectrum(int32_t device, const float* spectrum36) {
    if (device >= 0 && device < deviceCount) memcpy(devices[device].spectrum, spectrum36, sizeof(float) * 36);
}

EXPORT void SIM_SetTriStimulus(int32_t device, const float* xyz3) {
    if (device >= 0 && device < deviceCount) memcpy(devices[device].xyz, xyz3, sizeof(float) * 3);
}
