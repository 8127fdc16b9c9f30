#include "app/widgets/accessible_text.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <functional>
#include <utility>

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

namespace {

// One line of a widget's text laid out once for as long as the widget shows
// that text in that font (measured from the line's start at each character,
// a long box would cost a pass over its text for every character's place).
class OneLine {
public:
    // Where the caret before position stands from the line's start.
    qreal x(const QString& text, const QFont& font, int position) {
        if (!layout_ || font_ != font || !(text.isSharedWith(text_) || text == text_)) {
            text_ = text;
            font_ = font;
            layout_ = std::make_unique<QTextLayout>(text, font);
            layout_->beginLayout();
            layout_->createLine();
            layout_->endLayout();
            readCount += text.size();  // laying out reads the whole text once
        }
        if (layout_->lineCount() == 0) return 0;
        return layout_->lineAt(0).cursorToX(std::clamp(position, 0, int(text_.size())));
    }

private:
    QString text_;
    QFont font_;
    std::unique_ptr<QTextLayout> layout_;
};

// The text interface over what a widget shows; each kind says where its
// characters stand and how its caret and selection move.
class TextInterface : public QAccessibleWidget, public QAccessibleTextInterface, public Source {
public:
    TextInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // What it shows is its value.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
    }

    QString text(int start, int end) const override {
        const int n = length();
        start = std::clamp(start, 0, n);
        end = std::clamp(end == -1 ? n : end, start, n);
        return read(start, end);
    }
    int characterCount() const override { return length(); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return answer(offset, type, Side::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return answer(offset, type, Side::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return answer(offset, type, Side::After, start, end);
    }

    void selection(int index, int* start, int* end) const override {
        const auto [s, e] = selected();
        if (index == 0 && s != e) {
            *start = s;
            *end = e;
        } else {
            *start = *end = 0;
        }
    }
    int selectionCount() const override {
        const auto [s, e] = selected();
        return s != e ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) putCaret(caret());
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        const int n = length();
        start = std::clamp(start, 0, n);
        end = std::clamp(end == -1 ? n : end, 0, n);
        if (start > end) std::swap(start, end);
        if (splitsPair(start)) --start;
        if (splitsPair(end)) ++end;
        select(start, end);
    }
    int cursorPosition() const override { return caret(); }
    void setCursorPosition(int position) override {
        const int n = length();
        position = std::clamp(position == -1 ? n : position, 0, n);
        if (splitsPair(position)) --position;
        putCaret(position);
    }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= length()) return {};
        const Piece p = piece(*this, offset, QAccessible::CharBoundary, Side::At);
        const QRect r = place(p.start, p.end);
        return QRect(widget()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = widget()->mapFromGlobal(point);
        if (!widget()->rect().contains(local)) return -1;
        return std::clamp(offsetAt(local), -1, characterCount());
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        // One run of the widget's own look.
        const int n = length();
        if (offset < 0 || offset > n) {
            *start = *end = std::clamp(offset, 0, n);
            return {};
        }
        *start = 0;
        *end = n;
        return {};
    }

protected:
    // A box's states: editable or read only, its text selectable.
    QAccessible::State boxState(bool readOnly) const {
        QAccessible::State s = QAccessibleWidget::state();
        if (readOnly) s.readOnly = true;
        else s.editable = true;
        s.selectableText = true;
        return s;
    }
    // The text as the widget shows it, one unit for each of its offsets
    // (Source: its length, and a stretch of it).
    virtual QString shown() const = 0;
    QString slice(int from, int to) const override { return shown().mid(from, to - from); }
    // Where the characters start..end stand, in the widget's coordinates.
    virtual QRect place(int start, int end) const = 0;
    virtual int offsetAt(QPoint local) const = 0;
    virtual std::pair<int, int> selected() const = 0;
    virtual void select(int start, int end) = 0;
    virtual int caret() const = 0;
    virtual void putCaret(int position) = 0;

private:
    QString answer(int offset, QAccessible::TextBoundaryType type, Side side, int* start, int* end) const {
        const Piece p = piece(*this, offset, type, side);
        *start = p.start;
        *end = p.end;
        return read(p.start, p.end);
    }
    bool splitsPair(int at) const { return at > 0 && at < length() && insidePair(read(at - 1, at + 1), 1); }
};

