// Text of other systems' files: well-formed UTF-8 told from other bytes,
// and a text that is not UTF-8 throughout read as UTF-8 where it is and as
// Windows-1252 byte by byte where it is not (the measurement files and the
// preferences of the Windows world, and lines of them edited there).
#pragma once
#include <cstddef>
#include <memory>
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

// A file's bytes as UTF-8 text, piece by piece as they are read, so that no
// pass over a large file's whole text holds the program: UTF-16 or UTF-32
// where the file's byte-order mark names them (the mark taken off), else
// toUtf8's reading (behind a UTF-8 mark, which is taken off). The pieces
// may split a character, a UTF-8 sequence or a surrogate pair anywhere: the
// text is the same as from the whole file in one piece. Each piece's work
// is in proportion to the piece.
class Decoder {
public:
    // The text goes to the end of out.
    explicit Decoder(std::string& out);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Room in out for the text of a file of `bytes` bytes, as far as its
    // encoding (once known) tells; a UTF-8 file's text then grows into it.
    void expect(std::size_t bytes);
    void feed(std::string_view piece);
    // A piece read in place: room(n) gives memory for up to n bytes of the
    // file, took(got) says that got of them were put there. A UTF-8 text's
    // bytes are read to the end of out, where they stay, checked, unless
    // they are not UTF-8 (and so turned), so that no copy is made of them;
    // until took, out holds the room as well.
    char* room(std::size_t most);
    void took(std::size_t got);
    // The file's end: what the last piece left open is written.
    void finish();

private:
    void decide();
    void makeRoom();
    void check(bool atEnd);
    std::string& out_;
    const std::size_t start_;  // where the file's text begins in out
    std::size_t filled_;       // the bytes of out that hold text or bytes read, the room aside
    bool decided_ = false;     // until then the file's first bytes wait at start_
    std::size_t checked_;      // UTF-8: out's text up to here is checked; behind it a cut sequence
    std::size_t expected_ = 0;
    struct Unicode;            // UTF-16 or UTF-32: the decoder, its pieces and a cut surrogate pair
    std::unique_ptr<Unicode> unicode_;
};

}  // namespace LegacyText
