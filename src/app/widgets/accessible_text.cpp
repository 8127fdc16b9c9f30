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
#include <functional>
#include <utility>

#include "platform/key_codes.h"

namespace AccessibleText {

namespace {

using Keys::insidePair;

// The finder's boundaries, walked forward only (each step moves on, so the
// walk ends within the text), none inside a pair; itemsOnly keeps those
// that begin or end a word.
std::vector<int> finderBoundaries(const QString& text, QTextBoundaryFinder::BoundaryType type, bool itemsOnly) {
    std::vector<int> at{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype p = finder.toNextBoundary(); p > at.back() && p < text.size(); p = finder.toNextBoundary()) {
        if (insidePair(text, int(p))) continue;
        if (itemsOnly && !(finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
            continue;
        at.push_back(int(p));
    }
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

Piece piece(const QString& text, int offset, QAccessible::TextBoundaryType type, Side side,
            const std::vector<int>& lineStarts) {
    const int length = int(text.size());
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) {
        const int p = std::clamp(offset, 0, length);
        return {p, p};
    }
    const std::vector<int> at = boundaries(text, type, lineStarts);
    const int pieces = int(at.size()) - 1;
    if (pieces <= 0) return {0, 0};
    // At the end a character is none; any other piece is the last.
    int i = offset == length ? (type == QAccessible::CharBoundary ? pieces : pieces - 1)
                             : int(std::upper_bound(at.begin(), at.end(), offset) - at.begin()) - 1;
    if (side == Side::Before) --i;
    if (side == Side::After) ++i;
    if (i < 0) return {0, 0};
    if (i >= pieces) return {length, length};
    return {at[std::size_t(i)], at[std::size_t(i) + 1]};
}

namespace {

// The text interface over what a widget shows; each kind says where its
// characters stand and how its caret and selection move.
class TextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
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
        const QString t = shown();
        start = std::clamp(start, 0, int(t.size()));
        end = std::clamp(end == -1 ? int(t.size()) : end, start, int(t.size()));
        return t.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }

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
        const QString t = shown();
        const int length = int(t.size());
        start = std::clamp(start, 0, length);
        end = std::clamp(end == -1 ? length : end, 0, length);
        if (start > end) std::swap(start, end);
        if (insidePair(t, start)) --start;
        if (insidePair(t, end)) ++end;
        select(start, end);
    }
    int cursorPosition() const override { return caret(); }
    void setCursorPosition(int position) override {
        const QString t = shown();
        position = std::clamp(position == -1 ? int(t.size()) : position, 0, int(t.size()));
        if (insidePair(t, position)) --position;
        putCaret(position);
    }

    QRect characterRect(int offset) const override {
        const QString t = shown();
        if (offset < 0 || offset >= t.size()) return {};
        const Piece p = piece(t, offset, QAccessible::CharBoundary, Side::At);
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
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *start = *end = std::clamp(offset, 0, length);
            return {};
        }
        *start = 0;
        *end = length;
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
    // The text as the widget shows it, one unit for each of its offsets.
    virtual QString shown() const = 0;
    virtual std::vector<int> lineStarts() const { return {}; }
    // Where the characters start..end stand, in the widget's coordinates.
    virtual QRect place(int start, int end) const = 0;
    virtual int offsetAt(QPoint local) const = 0;
    virtual std::pair<int, int> selected() const = 0;
    virtual void select(int start, int end) = 0;
    virtual int caret() const = 0;
    virtual void putCaret(int position) = 0;

private:
    QString answer(int offset, QAccessible::TextBoundaryType type, Side side, int* start, int* end) const {
        const QString t = shown();
        const Piece p = piece(t, offset, type, side, type == QAccessible::LineBoundary ? lineStarts() : std::vector<int>{});
        *start = p.start;
        *end = p.end;
        return t.mid(p.start, p.end - p.start);
    }
};

class LineEditInterface : public TextInterface {
public:
    explicit LineEditInterface(QLineEdit* edit) : TextInterface(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = boxState(edit()->isReadOnly());
        if (edit()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        return s;
    }

protected:
    QString shown() const override {
        switch (edit()->echoMode()) {
            case QLineEdit::Normal: return edit()->text();
            case QLineEdit::NoEcho: return {};
            default: return edit()->displayText();
        }
    }
    // Offsets apart on the one line are their texts' widths apart.
    QRect place(int start, int end) const override {
        const QString t = edit()->displayText();
        const QFontMetrics metrics(edit()->font());
        const QRect caretAt = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretPosition = std::min(edit()->cursorPosition(), int(t.size()));
        const int x = caretAt.center().x() + metrics.horizontalAdvance(t.left(start)) -
                      metrics.horizontalAdvance(t.left(caretPosition));
        return QRect(x, caretAt.top(), std::max(1, metrics.horizontalAdvance(t.mid(start, end - start))), caretAt.height());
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

protected:
    // The document's own characters, its block and frame ends as line ends.
    QString shown() const override {
        QString t = edit()->document()->toRawText();
        for (QChar& c : t)
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
                c = QLatin1Char('\n');
        return t;
    }
    // The lines as the area wraps them (a block not yet laid out is one line).
    std::vector<int> lineStarts() const override {
        std::vector<int> starts;
        for (QTextBlock b = edit()->document()->begin(); b.isValid(); b = b.next()) {
            const QTextLayout* layout = b.layout();
            if (!layout || layout->lineCount() == 0) {
                starts.push_back(b.position());
                continue;
            }
            for (int i = 0; i < layout->lineCount(); ++i) starts.push_back(b.position() + layout->lineAt(i).textStart());
        }
        return starts;
    }
    QRect place(int start, int end) const override {
        const int last = edit()->document()->characterCount() - 1;
        QTextCursor c(edit()->document());
        c.setPosition(std::clamp(start, 0, last));
        const QRect from = edit()->cursorRect(c);
        c.setPosition(std::clamp(end, 0, last));
        const QRect to = edit()->cursorRect(c);
        const int width = to.top() == from.top() && to.x() > from.x()
                              ? to.x() - from.x()
                              : QFontMetrics(edit()->font()).horizontalAdvance(shown().mid(start, end - start));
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
        const QFontMetrics metrics(label()->font());
        const QRect area = label()->contentsRect();
        const int width = metrics.horizontalAdvance(t);
        const Qt::Alignment a = QStyle::visualAlignment(label()->layoutDirection(), label()->alignment());
        const int left = a & Qt::AlignRight ? area.right() - width : a & Qt::AlignHCenter ? area.center().x() - width / 2
                                                                                          : area.left();
        const int top = a & Qt::AlignBottom ? area.bottom() - metrics.height()
                        : a & Qt::AlignTop  ? area.top()
                                            : area.center().y() - metrics.height() / 2;
        return QRect(left + metrics.horizontalAdvance(t.left(start)), top,
                     std::max(1, metrics.horizontalAdvance(t.mid(start, end - start))), metrics.height());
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