class LineEditInterface : public TextInterface {
public:
    explicit LineEditInterface(QLineEdit* edit) : TextInterface(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = boxState(edit()->isReadOnly());
        if (edit()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        return s;
    }
    int length() const override { return int(shown().size()); }

protected:
    QString shown() const override {
        switch (edit()->echoMode()) {
            case QLineEdit::Normal: return edit()->text();
            case QLineEdit::NoEcho: return {};
            default: return edit()->displayText();
        }
    }
    // Offsets apart on the one line stand as far apart as the caret before each.
    QRect place(int start, int end) const override {
        const QString t = edit()->displayText();
        const QFont font = edit()->font();
        const QRect caretAt = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretPosition = std::min(edit()->cursorPosition(), int(t.size()));
        const qreal from = line_.x(t, font, start), to = line_.x(t, font, end);
        const int x = caretAt.center().x() + qRound(std::min(from, to) - line_.x(t, font, caretPosition));
        return QRect(x, caretAt.top(), std::max(1, qRound(std::abs(to - from))), caretAt.height());
    }
    int offsetAt(QPoint local) const override { return edit()->cursorPositionAt(local); }
    std::pair<int, int> selected() const override {
        if (!edit()->hasSelectedText()) return {edit()->cursorPosition(), edit()->cursorPosition()};
        return {edit()->selectionStart(), edit()->selectionEnd()};
    }
    void select(int start, int end) override { edit()->setSelection(start, end - start); }
    int caret() const override { return edit()->cursorPosition(); }
    void putCaret(int position) override { edit()->setCursorPosition(position); }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    mutable OneLine line_;
};

// A text area of either kind, laid out by its document.
template <class Edit>
class TextEditInterface : public TextInterface {
public:
    explicit TextEditInterface(Edit* edit) : TextInterface(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = boxState(edit()->isReadOnly());
        s.multiLine = true;
        return s;
    }
    int length() const override { return std::max(0, edit()->document()->characterCount() - 1); }

    // The lines as the area wraps them, of the blocks from..to reaches (each
    // laid out as it would be shown).
    std::optional<std::vector<int>> lineStartsIn(int from, int to) const override {
        std::vector<int> starts;
        QTextDocument* document = edit()->document();
        for (QTextBlock b = document->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
            const QTextLayout* layout = b.layout();
            if (layout && layout->lineCount() == 0) document->documentLayout()->blockBoundingRect(b);
            const int lines = layout ? layout->lineCount() : 0;
            if (lines == 0) {
                starts.push_back(b.position());
                continue;
            }
            // The lines of a long block that reach from..to, found by halves.
            int first = 0;
            for (int high = lines - 1; first < high;) {
                const int mid = (first + high + 1) / 2;
                if (b.position() + layout->lineAt(mid).textStart() <= from) first = mid;
                else high = mid - 1;
            }
            for (int i = first; i < lines && b.position() + layout->lineAt(i).textStart() < to; ++i)
                starts.push_back(b.position() + layout->lineAt(i).textStart());
        }
        return starts;
    }

protected:
    // The document's own characters, its block and frame ends as line ends.
    QString shown() const override { return asShown(edit()->document()->toRawText()); }
    QString slice(int from, int to) const override {
        if (from >= to) return {};
        QTextCursor c(edit()->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        return asShown(c.selectedText());
    }
    QRect place(int start, int end) const override {
        const int last = length();
        QTextCursor c(edit()->document());
        c.setPosition(std::clamp(start, 0, last));
        const QRect from = edit()->cursorRect(c);
        c.setPosition(std::clamp(end, 0, last));
        const QRect to = edit()->cursorRect(c);
        const int width = to.top() == from.top() && to.x() > from.x()
                              ? to.x() - from.x()
                              : QFontMetrics(edit()->font()).horizontalAdvance(read(start, end));
        const QPoint at = edit()->viewport()->mapTo(edit(), from.topLeft());
        return QRect(at, QSize(std::max(1, width), from.height()));
    }
    int offsetAt(QPoint local) const override {
        const QPoint inView = edit()->viewport()->mapFrom(edit(), local);
        if (!edit()->viewport()->rect().contains(inView)) return -1;
        return edit()->cursorForPosition(inView).position();
    }
    std::pair<int, int> selected() const override {
        const QTextCursor c = edit()->textCursor();
        return {c.selectionStart(), c.selectionEnd()};
    }
    void select(int start, int end) override {
        QTextCursor c = edit()->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        edit()->setTextCursor(c);
    }
    int caret() const override { return edit()->textCursor().position(); }
    void putCaret(int position) override {
        QTextCursor c = edit()->textCursor();
        c.setPosition(position);
        edit()->setTextCursor(c);
    }

private:
    Edit* edit() const { return static_cast<Edit*>(widget()); }
    static QString asShown(QString t) {
        for (QChar& c : t)
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
                c = QLatin1Char('\n');
        return t;
    }
};

// A kit label: a caption, or a read-out whose figure is its value.
class LabelInterface : public TextInterface {
public:
    explicit LabelInterface(QLabel* label) : TextInterface(label, QAccessible::StaticText) {}
    using TextInterface::text;

