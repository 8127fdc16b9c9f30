// The pieces of a text a screen reader asks for: the piece at, before or
// after an offset (-1: the end), of a boundary kind: a character (a whole
// grapheme, never half of a surrogate pair nor a mark without the character
// it marks, also where the framework's boundary finder reports a break
// there), a word (a word or the run between two words), a sentence, a line
// (a box's one line, an area's lines as it wraps them), a paragraph or the
// whole text. The piece at an offset contains it (at the end: the last
// piece, or no character); the piece before or after is its neighbour, or
// nothing at the start or the end. Every answer lies within the text,
// start <= end. A request reads the text around its offset only, as far as
// the pieces it names reach, twice as far each time they reach past what it
// read, so that a request on a long note costs what it asks about, not the
// note.
#pragma once
#include <QAccessible>
#include <QString>
#include <optional>
#include <vector>

namespace AccessibleText {

struct Piece {
    int start = 0, end = 0;
};
enum class Side { Before, At, After };

// The places where pieces of the kind begin, from 0 to the text's length,
// ascending; a line's starts are given by the widget that lays it out.
std::vector<int> boundaries(const QString& text, QAccessible::TextBoundaryType type,
                            const std::vector<int>& lineStarts = {});

// The piece at, before or after an offset.
Piece piece(const QString& text, int offset, QAccessible::TextBoundaryType type, Side side,
            const std::vector<int>& lineStarts = {});

// A text read a stretch at a time (a widget's, which may be long).
class Source {
public:
    virtual ~Source() = default;
    virtual int length() const = 0;
    // The characters from..to (0 <= from <= to <= length), counted as read.
    QString read(int from, int to) const;
    // The starts of the lines within from..to, where the widget lays its
    // lines out itself (none: lines start after line breaks).
    virtual std::optional<std::vector<int>> lineStartsIn(int /*from*/, int /*to*/) const { return std::nullopt; }

protected:
    virtual QString slice(int from, int to) const = 0;
};

// The piece at, before or after an offset, from the text around it.
Piece piece(const Source& text, int offset, QAccessible::TextBoundaryType type, Side side);

// The characters the interfaces have read of the texts they answer for
// (for the benchmarks and tests: the work a request costs, on any machine),
// and the count of those read otherwise than through a Source (a line laid
// out whole).
long long charactersRead();
void countRead(long long characters);

}  // namespace AccessibleText
