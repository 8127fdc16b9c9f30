/* Stand-in of the Datacolor Spyder5 SDK (STANDIN_PREFIX DC_) and SpyderX SDK
   (DCX_), backed by a simulated colorimeter that a test sets up through the
   SIM_ functions. Without a device the start fails. */
#include "platform/vendor/vendor_abi.h"
#include "standin_common.h"

#define FN(name) SIM_CAT(STANDIN_PREFIX, name)

enum { ALREADY_STARTED = 0x20001, INVALID_CALIBRATION = 0x10002, NO_DEVICE = 0x30005 };

static int present;
static int started;
static uint8_t block[12];
static int64_t lastError;
static int64_t lastOrigin;
static int32_t startError;  /* forced start failure, 0: none */
static int64_t startOrigin;
static int32_t calError;    /* forced calibration failure, 0: none */
static int64_t calOrigin;
static uint32_t acceptedCalibrations; /* bit i: index i is valid */
static int32_t lastCalibration = -1;
static int32_t lastOptions;
static int64_t xyz[3];      /* thousandths */
static int32_t measureResult = 1; /* the next reading's result; not 1: it fails */
static int64_t measureError;
static int64_t measureOrigin;

static void fail(int64_t code, int64_t origin) {
    lastError = code;
    lastOrigin = origin;
}

EXPORT uint8_t FN(Startup)(uint8_t* out, int32_t options) {
    sim_logf("Startup %d", options);
    lastOptions = options;
    if (startError) {
        fail(startError, startOrigin);
        return 0;
    }
    if (!present) {
        fail(NO_DEVICE, 1);
        return 0;
    }
    if (started) {
        fail(ALREADY_STARTED, 0);
        return 0;
    }
    started = 1;
    memcpy(out, block, sizeof block);
    return 1;
}
SIM_CHECK_TYPE(VqDcStartup, FN(Startup));

EXPORT int64_t FN(GetDetailedError)(int64_t* origin) {
    sim_logf("GetDetailedError");
    *origin = lastOrigin;
    return lastError;
}
SIM_CHECK_TYPE(VqDcGetDetailedError, FN(GetDetailedError));

EXPORT uint8_t FN(UseCalibration)(int32_t index) {
    sim_logf("UseCalibration %d", index);
    if (calError) {
        fail(calError, calOrigin);
        return 0;
    }
    if (!started || index < 0 || index > 31 || !(acceptedCalibrations & (1u << index))) {
        fail(INVALID_CALIBRATION, 0);
        return 0;
    }
    lastCalibration = index;
    return 1;
}
SIM_CHECK_TYPE(VqDcUseCalibration, FN(UseCalibration));

static uint8_t readXYZ(int64_t* x, int64_t* y, int64_t* z) {
    if (!started) {
        fail(NO_DEVICE, 1);
        return 0;
    }
    if (measureResult != 1) {
        const uint8_t r = (uint8_t)measureResult;
        fail(measureError, measureOrigin);
        measureResult = 1;
        return r;
    }
    *x = xyz[0];
    *y = xyz[1];
    *z = xyz[2];
    return 1;
}

#ifdef STANDIN_SPYDERX
EXPORT uint8_t FN(GetXYZ)(int64_t* x, int64_t* y, int64_t* z) {
    sim_logf("GetXYZ");
    return readXYZ(x, y, z);
}
SIM_CHECK_TYPE(VqDcxGetXYZ, FN(GetXYZ));
#else
EXPORT uint8_t FN(GetXYZ)(uint16_t precision, int64_t* x, int64_t* y, int64_t* z) {
    sim_logf("GetXYZ %u", (unsigned)precision);
    return readXYZ(x, y, z);
}
SIM_CHECK_TYPE(VqDcGetXYZ, FN(GetXYZ));
#endif

EXPORT void FN(Shutdown)(void) {
    sim_logf("Shutdown");
    started = 0;
}
SIM_CHECK_TYPE(VqDcShutdown, FN(Shutdown));

/* ---- Test control ---- */

EXPORT void SIM_Reset(void) {
    present = started = 0;
    memset(block, 0, sizeof block);
    lastError = 0;
    lastOrigin = 0;
    startError = calError = 0;
    startOrigin = calOrigin = 0;
#ifdef STANDIN_SPYDERX
    acceptedCalibrations = 0x0F; /* 0 to 3 */
#else
    acceptedCalibrations = (1u << 2) | (1u << 4) | (1u << 6) | (1u << 7);
#endif
    lastCalibration = -1;
    lastOptions = 0;
    memset(xyz, 0, sizeof xyz);
    measureResult = 1;
    measureError = measureOrigin = 0;
    sim_common_reset();
}

/* A device with its driver and hardware versions (major, minor) and its
   eight serial-number bytes. */
EXPORT void SIM_SetDevice(uint8_t driverMajor, uint8_t driverMinor, uint8_t hardwareMajor, uint8_t hardwareMinor,
                          const uint8_t* serial8) {
    present = 1;
    block[0] = driverMinor;
    block[1] = driverMajor;
    block[2] = hardwareMinor;
    block[3] = hardwareMajor;
    memcpy(block + 4, serial8, 8);
}

EXPORT void SIM_SetStarted(int32_t on) { started = on; }
EXPORT int32_t SIM_IsStarted(void) { return started; }
EXPORT void SIM_SetStartError(int32_t code, int64_t origin) {
    startError = code;
    startOrigin = origin;
}
EXPORT void SIM_SetCalibrationError(int32_t code, int64_t origin) {
    calError = code;
    calOrigin = origin;
}
EXPORT void SIM_SetAcceptedCalibrations(uint32_t mask) { acceptedCalibrations = mask; }
EXPORT int32_t SIM_LastCalibration(void) { return lastCalibration; }
EXPORT int32_t SIM_LastStartOptions(void) { return lastOptions; }
EXPORT void SIM_SetXYZ(const int64_t* thousandths) { memcpy(xyz, thousandths, sizeof xyz); }
/* The next reading returns `result` (not 1: a failure with this code and origin). */
EXPORT void SIM_SetMeasureResult(uint8_t result, int64_t code, int64_t origin) {
    measureResult = result;
    measureError = code;
    measureOrigin = origin;
}
