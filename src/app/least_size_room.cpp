#include "app/least_size_room.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

namespace LeastSizeRoom {

namespace {

// The part's own minimum size, kept as it first gave way.
constexpr const char* kOwnMinimum = "velquorOwnMinimumSize";
// A row that may stack (mayStack).
constexpr const char* kMayStack = "velquorMayStack";

// Whether the part lies inside a scrolled area of the window (a table's
// heading, a list's editor), which gives way with that area.
bool insideScrolled(const QWidget& part, const QWidget& window) {
    for (const QWidget* up = part.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up)) return true;
    return false;
}

// The window's parts of each kind that may give way: its own (a pop-up's
// list is a window of its own), not inside a scrolled area.
template <class Kind>
std::vector<QWidget*> partsOf(QWidget& window) {
    std::vector<QWidget*> parts;
    for (Kind* part : window.findChildren<Kind*>())
        if (part->window() == &window && !insideScrolled(*part, window)) parts.push_back(part);
    return parts;
}

// The least a scrolled area shows: two lines of its text, three across.
QSize scrolledLeast(const QWidget& area) {
    const int line = QFontMetrics(area.font()).height();
    return QSize(3 * line, 2 * line);
}

// The least width of a box or a pop-up menu: three lines' height across,
// room for a few characters; its height stays its own (0: its hint's).
QSize boxLeast(const QWidget& box) { return QSize(3 * QFontMetrics(box.font()).height(), box.minimumHeight()); }

// The least of a pop-up menu where a box's least is still too wide: its
// frame and arrow round an ellipsis, which its text is cut to; the menu
// it opens still shows every row whole.
QSize menuLeast(const QComboBox& menu) {
    QStyleOptionComboBox option;
    option.initFrom(&menu);
    option.editable = menu.isEditable();
    option.frame = menu.hasFrame();
    const QFontMetrics fm(menu.font());
    const QSize text(fm.horizontalAdvance(QStringLiteral("\u2026")), fm.height());
    return QSize(menu.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &menu).width(),
                 menu.minimumHeight());
}

// A layout and the layouts inside it measured anew: a widget's layout
// invalidated keeps the sizes its inner rows and columns measured before.
void invalidateWhole(QLayout& layout) {
    layout.invalidate();
    for (int i = 0; QLayoutItem* item = layout.itemAt(i); ++i)
        if (QLayout* inner = item->layout()) invalidateWhole(*inner);
}

// Every layout from the part up to the window's measured anew, rows and
// columns inside them too (a box in a row of its own kept the least it had
// before, and a window measured fitting grew past its room laid out): a
// part of a hidden page (the view a stack does not show) tells no layout
// above it.
void remeasureFrom(QWidget& part, QWidget& window) {
    for (QWidget* w = part.parentWidget(); w; w = w->parentWidget()) {
        if (QLayout* layout = w->layout()) invalidateWhole(*layout);
        w->updateGeometry();
        if (w == &window) break;
    }
}

// The part's own minimum size, as kept the first time it gave way.
QSize ownMinimum(const QWidget& part) {
    const QVariant kept = part.property(kOwnMinimum);
    return kept.isValid() ? kept.toSize() : part.minimumSize();
}

// What a layout takes for the part's least size with this minimum: each
// side set, else its hint's (a side of 0 is not set).
QSize takenLeast(const QWidget& part, const QSize& minimum) {
    const QSize hint = part.minimumSizeHint();
    return QSize(minimum.width() > 0 ? minimum.width() : hint.width(),
                 minimum.height() > 0 ? minimum.height() : hint.height());
}

// Sets the part's least size to `least` where that is less than its own
// (never more: a small list at a large font keeps its own), or gives its
// own back (nullopt). Its own is kept the first time it gives way.
void setLeast(QWidget& part, const std::optional<QSize>& least, QWidget& window) {
    const bool gaveWay = part.property(kOwnMinimum).isValid();
    if (!least && !gaveWay) return;
    const QSize own = ownMinimum(part);
    QSize to = own;
    if (least) {
        const QSize taken = takenLeast(part, own);
        to = QSize(std::max(1, std::min(least->width(), taken.width())),
                   least->height() > 0 ? std::max(1, std::min(least->height(), taken.height())) : own.height());
    }
    if (!gaveWay) part.setProperty(kOwnMinimum, own);
    if (part.minimumSize() == to) return;
    part.setMinimumSize(to);
    remeasureFrom(part, window);
}

