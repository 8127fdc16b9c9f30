// Text of other systems' files: well-formed UTF-8 told from other bytes,
// and a text that is not UTF-8 throughout read line by line, each line that
// is not UTF-8 as Windows-1252 (the measurement files and the preferences
// of the Windows world).
#pragma once
#include <string>
#include <string_view>

namespace LegacyText {

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isUtf8(std::string_view bytes);

// Appends Windows-1252 bytes as UTF-8, no byte lost or replaced.
void appendWindows1252(std::string& out, std::string_view bytes);

// The bytes as UTF-8, line by line: a line that is UTF-8 is kept as it is,
// any other is read as Windows-1252.
std::string linesToUtf8(std::string_view bytes);

}  // namespace LegacyText
