// Where the characters of a text stand, for what a screen reader asks of
// them: a character's place, a range's extent (the union of its
// characters' places), the character at a point and the stretches within
// a box, each worked out from the lines of the text's layout, so that a
// request costs the lines it asks about, never a pass over a long text.
//
// A character's place is where the layout puts it, in view or not, in text
// order: one scrolled out of a box lies beyond the box's side or edge, as
// far off as scrolling would have to bring it. A plain text area lays its
// blocks out as they come into view and counts each block it has not laid
// out yet as one line (its scroll bar counts lines, not pixels): the lines
// on show, and those within the height of the view above and below them,
// stand where they are drawn; the lines beyond stand a line's height
// apart, as many lines away as the area counts, so that no request lays out
// the text between. A block that a range's extent only passes through and
// that the area has not laid out counts as one line across the text's
// column; the blocks where the range starts and ends are laid out.
#pragma once
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextBlock>
#include <memory>
#include <vector>

#include "app/accessibility/accessible_text_boundaries.h"
#include "platform/accessibility_bus/accessibility_bus.h"

class QAbstractScrollArea;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;
class QTextLayout;

namespace AccessibleText {

// Whether a place from..to (its far end excluded) along one axis stands
// within low..high as a box clips it: some of it inside, and none of it
// past an edge the box clips at.
bool withinBox(int from, int to, int low, int high, AccessibilityBus::Clip clip);

// One line of a widget's text (a line edit's, a label's) laid out once for
// as long as the widget shows that text in that font.
class OneLine {
public:
    // Where the caret before position stands from the line's start.
    qreal x(const QString& text, const QFont& font, int position);
    // The position of the character at x from the line's start (the end
    // past the last).
    int at(const QString& text, const QFont& font, qreal x);

private:
    QTextLayout& laidOut(const QString& text, const QFont& font);
    QString text_;
    QFont font_;
    std::unique_ptr<QTextLayout> layout_;
};

// The places of a text area's characters, in its viewport's coordinates,
// as its document lays them out at the moment of asking. Made for one
// request: what it learns of the view holds while the area stays as it is.
class AreaPlaces {
public:
    explicit AreaPlaces(const QPlainTextEdit& area);
    explicit AreaPlaces(const QTextEdit& area);

    // The place of the characters start..end, which lie on one line (a
    // character: at least a pixel wide, as high as its line).
    QRect place(int start, int end) const;
    // The union of the places of the characters start..end (0 <= start <
    // end <= the text's length), from the lines they lie on.
    QRect extent(int start, int end) const;
    // The stretches of the text whose characters stand within a box of the
    // viewport, one for each line, found by halves over the blocks' places
    // and then line by line through the box (a plain block not laid out,
    // beyond the lines around the view, as its one line across the column).
    std::vector<Piece> within(const QRect& box, AccessibilityBus::Clip across, AccessibilityBus::Clip down) const;
    // The position of the character at a point of the viewport (the middle
    // of a pixel: the character whose place holds the pixel; beyond a
    // line's end: its break, or a wrapped line's last character); -1 where
    // no line is.
    int offsetAt(QPointF point) const;

private:
    struct Line {
        qreal y = 0, height = 0;
    };
    // Where a block's layout stands (its origin) in the viewport; the block
    // laid out first, unless not layingOut.
    QPointF origin(const QTextBlock& block, bool layingOut = true) const;
    void layOut(const QTextBlock& block) const;
    // The blocks around the view, placed one after another as drawn.
    void walk() const;
    qreal walkedTop(int blockNumber, bool* found) const;
    QRect part(const QTextBlock& block, const QTextLine& line, QPointF at, int from, int to, bool withBreak) const;
    bool withinSoFar(const QRect& soFar, const QTextLine& line, QPointF at) const;
    qreal lineHeight() const;

    const QAbstractScrollArea& area_;
    QTextDocument* document_;
    bool plain_;
    QPointF shift_;  // where the document's origin (rich) or the first block shown (plain) stands

    // The plain area's walk: the blocks walked, by number, with their tops.
    mutable bool walked_ = false;
    mutable std::vector<std::pair<int, qreal>> tops_;
    mutable QTextBlock afterWalk_;
    mutable qreal afterTop_ = 0;
    mutable qreal lineHeight_ = 0;
};

}  // namespace AccessibleText
