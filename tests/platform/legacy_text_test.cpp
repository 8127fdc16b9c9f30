// The one reader of other systems' text: each well-formed UTF-8 sequence as
// UTF-8, each other byte as Windows-1252, so that a stray byte changes only
// itself, wherever it stands beside UTF-8.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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

// The whole file's text as the import read it before its decoding went in
// pieces: UTF-8 as it is (behind its mark), UTF-16 or UTF-32 by their
// mark, else each byte that is no part of a UTF-8 sequence Windows-1252.
std::string decodedWhole(const std::string& bytes) {
    const std::size_t mark = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::string body = bytes.substr(mark);
    if (LegacyText::isUtf8(body)) return body;
    if (mark != 0) return LegacyText::toUtf8(body);
    const auto marked = QStringConverter::encodingForData(
        QByteArray::fromRawData(bytes.data(), qsizetype(std::min<std::size_t>(bytes.size(), 4))));
    if (!marked) return LegacyText::toUtf8(bytes);
    QStringDecoder decoder(*marked);
    QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    text += decoder.decode(QByteArrayView());
    return text.toStdString();
}

std::string utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : text) {
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

std::string utf32(const std::u32string& text, bool bigEndian) {
    std::string bytes = bigEndian ? std::string("\0\0\xFE\xFF", 4) : std::string("\xFF\xFE\0\0", 4);
    for (const char32_t u : text)
        for (int k = 0; k < 4; ++k) bytes += char(u >> (bigEndian ? 24 - 8 * k : 8 * k));
    return bytes;
}

// The decoder fed the bytes in the given pieces.
std::string decodedInPieces(const std::string& bytes, const std::vector<std::size_t>& cuts) {
    std::string text;
    LegacyText::Decoder decoder(text);
    decoder.expect(bytes.size());
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        decoder.feed(std::string_view(bytes).substr(from, cut - from));
        from = cut;
    }
    decoder.feed(std::string_view(bytes).substr(from));
    decoder.finish();
    return text;
}

// A large file's text is decoded as its pieces are read: wherever a piece
// ends (within a UTF-8 sequence, a UTF-16 surrogate pair, a UTF-32
// character, a byte-order mark or a CR LF), the text is the one the whole
// file gave, in every encoding a measurement file comes in.
TEST(LegacyText, TextDecodedInPiecesIsTheWholeFilesText) {
    const std::u16string names = u"Gl\u00FChlampe \u00B0\r\nCaf\u00E9 \U0001F600 \u20AC\rLeuchte wei\u00DF\n";
    const struct {
        const char* what;
        std::string bytes, text;  // text empty: as decodedWhole gives it
    } cases[] = {
        {"UTF-8 with CR LF, CR and LF", "Gl\xC3\xBChlampe\r\n\xE2\x82\xAC 5\r\xF0\x9F\x98\x80\n", ""},
        {"UTF-8 behind its mark", "\xEF\xBB\xBF" "Caf\xC3\xA9\r\n\xF0\x9F\x98\x80", "Caf\xC3\xA9\r\n\xF0\x9F\x98\x80"},
        {"Windows-1252 among UTF-8", "Gl\xC3\xBChlampe \xB0\r\nCaf\xE9 \x80\r\xE2\x82\xAC\n\xC3",
         "Gl\xC3\xBChlampe \xC2\xB0\r\nCaf\xC3\xA9 \xE2\x82\xAC\r\xE2\x82\xAC\n\xC3\x83"},
        {"Windows-1252 behind a UTF-8 mark", "\xEF\xBB\xBFwei\xDF\r\n\xE2\x82", ""},
        {"UTF-16 LE, a spreadsheet's Unicode text", utf16(names + u"5\t0.1\n", false), ""},
        {"UTF-16 BE", utf16(names, true), ""},
        {"UTF-16 with a lone surrogate and an odd last byte", utf16(u"a\xD83D" u"b\xDE00", false) + "x", ""},
        {"UTF-32 LE", utf32(U"Caf\u00E9 \U0001F600\r\n", false), ""},
        {"UTF-32 BE", utf32(U"Caf\u00E9 \U0001F600\r\n", true), ""},
        {"a file shorter than a mark", "\xFF\xFE", ""},
        {"a lone UTF-8 mark", "\xEF\xBB\xBF", ""},
        {"nothing", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string whole = decodedWhole(c.bytes);
        if (!c.text.empty()) {
            EXPECT_EQ(whole, c.text);
        }
        EXPECT_EQ(decodedInPieces(c.bytes, {}), whole);  // one piece
        // Two pieces, cut at every place; and pieces of every length to 7.
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut)
            ASSERT_EQ(decodedInPieces(c.bytes, {cut}), whole) << "cut at " << cut;
        for (std::size_t length = 1; length <= 7; ++length) {
            std::vector<std::size_t> cuts;
            for (std::size_t at = length; at < c.bytes.size(); at += length) cuts.push_back(at);
            ASSERT_EQ(decodedInPieces(c.bytes, cuts), whole) << "pieces of " << length;
        }
    }
    EXPECT_EQ(decodedInPieces(utf16(u"\U0001F600", false), {}), "\xF0\x9F\x98\x80") << "a pair is one character";
    EXPECT_EQ(decodedInPieces(utf32(U"\u00E9", true), {}), "\xC3\xA9");
}

// The import reads a file's pieces into the text itself: once the first
// piece told the encoding, a UTF-8 piece stays where it was read, behind
// the last one and behind a sequence that it cut; a byte that is not UTF-8
// turns only itself; the room of a read that found the file's end (or was
// tried again) is no text.
TEST(LegacyText, PiecesReadInPlaceStayWhereTheyWereRead) {
    std::string text = "kept ";
    LegacyText::Decoder decoder(text);
    decoder.expect(64);
    const auto readIn = [&](std::string_view piece) {
        char* const at = decoder.room(32);
        std::memcpy(at, piece.data(), piece.size());
        decoder.took(piece.size());
        return at;
    };
    readIn("CGATS.17\n");
    const char* const held = text.data();
    EXPECT_EQ(readIn("Gl\xC3"), held + 14);  // a sequence cut at the piece's end
    decoder.room(32);  // a read tried again
    EXPECT_EQ(readIn("\xBChlampe\n"), held + 17) << "the piece was not read behind the last one";
    readIn("wei\xDF\n");
    decoder.room(32);  // the read that found the end
    decoder.finish();
    EXPECT_EQ(text.data(), held) << "the text moved";
    EXPECT_EQ(text, "kept CGATS.17\nGl\xC3\xBChlampe\nwei\xC3\x9F\n");
}
}  // namespace
