#include "tools/rgb/value_text.h"
#include <cmath>
#include <cstdio>
#include "platform/number_format.h"

namespace RgbValueText {

std::string display(double v) {
    const double a = std::fabs(v);
    if (std::isnan(v)) return Text::formatMask(v, "-#.0");
    return Text::formatMask(v, a < 9.995 ? "-#.00" : a < 99.95 ? "-#.0" : "-#");
}

std::string twoStep(double v) { return Text::formatMask(v, v < 9.995 ? "-#.00" : "-#.0"); }

std::string threeStep(double t, double v) {
    return Text::formatMask(v, t < 9.9995 ? "-#.000" : t < 99.995 ? "-#.00" : "-#.0");
}

std::string hueCopy(double h) { return Text::formatMask(h, h < 9.995 ? "#.00" : "#.0"); }

std::string hexPair(double channel) {
    const long n = long(std::trunc(channel + 0.5));
    char buf[24];
    std::snprintf(buf, sizeof buf, n < 0 ? "-%lX" : "%lX", n < 0 ? -n : n);
    std::string t = buf;
    return t.size() == 1 ? "0" + t : t;
}

std::string luminanceLabel(int mode, double luminance, int cct) {
    const char* unit = mode == 10 ? " cd/m2" : mode == 11 ? " lux" : " lux-sec";
    const std::string second = cct != 0 ? Text::formatMask(cct, "#") + " K" : std::string("- K");
    return Text::formatMask(luminance, "#") + unit + "\n" + second;
}

}  // namespace RgbValueText
