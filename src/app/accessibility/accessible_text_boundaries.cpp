#include "app/accessibility/accessible_text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/key_codes.h"

namespace AccessibleText {

namespace {

using Keys::insidePair;

// The code point that begins at i (a pair whole).
char32_t codePointAt(const QString& text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

// A character that joins the one before it (a mark, a joiner, a skin
// tone): no character begins with it.
bool joinsBefore(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing: return true;
        default: return c == 0x200C || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF);
    }
}

// A character of no script of its own: a blank, a figure, a sign, an emoji,
// a flag's half, a mark.
bool ofNoScript(char32_t c) {
    const QChar::Script s = QChar::script(c);
    return s == QChar::Script_Common || s == QChar::Script_Inherited || s == QChar::Script_Unknown;
}

// The finder's boundaries, walked forward only (each step moves on, so the
// walk ends within the text); itemsOnly keeps those that begin or end a word.
std::vector<int> finderWalk(const QString& text, QTextBoundaryFinder::BoundaryType type, bool itemsOnly) {
    std::vector<int> at{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype p = finder.toNextBoundary(); p > at.back() && p < text.size(); p = finder.toNextBoundary()) {
        if (itemsOnly && !(finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
            continue;
        at.push_back(int(p));
    }
    return at;
}

// The characters of a text: the finder's, found apart in each run of
// characters of no script and each run of the others. The finder's rules
// for some scripts (Devanagari) take in the characters of no script around
// their letters, as far as they reach, and then part a flag in two, a pair
// of surrogates, or a mark from the character before it: whether a
// character stood whole would hang on what stands far from it.
std::vector<int> characterStarts(const QString& text) {
    std::vector<int> at{0};
    for (qsizetype run = 0; run < text.size();) {
        const bool none = ofNoScript(codePointAt(text, run));
        qsizetype end = run;
        while (end < text.size()) {
            const char32_t c = codePointAt(text, end);
            if (ofNoScript(c) != none) break;
            end += QChar::requiresSurrogates(c) ? 2 : 1;
        }
        if (run > 0) at.push_back(int(run));
        for (int p : finderWalk(text.mid(run, end - run), QTextBoundaryFinder::Grapheme, false))
            if (p > 0) at.push_back(int(run) + p);
        run = end;
    }
    return at;
}

// The boundaries of the kind, none inside a pair nor, between characters,
// before one that joins the one before.
std::vector<int> finderBoundaries(const QString& text, QTextBoundaryFinder::BoundaryType type, bool itemsOnly) {
    std::vector<int> at = type == QTextBoundaryFinder::Grapheme ? characterStarts(text) : finderWalk(text, type, itemsOnly);
    at.erase(std::remove_if(at.begin() + 1, at.end(),
                            [&](int p) {
                                return insidePair(text, p) ||
                                       (type == QTextBoundaryFinder::Grapheme && joinsBefore(codePointAt(text, p)));
                            }),
             at.end());
    return at;
}

std::vector<int> startsAfterBreaks(const QString& text, bool lineSeparators) {
    std::vector<int> at{0};
    for (int i = 0; i + 1 < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || (lineSeparators && c == QChar::LineSeparator))
            at.push_back(i + 1);
    }
    return at;
}

}  // namespace

std::vector<int> boundaries(const QString& text, QAccessible::TextBoundaryType type, const std::vector<int>& lineStarts) {
    const int length = int(text.size());
    if (length == 0) return {0};
    std::vector<int> at;
    switch (type) {
        case QAccessible::CharBoundary: at = finderBoundaries(text, QTextBoundaryFinder::Grapheme, false); break;
        case QAccessible::WordBoundary: at = finderBoundaries(text, QTextBoundaryFinder::Word, true); break;
        case QAccessible::SentenceBoundary: at = finderBoundaries(text, QTextBoundaryFinder::Sentence, false); break;
        case QAccessible::LineBoundary:
            if (lineStarts.empty()) {
                at = startsAfterBreaks(text, true);
                break;
            }
            at.push_back(0);
            for (int s : lineStarts)
                if (s > 0 && s < length && !insidePair(text, s)) at.push_back(s);
            break;
        case QAccessible::ParagraphBoundary: at = startsAfterBreaks(text, false); break;
        case QAccessible::NoBoundary: at = {0}; break;
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    at.push_back(length);
    return at;
}

namespace {

long long readCount = 0;

// A whole string as a source (a line's starts given beside it).
class StringSource : public Source {
public:
    StringSource(const QString& text, const std::vector<int>& lineStarts) : text_(text), lineStarts_(lineStarts) {}
    int length() const override { return int(text_.size()); }
    std::optional<std::vector<int>> lineStartsIn(int, int) const override {
        if (lineStarts_.empty()) return std::nullopt;
        return lineStarts_;
    }

protected:
    QString slice(int from, int to) const override { return text_.mid(from, to - from); }

private:
    const QString& text_;
    const std::vector<int>& lineStarts_;
};

// How far on each side of an offset a request reads at first; it reads
// twice as far each time the pieces it names reach beyond what it read.
int firstReach(QAccessible::TextBoundaryType type) {
    switch (type) {
        case QAccessible::CharBoundary: return 16;
        case QAccessible::WordBoundary: return 64;
        default: return 256;
    }
}

bool regionalIndicatorEndsAt(const Source& text, int at) {
    const QString two = text.read(at - 2, at);
    if (!two.at(0).isHighSurrogate() || !two.at(1).isLowSurrogate()) return false;
    const char32_t c = QChar::surrogateToUcs4(two.at(0), two.at(1));
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// The boundaries of the kind within a stretch of the text, from..to,
// ascending: those that are the whole text's own. The finder's boundaries
// near a cut end of the stretch may be its cut's (a word parted there), so
// only those a quarter of the stretch in from a cut end are kept; a line's
// or a paragraph's start is known from the character before it.
std::vector<int> boundariesWithin(const Source& text, QAccessible::TextBoundaryType type, int from, int to) {
    const int length = text.length();
    // A stretch begins at a whole character, and flags pair their regional
    // indicators from the first of a run on: before the run it would cut.
    if (from > 0 && from < length && insidePair(text.read(from - 1, from + 1), 1)) --from;
    if (type == QAccessible::CharBoundary || type == QAccessible::WordBoundary)
        while (from >= 2 && regionalIndicatorEndsAt(text, from)) from -= 2;
    const QString part = text.read(from, to);
    std::vector<int> inPart;  // offsets in part
    bool exact = true;
    switch (type) {
        case QAccessible::CharBoundary:
            inPart = finderBoundaries(part, QTextBoundaryFinder::Grapheme, false);
            exact = false;
            break;
        case QAccessible::WordBoundary:
            inPart = finderBoundaries(part, QTextBoundaryFinder::Word, true);
            exact = false;
            break;
        case QAccessible::SentenceBoundary:
            inPart = finderBoundaries(part, QTextBoundaryFinder::Sentence, false);
            exact = false;
            break;
        case QAccessible::LineBoundary:
            if (const std::optional<std::vector<int>> starts = text.lineStartsIn(from, to)) {
                for (int s : *starts)
                    if (s > from && s < to && !insidePair(part, s - from)) inPart.push_back(s - from);
                break;
            }
            inPart = startsAfterBreaks(part, true);
            break;
        case QAccessible::ParagraphBoundary: inPart = startsAfterBreaks(part, false); break;
        case QAccessible::NoBoundary: break;
    }
    const int margin = exact ? 1 : std::max(1, (to - from) / 4);
    const int keptFrom = from == 0 ? 0 : from + margin, keptTo = to == length ? length : to - margin;
    std::vector<int> at;
    if (from == 0) at.push_back(0);
    for (int p : inPart)
        if (from + p > 0 && from + p < length && from + p >= keptFrom && from + p <= keptTo) at.push_back(from + p);
    if (to == length) at.push_back(length);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

}  // namespace

QString Source::read(int from, int to) const {
    readCount += to - from;
    return slice(from, to);
}

long long charactersRead() { return readCount; }

void countRead(long long characters) { readCount += characters; }

Piece piece(const QString& text, int offset, QAccessible::TextBoundaryType type, Side side,
            const std::vector<int>& lineStarts) {
    return piece(StringSource(text, lineStarts), offset, type, side);
}

Piece piece(const Source& text, int offset, QAccessible::TextBoundaryType type, Side side) {
    const int length = text.length();
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) {
        const int p = std::clamp(offset, 0, length);
        return {p, p};
    }
    if (length == 0) return {0, 0};
    if (type == QAccessible::NoBoundary) {
        if (side == Side::At) return {0, length};
        return side == Side::Before ? Piece{0, 0} : Piece{length, length};
    }
    // The piece asked for, counted from the one that holds the character at
    // o: at the end a character is none (the one after the last), any other
    // piece is the last.
    const bool atEnd = offset == length;
    const int o = atEnd ? length - 1 : offset;
    int wanted = side == Side::Before ? -1 : side == Side::At ? 0 : 1;
    if (atEnd && type == QAccessible::CharBoundary) ++wanted;
    for (int reach = firstReach(type);; reach *= 2) {
        const int from = std::max(0, o - reach), to = std::min(length, o + reach + 1);
        const bool whole = from == 0 && to == length;
        const std::vector<int> at = boundariesWithin(text, type, from, to);
        // The piece that holds o runs from *(up - 1) to *up.
        const auto up = std::upper_bound(at.begin(), at.end(), o);
        if (up == at.begin() || up == at.end()) {
            if (whole) return {0, 0};  // cannot be: the ends are boundaries
            continue;
        }
        const int start = *(up - 1), end = *up;
        if (wanted == 0) return {start, end};
        if (wanted < 0) {
            if (start == 0) return {0, 0};
            if (up - 1 != at.begin()) return {*(up - 2), start};
        } else {
            if (end == length || wanted > 1) return {length, length};
            if (up + 1 != at.end()) return {end, *(up + 1)};
        }
        if (whole) return {0, 0};  // cannot be: the ends are boundaries
    }
}

}  // namespace AccessibleText