// The window's rows that may stack, its own (not a pop-up's).
std::vector<QBoxLayout*> stackingRowsOf(QWidget& window) {
    std::vector<QBoxLayout*> rows;
    for (QBoxLayout* row : window.findChildren<QBoxLayout*>())
        if (row->property(kMayStack).toBool() && row->parentWidget() && row->parentWidget()->window() == &window)
            rows.push_back(row);
    return rows;
}

// The row side by side or stacked, the window's layouts measured anew.
void setStacked(QBoxLayout& row, bool stacked, QWidget& window) {
    const QBoxLayout::Direction to = stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (row.direction() == to) return;
    row.setDirection(to);
    if (QLayout* layout = window.layout()) invalidateWhole(*layout);
    window.updateGeometry();
}

bool fits(const QSize& least, const QSize& room) {
    return least.width() <= room.width() && least.height() <= room.height();
}

}  // namespace

void mayStack(QBoxLayout& row) { row.setProperty(kMayStack, true); }

QSize leastOf(QWidget& window) {
    // Measured without laying the window out: a layout laid out sets the
    // window's own minimum, and a window smaller than that grows at once,
    // past its screen, while parts are only tried at their own sizes.
    QLayout* layout = window.layout();
    return layout ? layout->totalMinimumSize() : window.minimumSizeHint().expandedTo(window.minimumSize());
}

QSize fitWithin(QWidget& window, const QSize& room) {
    const std::vector<QWidget*> scrolled = partsOf<QAbstractScrollArea>(window);
    std::vector<QWidget*> boxes = partsOf<QLineEdit>(window);
    for (QWidget* combo : partsOf<QComboBox>(window)) boxes.push_back(combo);
    // A box of a pop-up menu that can be typed into gives way with its menu.
    std::erase_if(boxes, [](QWidget* box) { return qobject_cast<QComboBox*>(box->parentWidget()) != nullptr; });
    const std::vector<QBoxLayout*> rows = stackingRowsOf(window);
    // Each part as its own first, then each step only where the room needs it.
    for (QBoxLayout* row : rows) setStacked(*row, false, window);
    for (QWidget* part : scrolled) setLeast(*part, std::nullopt, window);
    for (QWidget* part : boxes) setLeast(*part, std::nullopt, window);
    // The window laid out once, as the parts are at last: its minimum then
    // that least size, which a smaller window grows to.
    const auto laidOut = [&window] {
        if (QLayout* layout = window.layout()) layout->activate();
        return leastOf(window);
    };
    if (fits(leastOf(window), room)) return laidOut();
    for (QWidget* part : scrolled) setLeast(*part, scrolledLeast(*part), window);
    if (fits(leastOf(window), room)) return laidOut();
    for (QWidget* part : boxes) setLeast(*part, boxLeast(*part), window);
    if (fits(leastOf(window), room)) return laidOut();
    // Rows stacked where that makes the window narrower (where another row
    // is the widest, a stacked one would only make it taller); the boxes
    // then get back what the rows' room gives them.
    if (!rows.empty()) {
        const int wide = leastOf(window).width();
        for (QBoxLayout* row : rows) setStacked(*row, true, window);
        if (leastOf(window).width() < wide) {
            for (QWidget* part : boxes) setLeast(*part, std::nullopt, window);
            if (fits(leastOf(window), room)) return laidOut();
            for (QWidget* part : boxes) setLeast(*part, boxLeast(*part), window);
            if (fits(leastOf(window), room)) return laidOut();
        } else {
            for (QBoxLayout* row : rows) setStacked(*row, false, window);
        }
    }
    for (QWidget* part : boxes)
        if (const auto* menu = qobject_cast<const QComboBox*>(part)) setLeast(*part, menuLeast(*menu), window);
    return laidOut();
}

}  // namespace LeastSizeRoom
