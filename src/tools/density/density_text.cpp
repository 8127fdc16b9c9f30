#include "tools/density/density_text.h"

#include <cmath>

#include "platform/number_format.h"

namespace DensityText {

std::string number(double value, std::string_view mask) {
    if (!std::isfinite(value)) return kNotApplicable;
    return Text::formatMask(value, mask);
}

std::string density(double value) { return number(value, "-#.00"); }

std::string percent(double value) {
    if (!std::isfinite(value)) return kNotApplicable;
    return number(value, std::fabs(value) < 99.95 ? "-#.0" : "-#") + "%";
}

std::string toneValue(double value) {
    if (!std::isfinite(value)) return kNotApplicable;
    return number(value, "-#.0") + "%";
}

std::string wavelength(double value) {
    if (!std::isfinite(value)) return kNotApplicable;
    return number(value, "#") + "nm";
}

std::string channelLetter(int channel) {
    static constexpr const char* kLetters[] = {"C", "M", "Y", "K"};
    return channel >= 0 && channel < 4 ? kLetters[channel] : "";
}

std::string cellSuffix(std::string_view reference) { return " (" + std::string(reference) + ")"; }

std::string textSuffix(std::string_view reference) { return "  (" + std::string(reference) + ")"; }

}  // namespace DensityText