    QString text(QAccessible::Text t) const override {
        QString s = TextInterface::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = shown();
        return s;
    }
    int length() const override { return int(shown().size()); }

protected:
    QString shown() const override {
        const QString t = label()->text();
        const bool rich = label()->textFormat() == Qt::RichText ||
                          (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
        if (!rich) return t;
        QTextDocument document;
        document.setHtml(t);
        return document.toPlainText();
    }
    // The text on one line, placed as the label aligns it.
    QRect place(int start, int end) const override {
        const QString t = shown();
        const QFont font = label()->font();
        const QFontMetrics metrics(font);
        const QRect area = label()->contentsRect();
        const int width = qRound(line_.x(t, font, int(t.size())));
        const Qt::Alignment a = QStyle::visualAlignment(label()->layoutDirection(), label()->alignment());
        const int left = a & Qt::AlignRight ? area.right() - width : a & Qt::AlignHCenter ? area.center().x() - width / 2
                                                                                          : area.left();
        const int top = a & Qt::AlignBottom ? area.bottom() - metrics.height()
                        : a & Qt::AlignTop  ? area.top()
                                            : area.center().y() - metrics.height() / 2;
        const qreal from = line_.x(t, font, start), to = line_.x(t, font, end);
        return QRect(left + qRound(std::min(from, to)), top, std::max(1, qRound(std::abs(to - from))), metrics.height());
    }
    int offsetAt(QPoint local) const override {
        const std::vector<int> at = boundaries(shown(), QAccessible::CharBoundary);
        for (std::size_t i = 0; i + 1 < at.size(); ++i)
            if (place(at[i], at[i + 1]).right() >= local.x()) return at[i];
        return -1;
    }
    std::pair<int, int> selected() const override {
        if (!label()->hasSelectedText()) return {0, 0};
        const int s = label()->selectionStart();
        return {s, s + int(label()->selectedText().size())};
    }
    void select(int start, int end) override {
        if (label()->textInteractionFlags() & Qt::TextSelectableByMouse) label()->setSelection(start, end - start);
    }
    int caret() const override { return 0; }
    void putCaret(int) override {}

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    mutable OneLine line_;
};

}  // namespace

namespace {

// Events held back from the bus while one is expected: those `drops` picks
// are dropped, every other goes on to the handler of the moment, else to
// the platform. One at a time; it ends as its event comes, or by end().
class Dropping {
public:
    using Picks = std::function<bool(QAccessibleEvent*)>;
    // untilOne: it ends with the first event it drops.
    static void begin(Picks drops, bool untilOne) {
        end();
        drops_ = std::move(drops);
        untilOne_ = untilOne;
        outer_ = QAccessible::installUpdateHandler(&seen);
        on_ = true;
    }
    // The handler before is put back, unless another replaced this one since.
    static void end() {
        if (!std::exchange(on_, false)) return;
        const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(outer_);
        if (current != &seen) QAccessible::installUpdateHandler(current);
        outer_ = nullptr;
        drops_ = nullptr;
    }

private:
    static void seen(QAccessibleEvent* event) {
        if (drops_ && drops_(event)) {
            if (untilOne_) end();
            return;
        }
        if (outer_) outer_(event);
        else if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->notifyAccessibilityUpdate(event);
    }
    static inline Picks drops_;
    static inline QAccessible::UpdateHandler outer_ = nullptr;
    static inline bool on_ = false, untilOne_ = false;
};

bool isOf(QAccessibleEvent* event, const QPointer<QWidget>& box) {
    return box && event->object() == box.data() && event->child() < 0;
}

}  // namespace

// The framework's own telling follows the focus-in at once (QWidget::setFocus),
// and is dropped as it comes: a screen reader that hears a focus twice keeps
// the later one, after the caret's move. A focus-in that none follows ends
// the wait as the events of the moment have run.
void tellFocus(QWidget& box) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent focus(&box, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    const QPointer<QWidget> at(&box);
    Dropping::begin([at](QAccessibleEvent* e) { return e->type() == QAccessible::Focus && isOf(e, at); }, true);
    QMetaObject::invokeMethod(qApp, [] { Dropping::end(); }, Qt::QueuedConnection);
}

void leaveUntold(QWidget& box, const std::function<void()>& leave) {
    if (!QAccessible::isActive()) {
        leave();
        return;
    }
    const QPointer<QWidget> at(&box);
    Dropping::begin(
        [at](QAccessibleEvent* e) {
            return (e->type() == QAccessible::TextSelectionChanged || e->type() == QAccessible::TextCaretMoved) && isOf(e, at);
        },
        false);
    leave();
    Dropping::end();
}

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit"))
        if (auto* e = qobject_cast<QLineEdit*>(object)) return new LineEditInterface(e);
    if (className == QLatin1String("QPlainTextEdit"))
        if (auto* e = qobject_cast<QPlainTextEdit*>(object)) return new TextEditInterface<QPlainTextEdit>(e);
    if (className == QLatin1String("QTextEdit"))
        if (auto* e = qobject_cast<QTextEdit*>(object)) return new TextEditInterface<QTextEdit>(e);
    if (className == QLatin1String("Label"))
        if (auto* l = qobject_cast<QLabel*>(object)) return new LabelInterface(l);
    return nullptr;
}

}  // namespace AccessibleText
