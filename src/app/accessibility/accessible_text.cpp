#include "app/accessibility/accessible_text.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/accessibility/accessible_interfaces.h"
#include "app/accessibility/accessible_text_boundaries.h"
#include "app/accessibility/accessible_text_places.h"
#include "platform/key_codes.h"

namespace AccessibleText {

namespace {

using Keys::insidePair;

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
        const auto [from, to] = wholeRange(start, end);
        select(from, to);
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
        return onScreen(place(p.start, p.end));
    }
    // The character under a point of the widget's text (the text's end past
    // its last line); -1 outside the text's box.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = widget()->mapFromGlobal(point);
        if (!widget()->rect().contains(local)) return -1;
        const int at = offsetAt(local);
        if (at < 0 || at >= length()) return std::clamp(at, -1, length());
        return piece(*this, at, QAccessible::CharBoundary, Side::At).start;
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

    // The union of the places of the characters start..end, on the screen
    // (none where end stands before start).
    QRect rangeExtent(int start, int end) const {
        if (end != -1 && end < start) return {};
        const auto [from, to] = wholeRange(start, end);
        if (from >= to) return {};
        return onScreen(extent(from, to));
    }

    // The stretches of the text within a box on the screen, one for each line.
    std::vector<AccessibilityBus::TextRange> within(const QRect& box, AccessibilityBus::Clip across,
                                                    AccessibilityBus::Clip down) const {
        std::vector<AccessibilityBus::TextRange> ranges;
        for (const Piece& p : piecesWithin(box.translated(-widget()->mapToGlobal(QPoint(0, 0))), across, down))
            ranges.push_back({p.start, p.end, read(p.start, p.end)});
        return ranges;
    }

    // The piece at, before or after an offset, its offsets into start and end.
    QString answer(int offset, QAccessible::TextBoundaryType type, Side side, int* start, int* end) const {
        const Piece p = piece(*this, offset, type, side);
        *start = p.start;
        *end = p.end;
        return read(p.start, p.end);
    }

protected:
    // The stretches of a text of one line within a box of the widget: the
    // first character that reaches into it found by halves (the line's
    // places in text order), then each up to the box's far side.
    virtual std::vector<Piece> piecesWithin(const QRect& box, AccessibilityBus::Clip across, AccessibilityBus::Clip down) const {
        const int n = length();
        if (n == 0) return {};
        const int right = box.left() + box.width();
        const QRect line = place(0, piece(*this, 0, QAccessible::CharBoundary, Side::At).end);
        if (!withinBox(line.top(), line.top() + line.height(), box.top(), box.top() + box.height(), down)) return {};
        int first = 0;
        for (int high = n; first < high;) {
            const int middle = (first + high) / 2;
            const QRect r = place(middle, middle + 1);
            if (r.left() + r.width() > box.left()) high = middle;
            else first = middle + 1;
        }
        Piece stretch{-1, -1};
        for (int c = piece(*this, std::max(0, std::min(first, n - 1) - 1), QAccessible::CharBoundary, Side::At).start; c < n;) {
            const Piece p = piece(*this, c, QAccessible::CharBoundary, Side::At);
            const QRect r = place(p.start, p.end);
            if (r.left() >= right) break;
            if (withinBox(r.left(), r.left() + r.width(), box.left(), right, across)) {
                if (stretch.start < 0) stretch.start = p.start;
                stretch.end = p.end;
            }
            c = std::max(p.end, c + 1);
        }
        if (stretch.start < 0) return {};
        return {stretch};
    }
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
    // Where the characters start..end of one line stand, in the widget's
    // coordinates; where those of any range stand together.
    virtual QRect place(int start, int end) const = 0;
    virtual QRect extent(int start, int end) const { return place(start, end); }
    // The position of the character at a point of the widget (-1: none).
    virtual int offsetAt(QPoint local) const = 0;
    virtual std::pair<int, int> selected() const = 0;
    virtual void select(int start, int end) = 0;
    virtual int caret() const = 0;
    virtual void putCaret(int position) = 0;

private:
    bool splitsPair(int at) const { return at > 0 && at < length() && insidePair(read(at - 1, at + 1), 1); }
    // A range a client names, within the text, its ends outside pairs.
    std::pair<int, int> wholeRange(int start, int end) const {
        const int n = length();
        start = std::clamp(start, 0, n);
        end = std::clamp(end == -1 ? n : end, 0, n);
        if (start > end) std::swap(start, end);
        if (splitsPair(start)) --start;
        if (splitsPair(end)) ++end;
        return {start, end};
    }
    QRect onScreen(const QRect& r) const {
        if (r.isNull()) return r;
        return QRect(widget()->mapToGlobal(r.topLeft()), r.size());
    }
};

