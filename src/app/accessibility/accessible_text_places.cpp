#include "app/accessibility/accessible_text_places.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace AccessibleText {

namespace {

// The plain area's first block shown and where its layout stands in the
// viewport, which the framework keeps to the area's own subclasses.
struct PlainView : QPlainTextEdit {
    static QTextBlock firstShown(const QPlainTextEdit& area) { return (area.*(&PlainView::firstVisibleBlock))(); }
    static QPointF offset(const QPlainTextEdit& area) { return (area.*(&PlainView::contentOffset))(); }
};

}  // namespace

bool withinBox(int from, int to, int low, int high, AccessibilityBus::Clip clip) {
    using AccessibilityBus::Clip;
    if (to <= low || from >= high) return false;
    if ((clip == Clip::Min || clip == Clip::Both) && from < low) return false;
    if ((clip == Clip::Max || clip == Clip::Both) && to > high) return false;
    return true;
}

QTextLayout& OneLine::laidOut(const QString& text, const QFont& font) {
    if (!layout_ || font_ != font || !(text.isSharedWith(text_) || text == text_)) {
        text_ = text;
        font_ = font;
        layout_ = std::make_unique<QTextLayout>(text, font);
        layout_->beginLayout();
        layout_->createLine();
        layout_->endLayout();
        countRead(text.size());  // laying out reads the whole text once
    }
    return *layout_;
}

qreal OneLine::x(const QString& text, const QFont& font, int position) {
    const QTextLayout& layout = laidOut(text, font);
    if (layout.lineCount() == 0) return 0;
    return layout.lineAt(0).cursorToX(std::clamp(position, 0, int(text_.size())));
}

int OneLine::at(const QString& text, const QFont& font, qreal x) {
    const QTextLayout& layout = laidOut(text, font);
    if (layout.lineCount() == 0) return 0;
    return std::clamp(layout.lineAt(0).xToCursor(x, QTextLine::CursorOnCharacter), 0, int(text_.size()));
}

AreaPlaces::AreaPlaces(const QPlainTextEdit& area)
    : area_(area), document_(area.document()), plain_(true), shift_(PlainView::offset(area)) {}

AreaPlaces::AreaPlaces(const QTextEdit& area) : area_(area), document_(area.document()), plain_(false) {
    // As the rich area scrolls its document (a right-to-left area from its right).
    const QScrollBar* across = area.horizontalScrollBar();
    const int x = area.isRightToLeft() ? across->maximum() - across->value() : across->value();
    shift_ = QPointF(-x, -area.verticalScrollBar()->value());
}

void AreaPlaces::layOut(const QTextBlock& block) const {
    if (!block.isValid() || !block.layout() || block.layout()->lineCount() > 0) return;
    document_->documentLayout()->blockBoundingRect(block);
    countRead(block.length());
}

qreal AreaPlaces::lineHeight() const {
    if (lineHeight_ > 0) return lineHeight_;
    // A line of the area's font, laid out as the plain layout lays out each.
    QTextLayout sample(QStringLiteral("x"), document_->defaultFont());
    sample.setTextOption(document_->defaultTextOption());
    sample.beginLayout();
    QTextLine line = sample.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(1e6);
    sample.endLayout();
    lineHeight_ = line.height() + (line.leading() < 0 ? std::ceil(line.leading()) : 0);
    if (lineHeight_ <= 0) lineHeight_ = 1;
    return lineHeight_;
}

// From the first block shown, up and down as far as the view's height
// beyond it, each block as high as drawn (laid out, as the area draws it).
void AreaPlaces::walk() const {
    if (walked_) return;
    walked_ = true;
    const auto& area = static_cast<const QPlainTextEdit&>(area_);
    const qreal reach = std::max(1, area.viewport()->height());
    const QTextBlock first = PlainView::firstShown(area);
    const auto heightOf = [this](const QTextBlock& b) {
        if (!b.isVisible()) return qreal(0);
        layOut(b);
        return document_->documentLayout()->blockBoundingRect(b).height();
    };
    qreal y = shift_.y();
    for (QTextBlock b = first.previous(); b.isValid() && y > -reach; b = b.previous()) {
        y -= heightOf(b);
        tops_.push_back({b.blockNumber(), y});
    }
    std::reverse(tops_.begin(), tops_.end());
    y = shift_.y();
    QTextBlock b = first;
    for (; b.isValid() && (b == first || y < 2 * reach); b = b.next()) {
        tops_.push_back({b.blockNumber(), y});
        y += heightOf(b);
    }
    afterWalk_ = b;
    afterTop_ = y;
}

qreal AreaPlaces::walkedTop(int blockNumber, bool* found) const {
    const auto at = std::lower_bound(tops_.begin(), tops_.end(), blockNumber,
                                     [](const std::pair<int, qreal>& t, int n) { return t.first < n; });
    *found = at != tops_.end() && at->first == blockNumber;
    return *found ? at->second : 0;
}

