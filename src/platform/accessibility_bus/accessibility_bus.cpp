#include "platform/accessibility_bus/accessibility_bus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <algorithm>
#include <unordered_set>

#include "platform/accessibility_bus/atspi_names.h"
#include "platform/accessibility_bus/bridge_facts.h"
#include "platform/accessibility_bus/bus_declared.h"
#include "platform/accessibility_bus/bus_gate.h"
#include "platform/accessibility_bus/bus_guard.h"
#include "platform/accessibility_bus/bus_press.h"
#include "platform/accessibility_bus/bus_request.h"
#include "platform/accessibility_bus/bus_row_selection.h"
#include "platform/accessibility_bus/bus_table_point.h"
#include "platform/accessibility_bus/bus_signatures.h"
#include "platform/accessibility_bus/bus_text_pieces.h"
#include "platform/accessibility_bus/bus_value_set.h"
#include "platform/accessibility_bus/property_change.h"
#include "platform/accessibility_bus/visible_change.h"

namespace AccessibilityBus {

QDBusArgument& operator<<(QDBusArgument& a, const Reference& r) {
    a.beginStructure();
    a << r.service << r.path;
    a.endStructure();
    return a;
}

const QDBusArgument& operator>>(const QDBusArgument& a, Reference& r) {
    a.beginStructure();
    a >> r.service >> r.path;
    a.endStructure();
    return a;
}

// A stretch as AT-SPI gives it: (iisv), its last part data of no use, empty.
QDBusArgument& operator<<(QDBusArgument& a, const TextRange& r) {
    a.beginStructure();
    a << r.start << r.end << r.text << QDBusVariant(QString());
    a.endStructure();
    return a;
}

const QDBusArgument& operator>>(const QDBusArgument& a, TextRange& r) {
    QDBusVariant data;
    a.beginStructure();
    a >> r.start >> r.end >> r.text >> data;
    a.endStructure();
    return a;
}

void registerTextRanges() {
    static const bool registered = (qDBusRegisterMetaType<TextRange>(), qDBusRegisterMetaType<QList<TextRange>>(), true);
    (void)registered;
}

namespace {

// The framework's bridge's connection to the accessibility bus; it keeps
// every object under the tree's path, named by its accessibility id, the
// application at its root.
using Bridge::kConnection;
using Bridge::kNull;
using Bridge::kRoot;
using Bridge::kTree;
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";

Rule& rule() {
    static Rule r;
    return r;
}
QAccessible::UpdateHandler listener = nullptr;
Selection& selection() {
    static Selection s;
    return s;
}
TextExtent& textExtent() {
    static TextExtent e;
    return e;
}
TextWithin& textWithin() {
    static TextWithin w;
    return w;
}
// The objects a client has heard of, by their accessibility ids. The
// framework tells no end of most objects (a widget deleted sends no
// ObjectDestroyed, a pop-up's items go without one), but forgets their ids
// as they go: each time the record has grown to twice what it held after
// its last sweep, the ids the framework no longer knows are swept out, so
// that it holds the objects alive and a bounded few more, at a cost spread
// over the entries added.
struct Heard {
    std::unordered_set<QAccessible::Id> ids;
    std::size_t sweepAt = kFirstSweep;
    static constexpr std::size_t kFirstSweep = 64;
};
Heard& heard() {
    static Heard h;
    return h;
}

void hear(QAccessibleInterface* object) {
    if (!object || !object->isValid()) return;
    Heard& h = heard();
    if (!h.ids.insert(QAccessible::uniqueId(object)).second || h.ids.size() < h.sweepAt) return;
    std::erase_if(h.ids, [](QAccessible::Id id) { return !QAccessible::accessibleInterface(id); });
    h.sweepAt = std::max(Heard::kFirstSweep, 2 * h.ids.size());
}

// Every event of the program: the rule's, then the bus's (or the listener's).
void deliver(QAccessibleEvent* event) {
    if (rule() && !rule()(event)) return;
    QAccessibleInterface* object = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectDestroyed && object) heard().ids.erase(QAccessible::uniqueId(object));
    else hear(object);
    if (listener) {
        listener(event);
        return;
    }
    if (sendPropertyChange(event)) return;  // the text a reader speaks, not the bridge's reference
    (void)sendVisibleChange(event);  // before the bridge's "showing", which a reader acts on
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bus = platform->accessibility()) bus->notifyAccessibilityUpdate(event);
}

void takeEvents() { QAccessible::installUpdateHandler(deliver); }

