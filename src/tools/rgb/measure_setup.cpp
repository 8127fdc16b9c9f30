#include "tools/rgb/measure_setup.h"

namespace RgbMeasure {

namespace {

bool isPro2(const std::string& name) { return name == "i1Pro2" || name == "i1Pro2NoAmb"; }
bool isColorimeter(const std::string& instrument) {
    return instrument == "i1Display Pro" || instrument == "Spyder5" || instrument == "SpyderX";
}
const char* conditionText(int c) { return c == 0 ? "M0" : c == 1 ? "M1" : "M2"; }

}  // namespace

SetupTexts setupTexts(const std::string& instrument, const std::string& deviceName, const std::string& uvFilter,
                      const std::string& modeText, int condition) {
    SetupTexts t;
    if (isColorimeter(instrument)) {
        if (modeText == "Emission" || modeText == "Ambient") t.mode = modeText;
        return t;
    }
    const bool pro2 = instrument == "i1Pro / i1Pro 2 (XRGA)", pro3 = instrument == "i1Pro 3";
    if (!pro2 && !pro3) return t;
    if (modeText == "Emission" || modeText == "Ambient" || (pro2 && modeText == "Flash")) {
        t.mode = modeText == "Emission" ? "EmissionSpot" : modeText == "Ambient" ? "AmbientLightSpot" : "AmbientLightScan";
        t.condition = "Emissive";
        return t;
    }
    if (modeText != "Reflectance") return t;
    if (pro3) {
        t.mode = "ReflectanceSpot";
        if (condition >= 0 && condition <= 2) t.condition = conditionText(condition);
        return t;
    }
    if (condition < 0 || condition > 2) return t;
    t.condition = conditionText(condition);
    if (condition == 0) t.mode = isPro2(deviceName) ? "DualReflectanceSpot" : "ReflectanceSpot";
    else if (condition == 1) t.mode = "DualReflectanceSpot";
    else t.mode = uvFilter == "1" ? "ReflectanceSpot" : "DualReflectanceSpot";
    return t;
}

bool isReflectance(const std::string& mode) { return mode.find("Reflectance") != std::string::npos; }

bool reflectanceRefused(const std::string& mode, long long whiteRow, bool d50) {
    return !d50 && whiteRow > 4 && isReflectance(mode);
}

std::string illumination(const std::string& mode, long long whiteRow, bool d50) {
    if (!isReflectance(mode)) return "Emission";
    if (d50) return "D50";
    switch (whiteRow) {
        case 0: return "A";
        case 1: return "C";
        case 2: return "D50";
        default: return "D65";  // D65, and E measured under D65
    }
}

int measureModeOf(const std::string& mode) {
    if (mode == "EmissionSpot" || mode == "Emission") return 0;
    if (mode == "AmbientLightSpot" || mode == "Ambient") return 1;
    if (isReflectance(mode)) return 2;
    if (mode == "AmbientLightScan") return 3;
    return -1;
}

namespace {
std::function<Clock::time_point()>& clockHook() {
    static std::function<Clock::time_point()> hook;
    return hook;
}
}  // namespace

Clock::time_point now() { return clockHook() ? clockHook()() : Clock::now(); }
void setClock(std::function<Clock::time_point()> clock) { clockHook() = std::move(clock); }

bool colorimeterCalibrationDue(bool required, const std::optional<Clock::time_point>& last, Clock::time_point now) {
    return required || !last || now - *last > std::chrono::seconds(1800);
}

double i1d3Time(const std::string& measurements, const std::string& displayType) {
    if (measurements != "PRECISION") return 0.2;
    return displayType == "CRT" || displayType == "BURST" ? 1.0 : 0.6;
}

int spyder5Precision(const std::string& measurements) { return measurements == "PRECISION" ? 300 : 120; }

ModeRows modeRows(const std::string& name) {
    if (name == "Spyder5" || name == "SpyderX") return {{"Emission"}, "Emission"};
    if (name == "i1Display Pro") return {{"Emission", "Ambient"}, "Emission"};
    if (name == "i1ProNoAmb" || name == "i1Pro2NoAmb" || name == "i1Pro3(SA)NoAmb" || name == "i1Pro3(LA)NoAmb")
        return {{"Emission", "Reflectance"}, "Reflectance"};
    if (name == "i1Pro3(SA)" || name == "i1Pro3(LA)") return {{"Emission", "Ambient", "Reflectance"}, "Reflectance"};
    return {{"Emission", "Ambient", "Reflectance", "Flash"}, "Reflectance"};
}

}  // namespace RgbMeasure
