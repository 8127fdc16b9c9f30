// Every request a client may send, with any arguments, is answered and the
// program goes on: over the real bus, to every object of every window (all
// tool windows and the dialogs that hold lists and texts, the Open dialog
// too), every Table and Text request and those of the other interfaces
// that take an index, an offset or a point, each with arguments inside, at
// and outside the object's list, text or extents, and every request with no
// arguments at all.
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QRect>
#include <climits>
#include <ostream>
#include <set>

#include "platform/program_on_bus.h"

using namespace TestSupport;

namespace {

const QString kTable = QStringLiteral("org.a11y.atspi.Table");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditable = QStringLiteral("org.a11y.atspi.EditableText");
const QString kAction = QStringLiteral("org.a11y.atspi.Action");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kValue = QStringLiteral("org.a11y.atspi.Value");
const QString kSelection = QStringLiteral("org.a11y.atspi.Selection");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// Places around a count: before, at the start, inside, at the end and past it.
std::vector<int> placesAround(int count) {
    std::set<int> at{INT_MIN, -2, -1, 0, 1, count / 2, count - 1, count, count + 1, INT_MAX};
    return {at.begin(), at.end()};
}

// What one test sweeps: a window (by the start of its name), a dialog that
// a button of a tool window opens, or one a launcher menu item opens.
struct SweepCase {
    const char* name;
    enum { Window, ButtonDialog, MenuDialog } kind;
    const char* window;  // the window's name, or that of the button's window
    const char* opener;  // the button or menu item
};
void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

class RequestSweep : public ProgramOnBus, public ::testing::WithParamInterface<SweepCase> {
protected:
    // A request and its answer: any reply or error, but an answer, and the
    // program still there.
    void send(const AtspiObject& o, const QString& interface, const QString& member, const QVariantList& args) {
        ++sent_;
        const QDBusMessage reply = client_->call(o, interface, member, args, 20s);
        if (reply.type() == QDBusMessage::ReplyMessage) return;
        const QString error = reply.errorName();
        if (error.endsWith(QLatin1String("NoReply")) || error.endsWith(QLatin1String("ServiceUnknown")) ||
            error.endsWith(QLatin1String("Disconnected")) || error.endsWith(QLatin1String("NameHasNoOwner")))
            ADD_FAILURE() << interface.toStdString() << "." << member.toStdString() << " with " << args.size()
                          << " arguments on " << o.text() << " (" << what_ << "): " << error.toStdString() << " "
                          << reply.errorMessage().toStdString();
    }
    int intProperty(const AtspiObject& o, const QString& interface, const char* name) {
        return client_->property(o, interface, QLatin1String(name)).toInt();
    }

    void table(const AtspiObject& o) {
        const int rows = intProperty(o, kTable, "NRows");
        const int columns = intProperty(o, kTable, "NColumns");
        const int children = intProperty(o, kAccessible, "ChildCount");
        for (const char* p : {"NRows", "NColumns", "NSelectedRows", "NSelectedColumns", "Caption", "Summary"})
            send(o, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {kTable, QLatin1String(p)});
        for (const char* m : {"GetSelectedRows", "GetSelectedColumns"}) send(o, kTable, QLatin1String(m), {});
        const std::vector<int> rowPlaces = placesAround(rows), columnPlaces = placesAround(columns);
        for (int r : rowPlaces)
            for (int c : columnPlaces)
                for (const char* m : {"GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt", "IsSelected"})
                    send(o, kTable, QLatin1String(m), {r, c});
        for (int r : rowPlaces)
            for (const char* m : {"GetRowDescription", "GetRowHeader", "IsRowSelected", "AddRowSelection", "RemoveRowSelection"})
                send(o, kTable, QLatin1String(m), {r});
        for (int c : columnPlaces)
            for (const char* m : {"GetColumnDescription", "GetColumnHeader", "IsColumnSelected", "AddColumnSelection",
                                  "RemoveColumnSelection"})
                send(o, kTable, QLatin1String(m), {c});
        for (int i : placesAround(children))
            for (const char* m : {"GetRowAtIndex", "GetColumnAtIndex", "GetRowColumnExtentsAtIndex"})
                send(o, kTable, QLatin1String(m), {i});
        // A cell asked as a table.
        const QDBusMessage first = client_->call(o, kAccessible, QStringLiteral("GetChildAtIndex"), {0});
        const AtspiObject cell = AtspiClient::reference(first);
        if (!cell.isNull())
            for (const char* m : {"GetNRows", "IsSelected", "GetRowExtentAt"}) send(cell, kTable, QLatin1String(m), {0, 0});
    }