bool same(QAccessibleInterface* a, QAccessibleInterface* b) {
    return a && b && QAccessible::uniqueId(a) == QAccessible::uniqueId(b);
}

// A Properties.Set of the application's id, its value given.
bool setsApplicationId(const Request& r) {
    return r.kind == CallKind::Set && r.arguments.size() == 3 && r.leaf == QLatin1String("Application") &&
           r.name == QLatin1String("Id");
}

// The layer's answer to a request (below).
std::optional<QDBusMessage> answer(const Request& request);

// Before the framework's bridge on the bus: answers what this layer adds,
// notes which objects clients ask about, and hands the rest on.
class Layer : public QDBusVirtualObject {
public:
    explicit Layer(QDBusVirtualObject* bridge) : bridge_(bridge) {}

    QString introspect(const QString& path) const override { return bridge_ ? bridge_->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        Request request(message, connection.baseService());
        request.object = objectAt(request.path);
        if (std::optional<QDBusMessage> reply = answer(request)) {
            connection.send(*reply);
            return true;
        }
        if (!bridge_ || !bridge_->handleMessage(message, connection)) return false;
        // The bridge takes the application's id without an answer.
        if (setsApplicationId(request)) connection.send(message.createReply());
        return true;
    }

    QPointer<QDBusVirtualObject> bridge_;
};

// The object the bus hands the tree's requests to: the layer once placed.
QPointer<QObject>& served() {
    static QPointer<QObject> s;
    return s;
}

// A platform whose accessibility is the framework's AT-SPI bridge (the
// offscreen one of the tests has none).
bool bridgeExpected() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// Says once, where the bridge should be, which fact of it did not hold: the
// layer is not placed, and the pop-ups offer a screen reader no Selection.
void bridgeNotFound(const char* fact) {
    static bool told = false;
    if (told || !bridgeExpected()) return;
    told = true;
    qWarning("Accessibility: the framework's AT-SPI bridge (Qt %s) is not where this program expects it (%s); "
             "screen readers get no Selection of its pop-ups and lists, and requests are not checked before it.",
             qVersion(), fact);
}

// Puts the layer before the framework's bridge, once it is on the bus.
void placeLayer() {
    QDBusConnection bus{QString::fromLatin1(kConnection)};
    if (!bus.isConnected()) return bridgeNotFound("no D-Bus connection named \"a11y\"");
    const QString tree = QLatin1String(kTree);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(tree));
    if (dynamic_cast<Layer*>(bridge)) return;
    if (!bridge) return bridgeNotFound("no virtual object at /org/a11y/atspi/accessible");
    auto* layer = new Layer(bridge);
    layer->setParent(bridge);  // goes with the bridge
    bus.unregisterObject(tree);
    if (!bus.registerVirtualObject(tree, layer, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(tree, bridge, QDBusConnection::SubPath);
        delete layer;
        bridgeNotFound("the tree's path could not be taken over");
        served() = bridge;
        return;
    }
    served() = layer;
}

// The framework switches accessibility on, then puts its bridge on the bus.
class BusWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active) QTimer::singleShot(0, qApp, placeLayer);
    }
};
BusWatch& busWatch = *new BusWatch;  // the framework keeps it to the end

QDBusMessage replyWith(const QDBusMessage& call, const QVariant& value) { return call.createReply(value); }

// A call of the Text method (of its types, bus_signatures: all its
// arguments there).
bool textCall(const Request& r, const char* member) {
    return r.kind == CallKind::Method && r.leaf == QLatin1String("Text") && r.name == QLatin1String(member);
}

// GetRangeExtents (start, end, coordinate type) from the provider: x, y,
// width and height, or -1, -1, 0, 0 for no characters, as the bridge gives.
std::optional<QDBusMessage> textExtentAnswer(const Request& request) {
    if (!textExtent() || !textCall(request, "GetRangeExtents")) return std::nullopt;
    const QDBusMessage& call = request.call;
    QAccessibleInterface& object = *request.object;
    const QList<QVariant>& args = request.arguments;
    const std::optional<QRect> extent = textExtent()(object, args[0].toInt(), args[1].toInt());
    if (!extent) return std::nullopt;
    QRect r = *extent;
    if (r.isNull()) return call.createReply(QList<QVariant>{-1, -1, 0, 0});
    if (args[2].toUInt() == kWindowCoordinates)
        if (QAccessibleInterface* window = windowOf(&object)) r.translate(-window->rect().topLeft());
    return call.createReply(QList<QVariant>{r.x(), r.y(), r.width(), r.height()});
}

