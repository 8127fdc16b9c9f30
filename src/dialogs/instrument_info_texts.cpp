#include "dialogs/instrument_info_texts.h"

#include <cmath>

#include "instruments/text.h"

namespace InstrumentInfoTexts {

namespace {

constexpr const char* kSpectro = "Instrument type: SPECTROCOLORIMETER";
constexpr const char* kSpectroNoAmb = "Instrument type: SPECTROCOLORIMETER (NO ambient adapter)";

constexpr I1Model kPro2Models[] = {{"i1Pro", "i1Pro", kSpectro},
                                   {"i1Pro2", "i1Pro 2", kSpectro},
                                   {"i1ProNoAmb", "i1Pro", kSpectroNoAmb},
                                   {"i1Pro2NoAmb", "i1Pro 2", kSpectroNoAmb}};
constexpr I1Model kPro3Models[] = {{"i1Pro3(SA)", "i1Pro 3", kSpectro},
                                   {"i1Pro3(LA)", "i1Pro 3 Plus", kSpectro},
                                   {"i1Pro3(SA)NoAmb", "i1Pro 3", kSpectroNoAmb},
                                   {"i1Pro3(LA)NoAmb", "i1Pro 3 Plus", kSpectroNoAmb}};

std::string unit(long long n, const char* one, const char* many) { return n > 1 ? many : one; }

}  // namespace

std::string calibrationAge(std::int64_t seconds, const std::string& count) {
    const std::string head = "Time && Meas. since last cal.: ";
    if (seconds < 0) return head + "N.A. / N.A.";
    std::string age;
    if (seconds <= 3600) {
        const long long minutes = std::llround(double(seconds) / 60.0);
        age = std::to_string(minutes) + unit(minutes, " minute ", " minutes ");
    } else {
        const long long hours = seconds / 3600;
        // Minutes are rounded, not carried into the hours.
        const long long minutes = std::llround(double(seconds - hours * 3600) / 60.0);
        age = std::to_string(hours) + unit(hours, " hour ", " hours ") + std::to_string(minutes) +
              unit(minutes, " minute ", " minutes ");
    }
    return head + age + " / " + count + " meas.";
}

std::string capability(const std::string& value) {
    if (value == "1") return "YES";
    if (value == "0") return "NO";
    return "N.A./" + value;
}

std::string uvFilterNote(const std::string& deviceName, const std::string& uvFilter) {
    using Instruments::containsText;
    if (containsText(deviceName, "i1Pro3")) return {};
    if (containsText(deviceName, "i1Pro2")) return uvFilter == "1" ? " / M2 only" : "";
    if (containsText(deviceName, "i1Pro")) {
        if (uvFilter == "0") return " / UV filter: NO";
        if (uvFilter == "1") return " / UV filter: YES";
        return " / UV filter: undefined";
    }
    return {};
}

const I1Model* i1Model(const std::string& deviceName, bool pro3) {
    for (const I1Model& m : pro3 ? kPro3Models : kPro2Models)
        if (Instruments::sameText(deviceName, m.device)) return &m;
    return nullptr;
}

}  // namespace InstrumentInfoTexts