    void text(const AtspiObject& o) {
        const int n = intProperty(o, kText, "CharacterCount");
        const std::vector<int> places = placesAround(n);
        send(o, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {kText, QStringLiteral("CaretOffset")});
        for (const char* m : {"GetNSelections", "GetDefaultAttributes", "GetDefaultAttributeSet"}) send(o, kText, QLatin1String(m), {});
        for (int at : places) {
            for (uint type : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 99u})
                for (const char* m : {"GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"})
                    send(o, kText, QLatin1String(m), {at, type});
            send(o, kText, QStringLiteral("GetCharacterAtOffset"), {at});
            for (uint coordinates : {0u, 1u, 2u}) send(o, kText, QStringLiteral("GetCharacterExtents"), {at, coordinates});
            send(o, kText, QStringLiteral("GetAttributes"), {at});
            send(o, kText, QStringLiteral("GetAttributeRun"), {at, true});
            send(o, kText, QStringLiteral("GetAttributeValue"), {at, QStringLiteral("fg-color")});
            send(o, kText, QStringLiteral("GetSelection"), {at});
            send(o, kText, QStringLiteral("RemoveSelection"), {at});
        }
        for (int from : {INT_MIN, -1, 0, n / 2, n, n + 1})
            for (int to : {INT_MIN, -1, 0, n / 2, n, n + 1, INT_MAX}) {
                send(o, kText, QStringLiteral("GetText"), {from, to});
                for (uint coordinates : {0u, 1u}) send(o, kText, QStringLiteral("GetRangeExtents"), {from, to, coordinates});
                send(o, kText, QStringLiteral("SetSelection"), {0, from, to});
                send(o, kText, QStringLiteral("AddSelection"), {from, to});
                send(o, kEditable, QStringLiteral("CopyText"), {from, to});
            }
        const QRect r = extents(o);
        for (const QPoint p : {r.center(), r.topLeft(), QPoint(-1, -1), QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MIN)})
            for (uint coordinates : {0u, 1u, 2u}) {
                send(o, kText, QStringLiteral("GetOffsetAtPoint"), {p.x(), p.y(), coordinates});
                send(o, kText, QStringLiteral("GetBoundedRanges"), {p.x(), p.y(), 10, 10, coordinates, 0u, 0u});
            }
        for (int at : {INT_MIN, -1, n + 1, INT_MAX}) {
            send(o, kText, QStringLiteral("SetCaretOffset"), {at});
            // Edits at a place past the text, which the layer refuses.
            send(o, kEditable, QStringLiteral("InsertText"), {at, QString(), 0});
            send(o, kEditable, QStringLiteral("PasteText"), {at});
            send(o, kEditable, QStringLiteral("DeleteText"), {at, at});
            send(o, kEditable, QStringLiteral("InsertText"), {0, QString(), at});
        }
    }

    // Every object: its children by index, its actions by index (pressing
    // none), its points, its value and its Selection.
    void object(const AtspiObject& o, const QStringList& interfaces) {
        const int children = intProperty(o, kAccessible, "ChildCount");
        for (int i : placesAround(children)) send(o, kAccessible, QStringLiteral("GetChildAtIndex"), {i});
        for (const char* m : {"GetIndexInParent", "GetState", "GetRelationSet", "GetAttributes", "GetInterfaces"})
            send(o, kAccessible, QLatin1String(m), {});
        if (interfaces.contains(kAction)) {
            const int actions = intProperty(o, kAction, "NActions");
            for (int i : placesAround(actions))
                for (const char* m : {"GetName", "GetDescription", "GetKeyBinding"}) send(o, kAction, QLatin1String(m), {i});
            for (int i : {INT_MIN, -1, actions, INT_MAX}) send(o, kAction, QStringLiteral("DoAction"), {i});
        }
        if (interfaces.contains(kComponent)) {
            const QRect r = extents(o);
            for (const QPoint p : {r.center(), r.topLeft(), r.bottomRight() + QPoint(1, 1), QPoint(-1, -1),
                                   QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MIN)})
                for (uint coordinates : {0u, 1u, 7u}) {
                    send(o, kComponent, QStringLiteral("Contains"), {p.x(), p.y(), coordinates});
                    send(o, kComponent, QStringLiteral("GetAccessibleAtPoint"), {p.x(), p.y(), coordinates});
                }
            for (uint coordinates : {0u, 1u, 2u, 7u}) {
                send(o, kComponent, QStringLiteral("GetExtents"), {coordinates});
                send(o, kComponent, QStringLiteral("GetPosition"), {coordinates});
            }
        }
        if (interfaces.contains(kValue))
            for (const char* p : {"CurrentValue", "MinimumValue", "MaximumValue", "MinimumIncrement"})
                send(o, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {kValue, QLatin1String(p)});
        if (interfaces.contains(kSelection)) {
            for (int i : placesAround(children))
                for (const char* m : {"GetSelectedChild", "IsChildSelected", "SelectChild", "DeselectChild"})
                    send(o, kSelection, QLatin1String(m), {i});
        }
        // Every request that takes arguments, of each interface the object
        // offers, with none at all; and property calls with fewer than the
        // bridge reads.
        static const std::vector<std::pair<QString, std::vector<const char*>>> taking = {
            {kAccessible, {"GetChildAtIndex"}},
            {kAction, {"DoAction", "GetName", "GetDescription", "GetKeyBinding"}},
            {kComponent, {"Contains", "GetAccessibleAtPoint", "GetExtents", "GetPosition"}},
            {kText, {"GetText", "GetTextAtOffset", "GetCharacterExtents", "GetRangeExtents", "GetOffsetAtPoint",
                     "GetAttributeRun", "GetBoundedRanges", "SetSelection", "SetCaretOffset"}},
            {kEditable, {"InsertText", "DeleteText", "SetTextContents"}},
            {kValue, {"SetCurrentValue"}},
            {kTable, {"GetAccessibleAt", "IsSelected", "GetRowExtentAt", "GetRowColumnExtentsAtIndex", "GetRowAtIndex"}},
            {kSelection, {"GetSelectedChild", "IsChildSelected"}},
        };
        for (const auto& [interface, members] : taking)
            if (interfaces.contains(interface) || (interface == kEditable && interfaces.contains(kText)))
                for (const char* m : members) send(o, interface, QLatin1String(m), {});
        for (const char* m : {"Get", "GetAll", "Set"})
            send(o, QStringLiteral("org.freedesktop.DBus.Properties"), QLatin1String(m), {kAccessible});
        send(o, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {});
    }

    // Every object of a window, walked as a reader walks it (a table's
    // cells are asked for by place, not walked); the menus, which every
    // window shares with the launcher, in the launcher only.
    void sweep(const AtspiObject& window, const std::string& what) {
        what_ = what;
        const std::vector<AtspiObject> all = client_->find(
            window, [](const AtspiObject&) { return true; },
            [&](const AtspiObject& o) {
                if (client_->interfaces(o).contains(kTable)) return false;
                return window == launcher_ || client_->roleName(o) != QLatin1String("menu bar");
            });
        ASSERT_FALSE(all.empty()) << what;
        for (const AtspiObject& o : all) {
            const QStringList interfaces = client_->interfaces(o);
            object(o, interfaces);
            if (interfaces.contains(kTable)) table(o);
            if (interfaces.contains(kText)) text(o);
            ASSERT_TRUE(answers()) << "the program ended or hangs after the requests to " << o.text() << " in " << what;
        }
    }

    // A dialog opened by a press (of a menu item of the launcher's, or a
    // button of a window), swept, and closed by its Cancel, Close or OK.
    void sweepDialog(const AtspiObject& from, const char* role, const char* opener) {
        const AtspiObject press = inWindow(from, role, opener);
        std::set<AtspiObject> before;
        for (const AtspiObject& w : client_->children(app_)) before.insert(w);
        client_->pressAsync(press);
        AtspiObject dialog;
        ASSERT_TRUE(client_->waitFor([&] {
            for (const AtspiObject& w : client_->children(app_))
                if (!before.count(w)) dialog = w;
            return !dialog.isNull();
        })) << opener << " showed no dialog";
        ASSERT_NO_FATAL_FAILURE(sweep(dialog, opener));
        AtspiObject closer;
        for (const char* name : {"Cancel", "Close", "OK"})
            if (closer.isNull())
                for (const AtspiObject& b : client_->find(dialog, [&](const AtspiObject& o) {
                         return client_->roleName(o) == QLatin1String("push button") && client_->name(o) == QLatin1String(name);
                     }))
                    closer = b;
        ASSERT_FALSE(closer.isNull()) << opener << ": no button closes it";
        client_->pressAsync(closer);
        ASSERT_TRUE(waitForGone(dialog)) << opener << ": the dialog did not close";
    }

    std::string what_;
    long sent_ = 0;
};