// GetBoundedRanges (x, y, width, height, coordinate type, clip across,
// clip down): the provider's stretches (any other text: bus_guard's none).
std::optional<QDBusMessage> textWithinAnswer(const Request& r) {
    if (!textWithin() || !textCall(r, "GetBoundedRanges")) return std::nullopt;
    const QDBusMessage& call = r.call;
    QAccessibleInterface& object = *r.object;
    const QList<QVariant>& args = r.arguments;
    // The client's box kept within a range where no corner's sum overflows
    // (a box at INT_MAX would be undefined); texts lie well inside it.
    static constexpr int kFar = 1 << 28;
    const auto within = [](const QVariant& v) { return std::clamp(v.toInt(), -kFar, kFar); };
    QRect box(within(args[0]), within(args[1]), within(args[2]), within(args[3]));
    if (args[4].toUInt() == kWindowCoordinates)
        if (QAccessibleInterface* window = windowOf(&object)) box.translate(window->rect().topLeft());
    const auto clip = [](const QVariant& v) { return v.toUInt() <= 3 ? Clip(v.toUInt()) : Clip::None; };
    const std::optional<std::vector<TextRange>> ranges = textWithin()(object, box, clip(args[5]), clip(args[6]));
    if (!ranges) return std::nullopt;
    registerTextRanges();
    return call.createReply(QVariant::fromValue(QList<TextRange>(ranges->begin(), ranges->end())));
}

}  // namespace

QAccessibleInterface* windowOf(QAccessibleInterface* object) {
    while (object && object->role() != QAccessible::Window && object->role() != QAccessible::Dialog) object = object->parent();
    return object;
}

void setRule(Rule r) {
    rule() = std::move(r);
    takeEvents();
}

void listen(QAccessible::UpdateHandler l) {
    listener = l;
    takeEvents();
}

void answerWaiting() {
    // The bus's connection hands each request to the object's thread as a
    // call event posted to the object: only those are delivered here.
    if (QObject* tree = served()) QCoreApplication::sendPostedEvents(tree, QEvent::MetaCall);
}

bool heardOf(QAccessibleInterface* object) {
    return object && object->isValid() && heard().ids.count(QAccessible::uniqueId(object)) != 0;
}

void offerTextExtent(TextExtent extent) { textExtent() = std::move(extent); }

void offerTextWithin(TextWithin within) { textWithin() = std::move(within); }

std::size_t heardCount() { return heard().ids.size(); }

QStringList interfacesOf(QAccessibleInterface& object) {
    QStringList out = Bridge::interfaces(object);
    if ((selection() && selection()(object)) || offersRowSelection(object)) out << QLatin1String(kSelectionInterface);
    return out;
}


void offerSelection(Selection selected) {
    static bool watching = false;
    selection() = std::move(selected);
    qDBusRegisterMetaType<Reference>();
    if (watching) return;
    watching = true;
    QAccessible::installActivationObserver(&busWatch);
    if (QAccessible::isActive()) busWatch.accessibilityActiveChanged(true);
}

QString pathOf(QAccessibleInterface* object) {
    if (!object || !object->isValid()) return QLatin1String(kNull);
    if (object->role() == QAccessible::Application) return QLatin1String(kRoot);
    return QLatin1String(kTree) + QLatin1Char('/') + QString::number(QAccessible::uniqueId(object));
}