// A plain area's block beyond the walk stands as many lines from the walk's
// end as the area counts between them.
QPointF AreaPlaces::origin(const QTextBlock& block, bool layingOut) const {
    if (layingOut) layOut(block);
    if (!plain_) return document_->documentLayout()->blockBoundingRect(block).topLeft() + shift_;
    walk();
    const int number = block.blockNumber();
    bool found = false;
    qreal top = walkedTop(number, &found);
    if (!found && !tops_.empty() && number < tops_.front().first) {
        const QTextBlock firstWalked = document_->findBlockByNumber(tops_.front().first);
        top = tops_.front().second - (firstWalked.firstLineNumber() - block.firstLineNumber()) * lineHeight();
    } else if (!found) {
        top = afterTop_ + (block.firstLineNumber() - afterWalk_.firstLineNumber()) * lineHeight();
    }
    return {shift_.x(), top};
}

// The place of from..to on one line: its left edge at the caret before
// from, its right at the caret before to, and each character in it a pixel
// wide at least (a blank that hangs past a wrapped line's end has no
// width); the line break after it where withBreak (a pixel past the
// line's end).
QRect AreaPlaces::part(const QTextBlock& block, const QTextLine& line, QPointF at, int from, int to, bool withBreak) const {
    const int lineEnd = line.textStart() + line.textLength();
    const int end = std::min(to - block.position(), lineEnd);
    const qreal x1 = line.cursorToX(from - block.position());
    const qreal x2 = line.cursorToX(end);
    const int left = qRound(at.x() + std::min(x1, x2));
    int right = std::max(qRound(at.x() + std::max(x1, x2)), left + 1);
    if (end > from - block.position()) {
        const int lastStart = std::max(from - block.position(), block.layout()->previousCursorPosition(end));
        right = std::max(right, qRound(at.x() + line.cursorToX(lastStart)) + 1);
    }
    if (withBreak) right = std::max(right, qRound(at.x() + line.cursorToX(lineEnd)) + 1);
    const int top = qRound(at.y() + line.y());
    return QRect(left, top, right - left, qRound(line.height()));
}

// A line of a plain area whose characters cannot stand beyond the sides
// of what a range's extent holds so far: no caret on a line stands left of
// the line's start or right of its width and its text's advance (a blank
// that hangs past a wrapped line's end stands at its width). Its height
// lies between the range's first line and its last, which the extent
// holds (the last block's lines are always taken), the lines being in
// text order.
bool AreaPlaces::withinSoFar(const QRect& soFar, const QTextLine& line, QPointF at) const {
    if (soFar.isNull()) return false;
    const qreal left = at.x() + line.x();
    const qreal widest = std::max({line.width(), line.naturalTextWidth(), line.horizontalAdvance()});
    return qRound(left) >= soFar.left() && qRound(left + widest) + 1 <= soFar.left() + soFar.width();
}

QRect AreaPlaces::place(int start, int end) const {
    const QTextBlock block = document_->findBlock(start);
    if (!block.isValid()) return {};
    const QPointF at = origin(block);
    const QTextLine line = block.layout()->lineForTextPosition(start - block.position());
    if (!line.isValid()) return QRect(qRound(at.x()), qRound(at.y()), 1, qRound(lineHeight()));
    return part(block, line, at, start, std::max(start, end), false);
}

QRect AreaPlaces::extent(int start, int end) const {
    const QTextBlock first = document_->findBlock(start), last = document_->findBlock(std::max(start, end - 1));
    if (!first.isValid()) return {};
    if (plain_) walk();
    // Laid out before any place is worked out: a plain area's count of lines
    // changes as they are.
    layOut(first);
    layOut(last);
    QRect all;
    int number = first.blockNumber();
    qreal top = origin(first).y();  // a plain block's beyond the walk
    for (QTextBlock b = first; b.isValid() && b.position() < end; b = b.next(), ++number) {
        bool walked = false;
        QPointF at;
        if (plain_) {
            const qreal walkedY = walkedTop(number, &walked);
            at = QPointF(shift_.x(), walked ? walkedY : top);
        } else {
            at = origin(b);
        }
        const QTextLayout* layout = b.layout();
        if (layout->lineCount() == 0) {
            // Passed through and not laid out: its lines across the column.
            const qreal margin = document_->documentMargin();
            const qreal across = std::max(1.0, area_.viewport()->width() - 2 * margin);
            if (b.isVisible() && b.lineCount() > 0)
                all |= QRect(qRound(at.x() + margin), qRound(at.y()), qRound(across), qRound(b.lineCount() * lineHeight()));
        } else {
            // The break that ends the block, where the range holds it.
            const int breakAt = b.position() + b.length() - 1;
            const bool withBreak = b.next().isValid() && breakAt >= start && breakAt < end;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int from = std::max(start, b.position() + line.textStart());
                const int to = std::min(end, b.position() + line.textStart() + line.textLength());
                const bool lastLine = i + 1 == layout->lineCount();
                if (from >= to && !(lastLine && withBreak)) continue;
                if (plain_ && b != last && withinSoFar(all, line, at)) continue;
                all |= part(b, line, at, std::min(from, to), to, lastLine && withBreak);
            }
        }
        top = walked ? afterTop_ : at.y() + (b.isVisible() ? b.lineCount() : 0) * lineHeight();
    }
    return all;
}