const SweepCase kSweeps[] = {
    {"Launcher", SweepCase::Window, "Orvanel Velquor", nullptr},
    {"RgbVsRgb", SweepCase::Window, "RGB vs RGB", nullptr},
    {"Munsell", SweepCase::Window, "Munsell", nullptr},
    {"Cri", SweepCase::Window, "CRI", nullptr},
    {"Density", SweepCase::Window, "Density", nullptr},
    {"RereRadod", SweepCase::Window, "RereRadod", nullptr},
    {"Graph", SweepCase::Window, "Graph", nullptr},
    {"Iso3664", SweepCase::Window, "ISO 3664+", nullptr},
    {"MetamerismIndex", SweepCase::Window, "Metamerism Index", nullptr},
    {"RalDesign", SweepCase::Window, "RAL Design", nullptr},
    {"Whiteness", SweepCase::Window, "Whiteness", nullptr},
    {"CriLoad", SweepCase::ButtonDialog, "CRI", "Load..."},
    {"Preferences", SweepCase::MenuDialog, nullptr, "Preferences..."},
    {"InstrumentInfo", SweepCase::MenuDialog, nullptr, "Instrument info..."},
    {"CatMatrices", SweepCase::MenuDialog, nullptr, "CAT matrices..."},
    {"IlluminantData", SweepCase::MenuDialog, nullptr, "Illuminant data..."},
    {"RgbToXyzMatrices", SweepCase::MenuDialog, nullptr, "RGB to XYZ matrices..."},
    {"SpaceData", SweepCase::MenuDialog, nullptr, "Space data..."},
    {"DefineCustomRgb", SweepCase::MenuDialog, nullptr, "Define custom RGB..."},
    {"SaveData", SweepCase::MenuDialog, nullptr, "Save Data..."},
};

