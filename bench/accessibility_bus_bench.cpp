// What the program's bus layer costs a screen reader's request before the
// framework's bridge sees it: the requests a reader makes most (a name, a
// role, an interface list, a list's cell, a text's characters, a value
// set, a pop-up's selected item) and the ones the layer refuses (a
// method's name asked as a property, arguments of the wrong types, an
// interface the object does not offer, every property at once), each
// answered by the layer or handed on, on the controls of the CRI and the
// RGB vs RGB windows.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusVariant>
#include <functional>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "app/shared_services.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "tools/rgb/window1.h"

namespace {

// The first object below `from` (itself first, depth first) that `is` takes.
QAccessibleInterface* first(QAccessibleInterface* from, const std::function<bool(QAccessibleInterface&)>& is) {
    if (!from) return nullptr;
    if (is(*from)) return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = first(from->child(i), is)) return found;
    return nullptr;
}

// The kinds of control asked.
enum class Control { Button, PopUp, List, Text, Value };

bool isA(QAccessibleInterface& o, Control c) {
    if (o.state().invisible) return false;
    switch (c) {
    case Control::Button: return o.role() == QAccessible::Button;
    case Control::PopUp: return o.role() == QAccessible::ComboBox;
    case Control::List: return o.tableInterface() != nullptr;
    case Control::Text: return o.textInterface() && o.state().editable;
    case Control::Value: return o.valueInterface() != nullptr;
    }
    return false;
}

struct Request {
    const char* name;
    Control control;  // the kind asked
    const char* interface;
    const char* member;
    QList<QVariant> args;
};

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const Request kRequests[] = {
    {"a name", Control::Button, "org.freedesktop.DBus.Properties", "Get",
     {kAccessible, QStringLiteral("Name")}},
    {"a role", Control::Button, "org.a11y.atspi.Accessible", "GetRoleName", {}},
    {"a pop-up's interfaces", Control::PopUp, "org.a11y.atspi.Accessible", "GetInterfaces", {}},
    {"a pop-up's selected item", Control::PopUp, "org.a11y.atspi.Selection", "GetSelectedChild", {0}},
    {"a list's cell", Control::List, "org.a11y.atspi.Table", "GetAccessibleAt", {0, 0}},
    {"a text's characters", Control::Text, "org.a11y.atspi.Text", "GetText", {0, -1}},
    {"a value set", Control::Value, "org.freedesktop.DBus.Properties", "Set",
     {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(0.0))}},
    {"refused: a method's name as a property", Control::Text, "org.freedesktop.DBus.Properties", "Get",
     {QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText")}},
    {"refused: arguments of the wrong types", Control::Button, "org.a11y.atspi.Accessible", "GetChildAtIndex",
     {QStringLiteral("one")}},
    {"refused: an interface not offered", Control::Button, "org.freedesktop.DBus.Properties", "Get",
     {QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")}},
    {"refused: every property at once", Control::Button, "org.freedesktop.DBus.Properties", "GetAll",
     {kAccessible}},
};

void BM_ARequestThroughTheBusLayer(benchmark::State& state) {
    CRI& cri = CriBench::windowWithOneLamp();
    cri.show();
    GlobalVariables::SystemMetrics();
    GlobalVariables::setLayoutValues(0);
    Window1& rgb = Window1::instance();
    rgb.Show();
    QCoreApplication::processEvents();
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    const Request& request = kRequests[state.range(0)];
    state.SetLabel(request.name);
    QAccessibleInterface* object = nullptr;
    for (QWidget* window : {static_cast<QWidget*>(&cri), static_cast<QWidget*>(&rgb)})
        if (!object)
            object = first(QAccessible::queryAccessibleInterface(window),
                           [&](QAccessibleInterface& o) { return isA(o, request.control); });
    if (!object) return state.SkipWithError("no such control in the window");
    const QDBusMessage call = TestSupport::busCall(object, request.interface, request.member, request.args);
    bool answered = false;
    for (auto _ : state) {
        const std::optional<QDBusMessage> reply = TestSupport::busAnswer(call);
        answered = reply.has_value();
        benchmark::DoNotOptimize(reply);
    }
    state.counters["answered_by_layer"] = answered ? 1 : 0;
}
BENCHMARK(BM_ARequestThroughTheBusLayer)
    ->DenseRange(0, int(std::size(kRequests)) - 1)
    ->Unit(benchmark::kNanosecond);

}  // namespace
