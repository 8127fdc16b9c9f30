// The program's version string, a build setting (VELQUOR_VERSION_STRING),
// written into the preferences file, CGATS ORIGINATOR lines and reports.
#pragma once
#include <string_view>

namespace Build {

inline constexpr std::string_view versionString = VELQUOR_VERSION_STRING;

}  // namespace Build
