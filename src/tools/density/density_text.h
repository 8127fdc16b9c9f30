// The number and suffix texts of the Density results, shared by the result
// display and the reports: densities with "-#.00", percentages whose
// decimals follow their magnitude, wavelengths, and the reference suffixes.
// A number that is not finite (a zero denominator, a condition never
// measured) reads "n.a.", never "NaN", "Inf" or a number.
#pragma once
#include <string>
#include <string_view>

namespace DensityText {

inline constexpr const char* kMissing = "...";
inline constexpr const char* kNotApplicable = "n.a.";

// value with the mask, the system decimal mark; "n.a." when not finite.
std::string number(double value, std::string_view mask);
// A density: "-#.00" (0.07 → ".07", -0.02 → "-.02").
std::string density(double value);
// A percentage: "-#.0" below a magnitude of 99.95, "-#" from there on,
// then "%" (99.94 → "99.9%", 99.95 → "100%"); "n.a." when not finite.
std::string percent(double value);
// The spot colour tone value: always one decimal, then "%".
std::string toneValue(double value);
// A wavelength: "#" then "nm".
std::string wavelength(double value);
// "C", "M", "Y" or "K" for channel 0-3; "" for any other.
std::string channelLetter(int channel);

// A reference behind a list cell: " (" + reference + ")".
std::string cellSuffix(std::string_view reference);
// A reference behind a result text: "  (" + reference + ")".
std::string textSuffix(std::string_view reference);

}  // namespace DensityText
