// A long test's progress, written out as it goes (its time since the mark
// began and the time of day, as other processes' logs give it): where the
// test was when it failed, also when ctest ends it at its time limit and
// nothing after can be said.
#pragma once
#include <time.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace TestSupport {

class ProgressMarks {
public:
    // "hh:mm:ss.ffffff" of the local time now.
    static std::string timeOfDay() {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        ::localtime_r(&seconds, &local);
        const long micros = long(std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() %
                                 1000000);
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%06ld", local.tm_hour, local.tm_min, local.tm_sec, micros);
        return text;
    }
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun_).count(); }
    void mark(const std::string& what) const {
        char at[32];
        std::snprintf(at, sizeof at, "%7.1f s", seconds());
        std::cout << "[" << at << ", " << timeOfDay() << "] " << what << std::endl;
    }

private:
    std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
};

}  // namespace TestSupport