// Where characters of one line stand, from where the caret before each would.
QRect onOneLine(int left, qreal from, qreal to, int top, int height) {
    const int x = left + qRound(std::min(from, to)), right = left + qRound(std::max(from, to));
    return QRect(x, top, std::max(1, right - x), height);
}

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
    // Offsets apart on the one line stand as far apart as the caret before
    // each; one scrolled out of the box lies beyond its side.
    QRect place(int start, int end) const override {
        const QString t = edit()->displayText();
        const QFont font = edit()->font();
        const QRect caretAt = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = caretAt.center().x() - qRound(line_.x(t, font, caretPosition(t)));
        return onOneLine(left, line_.x(t, font, start), line_.x(t, font, end), caretAt.top(), caretAt.height());
    }
    int offsetAt(QPoint local) const override {
        const QString t = edit()->displayText();
        const QFont font = edit()->font();
        const QRect caretAt = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = caretAt.center().x() - qRound(line_.x(t, font, caretPosition(t)));
        return line_.at(t, font, local.x() + 0.5 - left);  // the pixel's middle
    }
    std::pair<int, int> selected() const override {
        if (!edit()->hasSelectedText()) return {edit()->cursorPosition(), edit()->cursorPosition()};
        return {edit()->selectionStart(), edit()->selectionEnd()};
    }
    void select(int start, int end) override { edit()->setSelection(start, end - start); }
    int caret() const override { return edit()->cursorPosition(); }
    void putCaret(int position) override { edit()->setCursorPosition(position); }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    int caretPosition(const QString& shownText) const { return std::min(edit()->cursorPosition(), int(shownText.size())); }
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
        // Within one block, from its own text: a cursor would lay it out.
        if (const QTextBlock b = edit()->document()->findBlock(from); b.isValid() && to < b.position() + b.length())
            return asShown(b.text().mid(from - b.position(), to - from));
        QTextCursor c(edit()->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        return asShown(c.selectedText());
    }
    QRect place(int start, int end) const override { return inArea(AreaPlaces(*edit()).place(start, end)); }
    QRect extent(int start, int end) const override { return inArea(AreaPlaces(*edit()).extent(start, end)); }
    std::vector<Piece> piecesWithin(const QRect& box, AccessibilityBus::Clip across, AccessibilityBus::Clip down) const override {
        return AreaPlaces(*edit()).within(box.translated(-edit()->viewport()->mapTo(edit(), QPoint(0, 0))), across, down);
    }
    int offsetAt(QPoint local) const override {
        const QPoint inView = edit()->viewport()->mapFrom(edit(), local);
        if (!edit()->viewport()->rect().contains(inView)) return -1;
        return AreaPlaces(*edit()).offsetAt(QPointF(inView) + QPointF(0.5, 0.5));  // the pixel's middle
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
    // From the viewport's coordinates to the area's.
    QRect inArea(const QRect& r) const {
        if (r.isNull()) return r;
        return r.translated(edit()->viewport()->mapTo(edit(), QPoint(0, 0)));
    }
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
    // A label is the label of its buddy, as the toolkit's labels are: a
    // screen reader reads a label that labels nothing as a text of the
    // window and says it with the window's name ("Save As dialog Files of
    // type:") before the control that has the keys.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> all = TextInterface::relations(match);
        if (match & QAccessible::Labelled)
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                all.append({buddy, QAccessible::Labelled});
        return all;
    }

