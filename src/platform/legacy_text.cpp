#include "platform/legacy_text.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace LegacyText {

namespace {

// The length of the well-formed UTF-8 sequence of more than one byte that
// begins at p[i] (no overlong form, surrogate or code point above
// U+10FFFF), or 0 where none begins there.
std::size_t sequenceAt(const unsigned char* p, std::size_t i, std::size_t n) {
    const unsigned c = p[i];
    std::size_t len;
    unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (p[i + k] < 0x80 || p[i + k] > 0xBF) return 0;
    return len;
}

// The end of the run of ASCII bytes from i, eight bytes at a time.
std::size_t asciiEnd(const unsigned char* p, std::size_t i, std::size_t n) {
    while (i + 8 <= n) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ull) break;
        i += 8;
    }
    while (i < n && p[i] < 0x80) ++i;
    return i;
}

// The length of the UTF-8 sequence that a lead byte begins (2-4), 0 for
// any other byte.
std::size_t leadLength(unsigned c) {
    return c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
}

// Appends the bytes as toUtf8 reads them. Unless atEnd, stops in front of a
// lead byte whose sequence runs past the bytes, which the next piece may
// complete. Returns the number of bytes taken.
std::size_t appendLegacy(std::string& out, std::string_view bytes, bool atEnd) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const std::size_t ascii = asciiEnd(p, i, n);
        out.append(bytes.substr(i, ascii - i));
        if ((i = ascii) >= n) break;
        if (!atEnd && i + leadLength(p[i]) > n) return i;
        const std::size_t len = sequenceAt(p, i, n);
        if (len > 0) out.append(bytes.substr(i, len));
        else appendWindows1252(out, bytes.substr(i, 1));
        i += len > 0 ? len : 1;
    }
    return n;
}

// The room of a piece read in place that the text is made ready for.
constexpr std::size_t kPieceRoom = std::size_t(1) << 16;

}  // namespace

bool isUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = asciiEnd(p, 0, n); i < n; i = asciiEnd(p, i, n)) {
        const std::size_t len = sequenceAt(p, i, n);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// Appends Windows-1252 bytes as UTF-8. The bytes 0xA0-0xFF are
// U+00A0-U+00FF, as in Latin-1 (which Windows-1252 holds); 0x80-0x9F are
// Windows-1252's own characters, and its five undefined bytes (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their Latin-1 meaning, the C1 controls of the same
// number, so that no byte is lost or replaced.
void appendWindows1252(std::string& out, std::string_view bytes) {
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        const char16_t u = c < 0x80 ? c : c < 0xA0 ? high[c - 0x80] : c;
        if (u < 0x80) {
            out.push_back(char(u));
        } else if (u < 0x800) {
            out.push_back(char(0xC0 | (u >> 6)));
            out.push_back(char(0x80 | (u & 0x3F)));
        } else {
            out.push_back(char(0xE0 | (u >> 12)));
            out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(char(0x80 | (u & 0x3F)));
        }
    }
}

// A text that is not UTF-8 as a whole (its UTF-8 byte-order mark, if any,
// taken off before), as UTF-8: each well-formed UTF-8 sequence is kept as
// it is, each other byte is read as Windows-1252. So a stray byte written in
// another editor (a degree sign typed on Windows into a line that holds
// "Café") changes only itself, not the correctly written names beside it.
// A Windows-1252 text reads wholly so, but for two or three of its
// characters that happen to spell a UTF-8 sequence ("Ã©"), which no name
// of a Windows file is likely to hold.
std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    appendLegacy(out, bytes, true);
    return out;
}

// A UTF-16 or UTF-32 file's decoder, the piece it reads from, and the high
// surrogate that ended the text of the last piece (0: none), held until the
// next piece brings its low one, so that the pair is written as one
// character.
struct Decoder::Unicode {
    explicit Unicode(QStringConverter::Encoding encoding)
        : decoder(encoding),
          unitBytes(encoding == QStringConverter::Utf32 || encoding == QStringConverter::Utf32LE ||
                            encoding == QStringConverter::Utf32BE
                        ? 4
                        : 2) {}
    void append(std::string& out, std::string_view bytes) {
        append(out, decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))), false);
    }
    void append(std::string& out, QString text, bool last) {
        if (held != 0) text.prepend(QChar(held));
        held = 0;
        if (!last && !text.isEmpty() && text.back().isHighSurrogate()) {
            held = text.back().unicode();
            text.chop(1);
        }
        const QByteArray utf8 = text.toUtf8();
        out.append(utf8.constData(), std::size_t(utf8.size()));
    }
    QStringDecoder decoder;
    std::size_t unitBytes;
    char16_t held = 0;
    std::string piece;
};

