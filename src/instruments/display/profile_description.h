// The text by which the program names an ICC profile: its 'desc' tag (the
// ASCII part of a version 2 text description, or the localised text of a
// version 4 description, English preferred), replaced by a localised 'dscm'
// description where the profile carries one beside an ASCII description.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lcms/lcms2_mbs.h"

namespace GlobalVariables {

// The profile's description in UTF-8. When the profile has no usable
// description the name of the file it was opened from stands in; a profile
// opened from memory has none, and the result is then empty (a failure), as
// it is when a description tag cannot be read or a count, length or offset in
// it points past the tag's end. The program always passes "desc".
std::optional<std::string> parseProfile_LCMS2(const LCMS2ProfileMBS& profile, const std::string& tagName);

}  // namespace GlobalVariables

namespace ProfileText {

// The localised text of a tag in multiLocalizedUnicodeType layout: the first
// record whose language is "en", else record 0; big-endian UTF-16 units
// (a last odd byte ignored) as UTF-8. None when the tag is too short for what
// it declares.
std::optional<std::string> localisedText(const std::vector<std::uint8_t>& tag);

}  // namespace ProfileText
