#include "platform/accessibility_bus/bus_table_point.h"

#include <QAbstractItemView>
#include <QDBusObjectPath>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <limits>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/bus_row_selection.h"

namespace AccessibilityBus {

namespace {

QRect onScreen(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// The table's headings and cells on the screen: its viewport, and the
// heading row above it where it shows one.
QRect contentOf(const QAbstractItemView& view) {
    QRect content = onScreen(*view.viewport());
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        if (const QHeaderView* h = table->horizontalHeader(); h && h->isVisible()) content |= onScreen(*h);
    return content;
}

}  // namespace

std::optional<QDBusMessage> tablePointAnswer(const Request& r) {
    if (r.kind != CallKind::Method || r.leaf != QLatin1String("Component") ||
        r.name != QLatin1String("GetAccessibleAtPoint") || !offersRowSelection(*r.object))
        return std::nullopt;
    QAccessibleInterface& object = *r.object;
    const QList<QVariant>& args = r.arguments;  // (x, y, coordinate type): the signatures were checked first
    // A point the client gives may lie anywhere a 32-bit number reaches:
    // taken to the screen in 64 bits, and one the screen's numbers cannot
    // hold is no point on the table.
    QPoint offset;
    if (args[2].toUInt() == kWindowCoordinates)
        if (QAccessibleInterface* window = windowOf(&object)) offset = window->rect().topLeft();
    const qint64 x = qint64(args[0].toInt()) + offset.x(), y = qint64(args[1].toInt()) + offset.y();
    constexpr qint64 kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    if (x < kLow || x > kHigh || y < kLow || y > kHigh) return std::nullopt;
    const QPoint at{int(x), int(y)};
    const auto* view = qobject_cast<const QAbstractItemView*>(object.object());
    if (!view || !object.rect().contains(at) || object.childAt(at.x(), at.y())) return std::nullopt;
    const QRect content = contentOf(*view);
    if (content.isEmpty()) return std::nullopt;
    const QPoint nearest(std::clamp(at.x(), content.left(), content.right()),
                         std::clamp(at.y(), content.top(), content.bottom()));
    QAccessibleInterface* child = object.childAt(nearest.x(), nearest.y());
    return r.call.createReply(QVariant::fromValue(Reference{r.service, QDBusObjectPath(pathOf(child))}));
}

}  // namespace AccessibilityBus
