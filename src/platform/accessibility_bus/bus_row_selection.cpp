#include "platform/accessibility_bus/bus_row_selection.h"

#include <QAbstractItemView>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QItemSelectionModel>
#include <QVariantMap>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/atspi_names.h"

namespace AccessibilityBus {

namespace {

// The view of a table whose rows a person selects; nullptr for any other
// object. A tree's table counts its rows as they show, not as its
// selection holds them, and is left to the bridge.
QAbstractItemView* selectingView(QAccessibleInterface& object) {
    if (!object.isValid() || !object.tableInterface() || object.role() == QAccessible::Tree) return nullptr;
    auto* view = qobject_cast<QAbstractItemView*>(object.object());
    if (!view || !view->model() || !view->selectionModel() || view->selectionMode() == QAbstractItemView::NoSelection)
        return nullptr;
    return view;
}

// The view's selection as blocks of its cells (those under its root, as
// the table shows them), from the top, each block's cells row by row.
class Blocks {
public:
    explicit Blocks(const QAbstractItemView& view) {
        const QModelIndex root = view.rootIndex();
        for (const QItemSelectionRange& range : view.selectionModel()->selection())
            if (range.isValid() && range.parent() == root) blocks_.push_back(range);
        std::sort(blocks_.begin(), blocks_.end(), [](const QItemSelectionRange& a, const QItemSelectionRange& b) {
            return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
        });
    }

    // The count of the cells (the selection's blocks do not overlap: the
    // selection model splits what a new block covers out of the old ones).
    qint64 count() const {
        qint64 n = 0;
        for (const QItemSelectionRange& b : blocks_) n += qint64(b.height()) * b.width();
        return n;
    }

    // The row and column of the cell at `at` in the order; nothing past the last.
    std::optional<std::pair<int, int>> cell(qint64 at) const {
        if (at < 0) return std::nullopt;
        for (const QItemSelectionRange& b : blocks_) {
            const qint64 size = qint64(b.height()) * b.width();
            if (at < size) return std::pair{b.top() + int(at / b.width()), b.left() + int(at % b.width())};
            at -= size;
        }
        return std::nullopt;
    }

private:
    std::vector<QItemSelectionRange> blocks_;
};

QDBusMessage referenceReply(const QDBusMessage& call, const QString& service, QAccessibleInterface* item) {
    return call.createReply(QVariant::fromValue(Reference{service, QDBusObjectPath(pathOf(item))}));
}

}  // namespace

bool offersRowSelection(QAccessibleInterface& object) { return selectingView(object) != nullptr; }

std::optional<QDBusMessage> rowSelectionAnswer(const QDBusMessage& call, QAccessibleInterface& object,
                                               const QString& service) {
    const QString interface = call.interface();
    const QString member = call.member();
    const QList<QVariant> args = call.arguments();
    const bool listing = interface == QLatin1String("org.a11y.atspi.Accessible") && member == QLatin1String("GetInterfaces");
    const bool property = interface == QLatin1String(kProperties) && !args.isEmpty() &&
                          args[0].toString() == QLatin1String(kSelectionInterface);
    if (!listing && !property && interface != QLatin1String(kSelectionInterface)) return std::nullopt;
    QAbstractItemView* view = selectingView(object);
    if (!view) return std::nullopt;
    if (listing) return call.createReply(interfacesOf(object));

    const Blocks blocks(*view);
    // The bus carries the count as a 32-bit number.
    const int count = int(std::min<qint64>(blocks.count(), std::numeric_limits<int>::max()));
    if (property) {
        if (member == QLatin1String("Get") && args.size() >= 2 && args[1].toString() == QLatin1String("NSelectedChildren"))
            return call.createReply(QVariant::fromValue(QDBusVariant(count)));
        if (member == QLatin1String("GetAll"))
            return call.createReply(QVariantMap{{QStringLiteral("NSelectedChildren"), count}});
        return std::nullopt;
    }
    const int index = args.isEmpty() ? -1 : args[0].toInt();
    if (member == QLatin1String("GetSelectedChild")) {
        const std::optional<std::pair<int, int>> at = blocks.cell(index);
        return referenceReply(call, service, at ? object.tableInterface()->cellAt(at->first, at->second) : nullptr);
    }
    if (member == QLatin1String("IsChildSelected")) {
        QAccessibleInterface* child = index >= 0 && index < object.childCount() ? object.child(index) : nullptr;
        QAccessibleTableCellInterface* cell = child ? child->tableCellInterface() : nullptr;
        return call.createReply(cell != nullptr && cell->isSelected());
    }
    // Selecting and deselecting: the person selects by a click or the keys.
    for (const char* change : {"SelectChild", "DeselectSelectedChild", "DeselectChild", "SelectAll", "ClearSelection"})
        if (member == QLatin1String(change)) return call.createReply(false);
    return std::nullopt;
}

}  // namespace AccessibilityBus
