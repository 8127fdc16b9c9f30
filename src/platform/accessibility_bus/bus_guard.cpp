#include "platform/accessibility_bus/bus_guard.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QRect>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/bus_table_point.h"

namespace AccessibilityBus {

namespace {


QDBusMessage reply(const QDBusMessage& call, const QVariant& value) { return call.createReply(value); }

// The cell interface at a place of the table; nullptr where the table holds
// no object there (an empty list, a row past the end, a hidden list's root).
QAccessibleTableCellInterface* cellAt(QAccessibleTableInterface& table, int row, int column) {
    QAccessibleInterface* cell = table.cellAt(row, column);
    return cell ? cell->tableCellInterface() : nullptr;
}

std::optional<QDBusMessage> table(const Request& r, const QString& function) {
    const QDBusMessage& call = r.call;
    QAccessibleInterface& object = *r.object;
    QAccessibleTableInterface* table = object.tableInterface();
    if (!table) return std::nullopt;  // no Table offered: bus_declared's
    const QList<QVariant>& args = r.arguments;
    const int first = args.value(0).toInt();
    const int second = args.value(1).toInt();
    if (function == QLatin1String("IsSelected") && !cellAt(*table, first, second)) return reply(call, false);
    if ((function == QLatin1String("GetRowExtentAt") || function == QLatin1String("GetColumnExtentAt")) &&
        !cellAt(*table, first, second))
        return reply(call, 1);
    // No cell at the place: the index -1, where the bridge answers that the
    // table itself is no object (a client takes it as gone).
    if (function == QLatin1String("GetIndexAt") && !table->cellAt(first, second)) return reply(call, -1);
    // No cell at the place: a reference to no object, where the bridge
    // answers that the table itself is no object.
    if (function == QLatin1String("GetAccessibleAt") && !table->cellAt(first, second))
        return reply(call, QVariant::fromValue(Reference{r.service, QDBusObjectPath(pathOf(nullptr))}));
    // A column's heading where the first row has no cell to name it (a
    // list of no rows): the heading the list shows, where the bridge,
    // asking a cell of the first row, names none.
    if (function == QLatin1String("GetColumnHeader") && !table->cellAt(0, first))
        return reply(call, QVariant::fromValue(Reference{r.service, QDBusObjectPath(pathOf(shownHeading(object, first)))}));
    if (function == QLatin1String("GetRowColumnExtentsAtIndex")) {
        const int columns = table->columnCount();
        // Six values, as the bridge answers for a cell (a list of them is
        // one value, which a client's reading of the six refuses).
        if (columns > 0 && !cellAt(*table, first / columns, first % columns))
            return call.createReply(QVariantList{false, -1, -1, -1, -1, false});
        return std::nullopt;
    }
    if (function == QLatin1String("GetRowAtIndex") || function == QLatin1String("GetColumnAtIndex")) {
        if (first < 0) return std::nullopt;
        // A list of no columns has no children the bridge can name: it would
        // divide by the columns to find the child's place.
        if (first >= object.childCount()) return reply(call, -1);
        QAccessibleInterface* child = object.child(first);
        if (child && child->role() == QAccessible::RowHeader && table->columnCount() == 0) return reply(call, -1);
        // A child that is neither a cell nor a heading (the corner before
        // the headings) lies in no row or column: the bridge answers that
        // the table itself is no object.
        if (child && !child->tableCellInterface() && child->role() != QAccessible::RowHeader &&
            child->role() != QAccessible::ColumnHeader)
            return reply(call, -1);
    }
    return std::nullopt;
}

std::optional<QDBusMessage> text(const Request& r, const QString& function) {
    const QDBusMessage& call = r.call;
    QAccessibleInterface& object = *r.object;
    QAccessibleTextInterface* text = object.textInterface();
    if (!text) return std::nullopt;
    const QList<QVariant>& args = r.arguments;
    // A point in window coordinates of a text that has no window (never shown).
    if (function == QLatin1String("GetOffsetAtPoint")) {
        if (args.value(2).toUInt() == kWindowCoordinates && !object.window()) return reply(call, -1);
        return std::nullopt;
    }
    // The bridge names no ranges, in a reply of a type it never registered
    // with the bus, which therefore never goes: the client would wait for
    // its whole time.
    if (function == QLatin1String("GetBoundedRanges")) {
        registerTextRanges();
        return reply(call, QVariant::fromValue(QList<TextRange>()));
    }
    // A range past the text's ends: the bridge walks every place of it, up
    // to billions; the places the text has give the same extents.
    if (function == QLatin1String("GetRangeExtents")) {
        const int n = text->characterCount();
        const int start = args.value(0).toInt();
        int end = args.value(1).toInt();
        if (end == -1) end = n;
        if (start >= 0 && end <= n) return std::nullopt;
        const int from = std::max(start, 0);
        const int to = std::min(end, n);
        if (to <= from) return reply(call, QVariantList{-1, -1, 0, 0});
        QRect rect;
        for (int i = from; i < to; ++i) rect |= text->characterRect(i);
        if (args.value(2).toUInt() == kWindowCoordinates)
            if (QAccessibleInterface* window = windowOf(&object))
                rect.translate(-window->rect().topLeft());
        return reply(call, QVariantList{rect.x(), rect.y(), rect.width(), rect.height()});
    }
    return std::nullopt;
}

// The length of the text that an editable-text request edits, as the bridge
// reads it (the text interface's, else the object's value).
int textLength(QAccessibleInterface& object) {
    if (QAccessibleTextInterface* text = object.textInterface()) return text->characterCount();
    return int(std::min<qsizetype>(object.text(QAccessible::Value).size(), INT_MAX));
}

std::optional<QDBusMessage> editable(const Request& r, const QString& function) {
    const QDBusMessage& call = r.call;
    QAccessibleInterface& object = *r.object;
    const QList<QVariant>& args = r.arguments;
    if (function == QLatin1String("SetTextContents")) {
        if (object.editableTextInterface() && !object.textInterface()) return reply(call, false);
        return std::nullopt;
    }
    // A place past the text's end would grow it to there (billions of
    // characters); an inserted text's length past its own, likewise.
    const int n = textLength(object);
    const auto place = [n](int at) { return at >= 0 && at <= n; };
    const auto end = [n](int at) { return at == -1 || (at >= 0 && at <= n); };
    bool fits = true;
    if (function == QLatin1String("InsertText"))
        fits = place(args.value(0).toInt()) && args.value(2).toInt() >= 0 &&
               args.value(2).toInt() <= args.value(1).toString().size();
    else if (function == QLatin1String("PasteText"))
        fits = place(args.value(0).toInt());
    else if (function == QLatin1String("CopyText") || function == QLatin1String("CutText") ||
             function == QLatin1String("DeleteText"))
        fits = place(args.value(0).toInt()) && end(args.value(1).toInt());
    return fits ? std::nullopt : std::optional<QDBusMessage>(reply(call, false));
}

}  // namespace

std::optional<QDBusMessage> guardedAnswer(const Request& r) {
    // The bridge takes a property's interface and name from the first two
    // arguments of every Properties call (GetAll's too, which has one).
    if (r.kind == CallKind::GetAll)
        return r.call.createErrorReply(QDBusError::NotSupported,
                                       QStringLiteral("%1 of an interface's properties is not supported").arg(r.busMember()));
    // Every other call holds its method's arguments (bus_signatures); a
    // property's Get or Set the bridge takes as that method of its
    // interface (GetCaretOffset).
    if (r.leaf.isEmpty()) return std::nullopt;  // D-Bus's own, Introspect among them
    const QString function = r.kind == CallKind::Method ? r.name : r.busMember() + r.name;
    if (r.leaf == QLatin1String("Accessible") && function == QLatin1String("GetChildAtIndex")) {
        const int index = r.arguments[0].toInt();
        if (index >= 0 && index >= r.object->childCount())
            return reply(r.call, QVariant::fromValue(Reference{r.service, QDBusObjectPath(pathOf(nullptr))}));
        return std::nullopt;
    }
    if (r.leaf == QLatin1String("Table")) return table(r, function);
    if (r.leaf == QLatin1String("Text")) return text(r, function);
    if (r.leaf == QLatin1String("EditableText")) return editable(r, function);
    return std::nullopt;
}

}  // namespace AccessibilityBus