protected:
    QString shown() const override {
        const QString t = label()->text();
        const bool rich = label()->textFormat() == Qt::RichText ||
                          (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
        // A label with a buddy draws its mnemonic ("File &name:") as an
        // underlined letter, and a doubled ampersand as one: it reads as drawn.
        if (!rich && label()->buddy()) return withoutMnemonic(t);
        if (!rich) return t;
        QTextDocument document;
        document.setHtml(t);
        return document.toPlainText();
    }
    static QString withoutMnemonic(const QString& t) {
        QString drawn;
        drawn.reserve(t.size());
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;  // "&&" draws one
            else if (t[i] == QLatin1Char('&')) continue;          // a trailing one draws nothing
            drawn += t[i];
        }
        return drawn;
    }
    // The text on one line, placed as the label aligns it.
    QRect place(int start, int end) const override {
        const QString t = shown();
        const QFont font = label()->font();
        const QRect line = lineBox(t, font);
        return onOneLine(line.left(), line_.x(t, font, start), line_.x(t, font, end), line.top(), line.height());
    }
    int offsetAt(QPoint local) const override {
        const QString t = shown();
        const QFont font = label()->font();
        const QRect line = lineBox(t, font);
        if (local.x() > line.right()) return -1;
        return line_.at(t, font, local.x() + 0.5 - line.left());  // the pixel's middle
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
    // Where the label's one line stands, as wide as its text.
    QRect lineBox(const QString& t, const QFont& font) const {
        const QFontMetrics metrics(font);
        const QRect area = label()->contentsRect();
        const int width = qRound(line_.x(t, font, int(t.size())));
        const Qt::Alignment a = QStyle::visualAlignment(label()->layoutDirection(), label()->alignment());
        const int left = a & Qt::AlignRight ? area.right() - width : a & Qt::AlignHCenter ? area.center().x() - width / 2
                                                                                          : area.left();
        const int top = a & Qt::AlignBottom ? area.bottom() - metrics.height()
                        : a & Qt::AlignTop  ? area.top()
                                            : area.center().y() - metrics.height() / 2;
        return QRect(left, top, width, metrics.height());
    }
    mutable OneLine line_;
};

}  // namespace

QAccessibleInterface* lineEditInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<QLineEdit, LineEditInterface>(object);
}

QAccessibleInterface* plainTextEditInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<QPlainTextEdit, TextEditInterface<QPlainTextEdit>>(object);
}

QAccessibleInterface* textEditInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<QTextEdit, TextEditInterface<QTextEdit>>(object);
}

QAccessibleInterface* labelInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<QLabel, LabelInterface>(object);
}

std::optional<QRect> rangeExtents(QAccessibleInterface& object, int start, int end) {
    const auto* text = dynamic_cast<const TextInterface*>(&object);
    if (!text || !object.isValid()) return std::nullopt;
    return text->rangeExtent(start, end);
}

std::optional<std::vector<AccessibilityBus::TextRange>> textWithin(QAccessibleInterface& object, const QRect& box,
                                                                   AccessibilityBus::Clip across, AccessibilityBus::Clip down) {
    const auto* text = dynamic_cast<const TextInterface*>(&object);
    if (!text || !object.isValid()) return std::nullopt;
    return text->within(box, across, down);
}

std::optional<AccessibilityBus::TextRange> textPiece(QAccessibleInterface& object, int offset,
                                                     QAccessible::TextBoundaryType type, AccessibilityBus::PieceSide side) {
    if (!object.isValid()) return std::nullopt;
    const Side asked = side == AccessibilityBus::PieceSide::Before ? Side::Before
                       : side == AccessibilityBus::PieceSide::At   ? Side::At
                                                                   : Side::After;
    AccessibilityBus::TextRange range;
    if (const auto* kit = dynamic_cast<const TextInterface*>(&object)) {
        range.text = kit->answer(offset, type, asked, &range.start, &range.end);
        return range;
    }
    QAccessibleTextInterface* text = object.textInterface();
    if (!text) return std::nullopt;
    // The toolkit's texts the kit does not answer for are its spin boxes'
    // figures, a few characters long: read whole, as they are.
    const QString whole = text->text(0, std::max(0, text->characterCount()));
    const Piece p = piece(whole, offset, type, asked);
    return AccessibilityBus::TextRange{p.start, p.end, whole.mid(p.start, p.end - p.start)};
}

}  // namespace AccessibleText
