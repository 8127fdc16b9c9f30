// What a screen reader reads of a text box, a text area and a read-out:
// their text interface on the accessibility bus, answered here for every
// line edit, every plain or rich text area and every kit label, whatever
// the text holds. The framework's own line edit walks back past the text's
// start for a word asked at a character that starts none (".5", "-2.79",
// a leading blank) and never returns; its text areas give the piece at an
// offset when asked for the one before or after it.
//
// A request names an offset (-1: the end) and a boundary: a character (a
// whole grapheme, never half of a surrogate pair nor a mark without the
// character it marks, also where the framework's boundary finder reports a
// break there), a word (a word
// or the run between two words), a sentence, a line (a box's one line, an
// area's lines as it wraps them), a paragraph or the whole text. The piece
// at an offset contains it (at the end: the last piece, or no character);
// the piece before or after is its neighbour, or nothing at the start or
// the end. Every answer lies within the text, start <= end. A request
// reads the text around its offset only, as far as the pieces it names
// reach (a character's place reads that character and a few beside it), so
// that a screen reader asking every character's place of a long note, as
// it does for the extent of the whole text, costs in proportion to it.
// The interfaces read and move the caret and the selection (kept out of
// surrogate pairs) and give the characters' places; they write no text:
// a box's text changes only by the roads its rules judge.
#pragma once
#include <QAccessible>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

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
// (for the benchmarks and tests: the work a request costs, on any machine).
long long charactersRead();

// The interface for a line edit, a text area or a kit label (nullptr for
// any other object); the factory of accessible_interfaces asks it.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object);

// Tells the focus of a box that takes the keys, for its focus-in to call
// first: the framework tells it only after the focus-in, where the line
// edit has moved its caret and selection already, and a screen reader that
// hears the caret of a focused box first moves there silently. The
// framework's own telling that follows is not told again.
void tellFocus(QWidget& box);

// Runs a box's leaving (the framework's focus-out, which drops the
// selection) telling none of its caret and selection moves: a screen
// reader would say "unselected" of the box being left before it names the
// control the keys go to. What else the leaving changes is told.
void leaveUntold(QWidget& box, const std::function<void()>& leave);

}  // namespace AccessibleText