Decoder::Decoder(std::string& out) : out_(out), start_(out.size()), filled_(out.size()), checked_(out.size()) {}
Decoder::~Decoder() = default;

void Decoder::expect(std::size_t bytes) {
    expected_ = bytes;
    if (decided_) makeRoom();
}

// The encoding, from the file's first bytes (up to four: UTF-32's mark),
// as the whole file's would be judged.
void Decoder::decide() {
    decided_ = true;
    const std::string_view head(out_.data() + start_, filled_ - start_);
    if (head.starts_with("\xEF\xBB\xBF")) {
        out_.erase(start_, 3);
        filled_ -= 3;
    } else if (const auto marked = QStringConverter::encodingForData(
                   QByteArrayView(head.data(), qsizetype(std::min<std::size_t>(head.size(), 4))));
               marked && *marked != QStringConverter::Utf8) {
        // Not the text itself: the bytes read go to the decoder.
        unicode_ = std::make_unique<Unicode>(*marked);
        const std::string bytes(head);
        out_.resize(start_);
        filled_ = start_;
        makeRoom();
        unicode_->append(out_, bytes);
        filled_ = out_.size();
        return;
    }
    makeRoom();
    check(false);
}

// Room for the text of the file expected, as a measurement file's mostly
// ASCII text takes it: about a byte a byte in UTF-8, one byte for each two
// (UTF-16) or four (UTF-32) of the others; and for the room of a last
// piece read in place, so that it moves nothing.
void Decoder::makeRoom() {
    const std::size_t units = unicode_ ? expected_ / unicode_->unitBytes : expected_;
    out_.reserve(filled_ + units + units / 8 + kPieceRoom);
}

// The bytes of out from checked_ on as toUtf8 reads them, in place as long
// as they are UTF-8. Unless atEnd, a lead byte whose sequence runs past
// them waits there for the next piece, which is read behind it.
void Decoder::check(bool atEnd) {
    const auto* p = reinterpret_cast<const unsigned char*>(out_.data());
    const std::size_t n = filled_;
    std::size_t i = checked_;
    for (;;) {
        i = asciiEnd(p, i, n);
        if (i >= n) break;
        if (!atEnd && i + leadLength(p[i]) > n) break;
        const std::size_t len = sequenceAt(p, i, n);
        if (len == 0) {
            // A byte that is not UTF-8: the rest is turned, as toUtf8 turns it.
            const std::string rest = out_.substr(i, n - i);
            out_.resize(i);
            const std::size_t taken = appendLegacy(out_, rest, atEnd);
            i = out_.size();
            out_.append(rest, taken);
            filled_ = out_.size();
            break;
        }
        i += len;
    }
    checked_ = i;
}

char* Decoder::room(std::size_t most) {
    if (decided_ && unicode_) {
        unicode_->piece.resize(most);
        return unicode_->piece.data();
    }
    out_.resize(filled_ + most);
    return out_.data() + filled_;
}

void Decoder::took(std::size_t got) {
    if (decided_ && unicode_) {
        unicode_->append(out_, std::string_view(unicode_->piece.data(), got));
        filled_ = out_.size();
        return;
    }
    filled_ += got;
    out_.resize(filled_);
    if (!decided_) {
        if (filled_ - start_ >= 4) decide();
        return;
    }
    check(false);
}

void Decoder::feed(std::string_view piece) {
    if (piece.empty()) return;
    std::memcpy(room(piece.size()), piece.data(), piece.size());
    took(piece.size());
}

void Decoder::finish() {
    out_.resize(filled_);
    if (!decided_) decide();
    if (unicode_) {
        unicode_->append(out_, unicode_->decoder.decode(QByteArrayView()), true);
        filled_ = out_.size();
        return;
    }
    check(true);
}

}  // namespace LegacyText
