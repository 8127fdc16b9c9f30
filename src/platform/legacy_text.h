// Text of other systems' files: well-formed UTF-8 told from other bytes,
// and a text that is not UTF-8 throughout read as UTF-8 where it is and as
// Windows-1252 byte by byte where it is not (the measurement files and the
// preferences of the Windows world, and lines of them edited there).
#pragma once
#include <string>
#include <string_view>

namespace LegacyText {

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isUtf8(std::string_view bytes);

// Appends Windows-1252 bytes as UTF-8, no byte lost or replaced.
void appendWindows1252(std::string& out, std::string_view bytes);

// The bytes as UTF-8: each well-formed UTF-8 sequence kept as it is, each
// other byte read as Windows-1252.
std::string toUtf8(std::string_view bytes);

}  // namespace LegacyText
