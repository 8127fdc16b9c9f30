// The one reader of other systems' text: each well-formed UTF-8 sequence as
// UTF-8, each other byte as Windows-1252, so that a stray byte changes only
// itself, wherever it stands beside UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/legacy_text.h"

namespace {

// Mended fault: a line with UTF-8 characters and one byte that is no UTF-8
// was read wholly as Windows-1252, so "Café ± D50" came as "CafÃ© ± D50".
TEST(LegacyText, UTF8SequencesStayAndEveryOtherByteIsWindows1252) {
    const struct {
        const char* what;
        std::string bytes, text;
    } cases[] = {
        {"a stray plus-minus after a UTF-8 e acute", "Caf\xC3\xA9 \xB1 D50", "Caf\xC3\xA9 \xC2\xB1 D50"},
        {"a stray degree sign after UTF-8 letters", "Gr\xC3\xB6\xC3\x9F" "e 25\xB0" "C",
         "Gr\xC3\xB6\xC3\x9F" "e 25\xC2\xB0" "C"},
        {"a stray byte beside a four-byte emoji", "\xF0\x9F\x98\x80\xE9\xF0\x9F\x98\x81",
         "\xF0\x9F\x98\x80\xC3\xA9\xF0\x9F\x98\x81"},
        {"Windows-1252 throughout", "Caf\xE9 \x93" "D50\x94 \x80", "Caf\xC3\xA9 \xE2\x80\x9C" "D50\xE2\x80\x9D \xE2\x82\xAC"},
        {"a lead byte cut short by the end", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
        {"a lead byte cut short by ASCII", "\xC3" "A", "\xC3\x83" "A"},
        {"an overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"a continuation byte alone after UTF-8", "\xC3\xA9\xA9", "\xC3\xA9\xC2\xA9"},
        {"the five undefined bytes keep their C1 meaning", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"line ends of every kind stay", "\xB0\r\n\xC3\xA9\r\xB0\n", "\xC2\xB0\r\n\xC3\xA9\r\xC2\xB0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(LegacyText::isUtf8(c.bytes));
        EXPECT_EQ(LegacyText::toUtf8(c.bytes), c.text);
        EXPECT_TRUE(LegacyText::isUtf8(c.text));
        EXPECT_EQ(LegacyText::toUtf8(c.text), c.text) << "read again, the text stays";
    }
}

}  // namespace
