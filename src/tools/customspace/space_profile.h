// The custom space as an ICC RGB profile made by Little CMS: white point,
// primaries, one tone curve for the three channels and four text tags.
// The bytes are made and read back before any file is chosen.
#pragma once
#include <lcms2.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace CustomSpace {

// The tone curve a profile carries: a pure power of `gamma`, or the
// parametric type 4 curve Y = (aX + b)^g for X >= d, Y = cX below d,
// parameters {g, a, b, c, d}.
struct ProfileCurve {
    bool parametric = false;
    double gamma = 0;
    std::array<double, 5> params{};
};

// The curve of the dialog's fields: the simple power of simpleInv when
// gamma is 0, else the parametric curve {1/gamma, 1/(1+offset),
// offset/(1+offset), 1/slope, slope * transition}; a transition of 0 gives
// no linear segment (c = d = 0). A parameter that would be negative or not
// finite gives the message that refuses the profile instead.
std::variant<ProfileCurve, std::string> profileCurve(double offset, double gamma, double transition, double slope,
                                                     double simpleInv);

struct ProfileSpec {
    double whiteX = 0, whiteY = 0;
    std::array<std::array<double, 2>, 3> primaries{};  // R, G, B: x, y
    ProfileCurve curve;
    std::wstring description;
    int year = 0;
};

// Writes one text tag; the profile's own writer unless a test replaces it.
using TagWriter = std::function<bool(cmsHPROFILE, cmsTagSignature, const cmsMLU*)>;

struct ProfileResult {
    std::vector<std::uint8_t> bytes;  // empty when the profile failed
    std::string error;                // the message of a failure
    bool descriptionFailed = false;   // 'desc' could not be written
};

// Builds the profile, saves it to memory and reads it back (display class,
// RGB data, XYZ connection space, every tag readable). A pure power curve
// is written as one gamma (u8.8, the nearest step), any other curve as a
// table of its values; the description tags hold the text as 7-bit ASCII
// ("?" for any other character) and exactly as Unicode.
ProfileResult buildProfile(const ProfileSpec& spec, const TagWriter& writeTag = {});

// The ICC version the profile is written in.
inline constexpr double kProfileVersion = 2.4;

inline constexpr const char* kProfileNotCreated = "The profile could not be created!";
inline constexpr const char* kProfileNoBytes = "The profile could not be converted to a file string!";
inline constexpr const char* kProfileDescFailed =
    "The profile 'desc' tag (kcmsSigProfileDescriptionTag) cannot be assigned. It will remain 'RGB built-in'.";
inline constexpr const char* kProfileNotSaved = "The profile was NOT saved!";

}  // namespace CustomSpace