// One test for each window and dialog (about 16,000 requests each), so that
// each has room under a busy machine.
TEST_P(RequestSweep, EveryRequestIsAnswered) {
    const SweepCase& c = GetParam();
    std::filesystem::create_directories(home_.path() / "Documents");  // the Open dialog's list, empty
    ASSERT_NO_FATAL_FAILURE(start(true));
    // Every tool window open, as a day's work leaves them: some menu items
    // (Save Data..., Define custom RGB...) act on a tool window.
    const std::vector<AtspiObject> windows = openAllToolWindows();
    ASSERT_GE(windows.size(), 11u);
    if (c.kind == SweepCase::MenuDialog) {
        ASSERT_NO_FATAL_FAILURE(sweepDialog(launcher_, "menu item", c.opener));
    } else {
        AtspiObject window;
        for (const AtspiObject& w : windows)
            if (client_->name(w).startsWith(QLatin1String(c.window))) window = w;
        ASSERT_FALSE(window.isNull()) << "no window " << c.window;
        if (c.kind == SweepCase::Window) {
            ASSERT_NO_FATAL_FAILURE(sweep(window, client_->name(window).toStdString()));
            expectNoDialog();
        } else {
            ASSERT_NO_FATAL_FAILURE(sweepDialog(window, "push button", c.opener));
        }
    }
    EXPECT_TRUE(answers());
    expectNoDialog();
    RecordProperty("requests", std::to_string(sent_));
    std::printf("%ld requests sent\n", sent_);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowAndDialog, RequestSweep, ::testing::ValuesIn(kSweeps),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

}  // namespace
