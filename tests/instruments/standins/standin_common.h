/* Shared pieces of the simulated vendor SDKs: the call log, fault injection
   and exported-name helpers. Each stand-in library has its own copy. */
#ifndef STANDIN_COMMON_H
#define STANDIN_COMMON_H

#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#define SIM_CAT2(a, b) a##b
#define SIM_CAT(a, b) SIM_CAT2(a, b)
#define EXPORT __attribute__((visibility("default")))
/* Fails to compile when a stand-in function does not have the program's type. */
#define SIM_CHECK_TYPE(type, fn) static type* const SIM_CAT(sim_type_check_, __LINE__) __attribute__((unused)) = &fn

/* Call log: one line per call, e.g. "GetOption DeviceTypeKey". */
static char sim_log[1 << 17];
static size_t sim_log_len;

static void sim_logf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    char line[1024];
    int n = vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    if (n < 0) return;
    if ((size_t)n >= sizeof line) n = (int)sizeof line - 1;
    if (sim_log_len + (size_t)n + 2 >= sizeof sim_log) return;
    memcpy(sim_log + sim_log_len, line, (size_t)n);
    sim_log_len += (size_t)n;
    sim_log[sim_log_len++] = '\n';
    sim_log[sim_log_len] = '\0';
}

/* Faults: a function (name without prefix) and a key ("" any key, "K" that
   option, "K=V" that option written with V) answer with a status, `times`
   more calls (-1: every call). */
typedef struct {
    char fn[40];
    char key[128];
    int32_t status;
    int32_t times;
} SimFault;

static SimFault sim_faults[32];
static int sim_fault_n;

__attribute__((unused)) static int sim_fault(const char* fn, const char* key, const char* value, int32_t* status) {
    for (int i = 0; i < sim_fault_n; ++i) {
        SimFault* f = &sim_faults[i];
        if (f->times == 0 || strcmp(f->fn, fn) != 0) continue;
        int match = f->key[0] == '\0';
        if (!match && key) {
            if (strcmp(f->key, key) == 0) match = 1;
            else if (value) {
                char kv[400];
                snprintf(kv, sizeof kv, "%s=%s", key, value);
                match = strcmp(f->key, kv) == 0;
            }
        }
        if (!match) continue;
        if (f->times > 0) --f->times;
        *status = f->status;
        return 1;
    }
    return 0;
}

static void sim_common_reset(void) {
    sim_log_len = 0;
    sim_log[0] = '\0';
    sim_fault_n = 0;
}

EXPORT void SIM_SetFault(const char* fn, const char* key, int32_t status, int32_t times) {
    if (sim_fault_n >= (int)(sizeof sim_faults / sizeof sim_faults[0])) return;
    SimFault* f = &sim_faults[sim_fault_n++];
    snprintf(f->fn, sizeof f->fn, "%s", fn ? fn : "");
    snprintf(f->key, sizeof f->key, "%s", key ? key : "");
    f->status = status;
    f->times = times;
}

EXPORT void SIM_ClearFaults(void) { sim_fault_n = 0; }

/* Copies the log into out (bounded); returns its whole length. */
EXPORT int32_t SIM_Log(char* out, int32_t size) {
    if (out && size > 0) snprintf(out, (size_t)size, "%s", sim_log);
    return (int32_t)sim_log_len;
}

EXPORT void SIM_ClearLog(void) {
    sim_log_len = 0;
    sim_log[0] = '\0';
}

/* Number of log lines that begin with prefix. */
EXPORT int32_t SIM_Count(const char* prefix) {
    int32_t n = 0;
    size_t plen = strlen(prefix);
    const char* p = sim_log;
    while (*p) {
        if (strncmp(p, prefix, plen) == 0) ++n;
        const char* nl = strchr(p, '\n');
        if (!nl) break;
        p = nl + 1;
    }
    return n;
}

#endif