QAccessibleInterface* objectAt(const QString& path) {
    if (path == QLatin1String(kRoot)) return QAccessible::queryAccessibleInterface(qApp);
    // The tree's path, a slash and the id (read in place: every call is found so).
    const QLatin1String tree(kTree);
    if (!path.startsWith(tree) || path.size() <= tree.size() || path[tree.size()] != QLatin1Char('/')) return nullptr;
    bool ok = false;
    const uint id = QStringView(path).mid(tree.size() + 1).toUInt(&ok);
    QAccessibleInterface* object = ok ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

namespace {

// The Selection of an object that offers one, and its interface list.
std::optional<QDBusMessage> selectionAnswer(const Request& r) {
    if (!selection()) return std::nullopt;
    const QDBusMessage& call = r.call;
    QAccessibleInterface& object = *r.object;
    const QString& member = r.name;
    const QList<QVariant>& args = r.arguments;
    const bool method = r.kind == CallKind::Method;
    const bool accessible = method && r.interface == QLatin1String(kAccessible) && member == QLatin1String("GetInterfaces");
    const bool property = !method && r.interface == QLatin1String(kSelectionInterface);
    if (!accessible && !property && !(method && r.interface == QLatin1String(kSelectionInterface))) return std::nullopt;
    const std::optional<std::vector<QAccessibleInterface*>> selected = selection()(object);
    if (!selected) return std::nullopt;
    const int count = int(selected->size());

    if (accessible) return replyWith(call, interfacesOf(object));
    if (property) {
        if (r.kind == CallKind::Get && member == QLatin1String("NSelectedChildren"))
            return replyWith(call, QVariant::fromValue(QDBusVariant(count)));
        if (r.kind == CallKind::GetAll)
            return replyWith(call, QVariantMap{{QStringLiteral("NSelectedChildren"), count}});
        return std::nullopt;
    }
    const int index = args.isEmpty() ? -1 : args[0].toInt();
    if (member == QLatin1String("GetSelectedChild")) {
        QAccessibleInterface* item = index >= 0 && index < count ? (*selected)[std::size_t(index)] : nullptr;
        return replyWith(call, QVariant::fromValue(Reference{r.service, QDBusObjectPath(pathOf(item))}));
    }
    if (member == QLatin1String("IsChildSelected")) {
        QAccessibleInterface* child = index >= 0 && index < object.childCount() ? object.child(index) : nullptr;
        bool is = false;
        for (QAccessibleInterface* item : *selected) is = is || same(item, child);
        return replyWith(call, is);
    }
    // Selecting and deselecting: the person chooses by the keys.
    for (const char* change : {"SelectChild", "DeselectSelectedChild", "DeselectChild", "SelectAll", "ClearSelection"})
        if (member == QLatin1String(change)) return replyWith(call, false);
    return std::nullopt;
}

// A Set of the application's id elsewhere than on the application, which alone has one.
std::optional<QDBusMessage> applicationIdAnswer(const Request& r) {
    if (!setsApplicationId(r) || r.path == QLatin1String(kRoot)) return std::nullopt;
    return r.call.createErrorReply(QDBusError::NotSupported, QStringLiteral("only the application has an id"));
}

using Answerer = std::optional<QDBusMessage> (*)(const Request&);

// The layer's answerers, in the order a call meets them: the first that
// answers gives the reply; a call none answers goes on to the bridge.
constexpr Answerer kAnswerers[] = {
    // Arguments not of their method's types (InvalidArgs): first, as every answerer after it reads them by type.
    signatureAnswer,
    // An interface the object does not offer (UnknownInterface): the bridge would read one it has not (a cell's table).
    offeredAnswer,
    // A method or property no interface declares, a read-only property's Set: the bridge would guess at them.
    declaredAnswer,
    applicationIdAnswer,
    // Every call that acts, where no person could act now (AccessDenied, beeped): before every answerer that acts.
    gateAnswer,
    // A value set, read back: refused where the control did not take it (the bridge answers every set as done).
    valueSetAnswer,
    // The Selection of an object the provider answers for, and its interface list: the bridge offers none.
    selectionAnswer,
    // The Selection of a table whose rows a person selects (bus_row_selection), and its interface list: the same.
    rowSelectionAnswer,
    // The cell at a point on the edge of such a table (bus_table_point): a reader would ask every cell.
    tablePointAnswer,
    // A range's extent of a text the provider answers for: the bridge asks every character's place.
    textExtentAnswer,
    // The stretches within a box of a text the provider answers for: the bridge sends no reply.
    textWithinAnswer,
    // The text at, before or after an offset, and the character there, of every text (bus_text_pieces): the
    // bridge hands them to the toolkit's spin boxes' own walk, which never ends at the text's end.
    textPieceAnswer,
    // What the bridge would answer by reading what is not there (bus_guard), after the provider's answers.
    guardedAnswer,
    // A press, answered at once and done after (bus_press): last, as the one answerer that acts.
    pressAnswer,
};

// The call read once as it arrives; the object called is one the client
// has heard of from then on.
std::optional<QDBusMessage> answer(const Request& request) {
    hear(request.object);
    if (!request.object || request.call.type() != QDBusMessage::MethodCallMessage) return std::nullopt;
    for (const Answerer answerer : kAnswerers)
        if (std::optional<QDBusMessage> reply = answerer(request)) return reply;
    return std::nullopt;
}

}  // namespace

std::optional<QDBusMessage> answer(const QDBusMessage& call, const QString& service) {
    Request request(call, service);
    request.object = objectAt(request.path);
    return answer(request);
}

}  // namespace AccessibilityBus