std::vector<Piece> AreaPlaces::within(const QRect& box, AccessibilityBus::Clip across, AccessibilityBus::Clip down) const {
    const int right = box.left() + box.width(), bottom = box.top() + box.height();
    // The first block whose end lies below the box's top edge.
    const auto endOf = [this](int number) {
        const QTextBlock next = document_->findBlockByNumber(number + 1);
        return next.isValid() ? origin(next).y() : std::numeric_limits<qreal>::max();
    };
    int first = 0;
    for (int high = document_->blockCount() - 1; first < high;) {
        const int middle = (first + high) / 2;
        if (endOf(middle) > box.top()) high = middle;
        else first = middle + 1;
    }
    std::vector<Piece> stretches;
    if (plain_) walk();
    for (QTextBlock b = document_->findBlockByNumber(first); b.isValid(); b = b.next()) {
        // A plain block beyond the walk that the area has not laid out is
        // one line across the column, as the area counts it: the whole
        // block is its stretch, and it is not laid out for the request.
        bool walked = !plain_;
        if (plain_) (void)walkedTop(b.blockNumber(), &walked);
        const bool unlaid = plain_ && !walked && b.layout() && b.layout()->lineCount() == 0;
        const QPointF at = origin(b, !unlaid);
        if (at.y() >= bottom) break;
        if (unlaid) {
            if (!b.isVisible() || b.length() <= 1) continue;
            const qreal margin = document_->documentMargin();
            const int left = qRound(at.x() + margin);
            const int width = std::max(1, qRound(area_.viewport()->width() - 2 * margin));
            const int top = qRound(at.y());
            if (withinBox(top, top + qRound(b.lineCount() * lineHeight()), box.top(), bottom, down) &&
                withinBox(left, left + width, box.left(), right, across))
                stretches.push_back({b.position(), b.position() + b.length() - 1});
            continue;
        }
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int top = qRound(at.y() + line.y());
            if (!withinBox(top, top + qRound(line.height()), box.top(), bottom, down)) continue;
            const int lineEnd = line.textStart() + line.textLength();
            if (lineEnd == line.textStart()) continue;
            // A line whose every caret stands inside the box across: all of it.
            const qreal lineLeft = at.x() + line.x();
            const qreal widest = std::max({line.width(), line.naturalTextWidth(), line.horizontalAdvance()});
            if (qRound(lineLeft) >= box.left() && qRound(lineLeft + widest) + 1 <= right) {
                stretches.push_back({b.position() + line.textStart(), b.position() + lineEnd});
                continue;
            }
            int from = -1, to = -1;
            for (int c = line.textStart(); c < lineEnd;) {
                const int next = std::min(layout->nextCursorPosition(c), lineEnd);
                const QRect r = part(b, line, at, b.position() + c, b.position() + next, false);
                if (withinBox(r.left(), r.left() + r.width(), box.left(), right, across)) {
                    if (from < 0) from = c;
                    to = next;
                }
                c = std::max(next, c + 1);
            }
            if (from >= 0) stretches.push_back({b.position() + from, b.position() + to});
        }
    }
    return stretches;
}

int AreaPlaces::offsetAt(QPointF point) const {
    QTextBlock block;
    QPointF at;
    if (plain_) {
        // The point lies in the view, among the blocks walked.
        walk();
        if (tops_.empty() || point.y() < tops_.front().second || point.y() >= afterTop_) return -1;
        auto it = std::upper_bound(tops_.begin(), tops_.end(), point.y(),
                                   [](qreal y, const std::pair<int, qreal>& t) { return y < t.second; });
        block = document_->findBlockByNumber(std::prev(it)->first);
        at = QPointF(shift_.x(), std::prev(it)->second);
    } else {
        const int hit = document_->documentLayout()->hitTest(point - shift_, Qt::FuzzyHit);
        if (hit < 0) return -1;
        block = document_->findBlock(hit);
        at = origin(block);
    }
    if (!block.isValid()) return -1;
    layOut(block);
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) return block.position();
    // The line at the point's height (the nearest above or below it).
    int i = 0;
    while (i + 1 < layout->lineCount() && at.y() + layout->lineAt(i).y() + layout->lineAt(i).height() <= point.y()) ++i;
    const QTextLine line = layout->lineAt(i);
    const int lineEnd = line.textStart() + line.textLength();
    const qreal x = point.x() - at.x();
    // At or past the line's end: its break (the block's last line), else its
    // last character, not the next line's first.
    int position = x >= line.cursorToX(lineEnd) ? lineEnd
                                               : std::clamp(line.xToCursor(x, QTextLine::CursorOnCharacter), line.textStart(), lineEnd);
    if (position == lineEnd && i + 1 < layout->lineCount() && lineEnd > line.textStart()) --position;
    return block.position() + position;
}

}  // namespace AccessibleText
