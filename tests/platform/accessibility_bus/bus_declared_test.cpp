// Calls of what no AT-SPI interface declares, sent over the real
// accessibility bus to the program (the framework's bridge behind its
// layer): a method's name taken as a property (which the bridge would
// answer as that method, reading the arguments a property's call does not
// carry) and methods of no interface's are each answered with an error,
// before the bridge, and the program goes on.
#include <gtest/gtest.h>

#include <QDBusPendingCall>
#include <QDBusVariant>
#include <algorithm>
#include <map>
#include <set>

#include "platform/program_on_bus.h"

using namespace TestSupport;

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// The methods of the interfaces the bridge serves, as at-spi2-core's
// interface descriptions declare them (the framework's bridge takes the
// Value's property Set as the method SetCurrentValue too).
const std::vector<std::pair<const char*, std::vector<const char*>>> kMethods = {
    {"Text", {"GetStringAtOffset", "GetText", "SetCaretOffset", "GetTextBeforeOffset", "GetTextAtOffset",
              "GetTextAfterOffset", "GetCharacterAtOffset", "GetAttributeValue", "GetAttributes",
              "GetDefaultAttributes", "GetCharacterExtents", "GetOffsetAtPoint", "GetNSelections", "GetSelection",
              "AddSelection", "RemoveSelection", "SetSelection", "GetRangeExtents", "GetBoundedRanges",
              "GetAttributeRun", "GetDefaultAttributeSet", "ScrollSubstringTo", "ScrollSubstringToPoint"}},
    {"Component", {"Contains", "GetAccessibleAtPoint", "GetExtents", "GetPosition", "GetSize", "GetLayer",
                   "GetMDIZOrder", "GrabFocus", "GetAlpha", "SetExtents", "SetPosition", "SetSize", "ScrollTo",
                   "ScrollToPoint"}},
    {"Value", {"SetCurrentValue"}},
    {"Action", {"GetDescription", "GetName", "GetLocalizedName", "GetKeyBinding", "GetActions", "DoAction"}},
    {"Table", {"GetAccessibleAt", "GetIndexAt", "GetRowAtIndex", "GetColumnAtIndex", "GetRowDescription",
               "GetColumnDescription", "GetRowExtentAt", "GetColumnExtentAt", "GetRowHeader", "GetColumnHeader",
               "GetSelectedRows", "GetSelectedColumns", "IsRowSelected", "IsColumnSelected", "IsSelected",
               "AddRowSelection", "AddColumnSelection", "RemoveRowSelection", "RemoveColumnSelection",
               "GetRowColumnExtentsAtIndex"}},
    {"Selection", {"GetSelectedChild", "SelectChild", "DeselectSelectedChild", "IsChildSelected", "SelectAll",
                   "ClearSelection", "DeselectChild"}},
    {"EditableText", {"SetTextContents", "InsertText", "CopyText", "CutText", "DeleteText", "PasteText"}},
    {"Accessible", {"GetChildAtIndex", "GetChildren", "GetIndexInParent", "GetRelationSet", "GetRole", "GetRoleName",
                    "GetLocalizedRoleName", "GetState", "GetAttributes", "GetApplication", "GetInterfaces"}},
};

// The properties that a method's name without its Get or Set names.
const std::set<QString> kDeclared = {QStringLiteral("Text.CaretOffset"), QStringLiteral("Value.CurrentValue")};

class DeclaredOnBus : public ProgramOnBus {
protected:
    // One object of each kind (its role and its interfaces) in every window
    // and the application itself; a table's first cell stands for its
    // cells, the menus in the launcher only.
    std::vector<AtspiObject> everyKind() {
        const std::vector<AtspiObject> windows = openAllToolWindows();
        // Each object's role and interfaces, asked once.
        struct Known {
            QString role;
            QStringList interfaces;
        };
        std::map<AtspiObject, Known> known;
        const auto know = [&](const AtspiObject& o) -> const Known& {
            auto at = known.find(o);
            if (at == known.end()) at = known.emplace(o, Known{client_->roleName(o), client_->interfaces(o)}).first;
            return at->second;
        };
        std::map<QString, AtspiObject> kinds;
        const auto take = [&](const AtspiObject& o) {
            const Known& k = know(o);
            kinds.emplace(k.role + QLatin1Char(' ') + k.interfaces.join(QLatin1Char(',')), o);
        };
        take(app_);
        for (const AtspiObject& window : windows)
            client_->find(
                window,
                [&](const AtspiObject& o) {
                    take(o);
                    if (know(o).interfaces.contains(QStringLiteral("org.a11y.atspi.Table"))) {
                        const AtspiObject cell = AtspiClient::reference(client_->call(
                            o, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildAtIndex"), {0}));
                        if (!cell.isNull()) take(cell);
                    }
                    return false;
                },
                [&](const AtspiObject& o) {
                    if (know(o).interfaces.contains(QStringLiteral("org.a11y.atspi.Table"))) return false;
                    return window == launcher_ || know(o).role != QLatin1String("menu bar");
                });
        std::vector<AtspiObject> out;
        for (const auto& [kind, o] : kinds) out.push_back(o);
        return out;
    }

    // The object as a failure names it: its role and its name.
    QString described(const AtspiObject& o) {
        return client_->roleName(o) + QStringLiteral(" \"") + client_->name(o) + QLatin1Char('"');
    }

    // A call sent that must be refused: what it asks of which object, and
    // its answer to come.
    struct Sent {
        QString what;
        QDBusPendingCall answer;
    };
    Sent send(const AtspiObject& o, const QString& object, const QString& member, const QVariantList& args) {
        return {kProperties + QLatin1Char('.') + member + QLatin1Char('(') + args.value(0).toString() + QLatin1Char(' ') +
                    args.value(1).toString() + QStringLiteral(") on ") + object,
                client_->callAsync(o, kProperties, member, args)};
    }

    // The calls' answers, each once it has come (false: one never came,
    // named).
    bool answered(const std::vector<Sent>& calls) {
        const auto waiting = [&] {
            return std::find_if(calls.begin(), calls.end(), [](const Sent& s) { return !s.answer.isFinished(); });
        };
        const bool all = client_->waitFor([&] { return waiting() == calls.end(); }, 60s);
        EXPECT_TRUE(all) << waiting()->what.toStdString() << " was left unanswered";
        return all;
    }

    // A call's answer: an error, not a reply, not lost; the error's name.
    QString refused(const Sent& s) {
        const QDBusMessage reply = s.answer.reply();
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << s.what.toStdString() << " was answered";
        const QString error = reply.errorName();
        for (const char* lost : {"NoReply", "ServiceUnknown", "Disconnected", "NameHasNoOwner"})
            EXPECT_FALSE(error.endsWith(QLatin1String(lost))) << s.what.toStdString() << ": " << error.toStdString();
        return error;
    }
};

// Every method's name of each interface taken as a property of it (as it
// is, and without its Get or Set), read, set and read with the rest of the
// interface's properties, on one object of every kind: each is refused,
// the program alive. An object's calls are sent at once, as a reader's
// requests may come, and each answer judged as it has come.
TEST_F(DeclaredOnBus, AMethodsNameAsAPropertyIsRefusedOnEveryKindOfControl) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::vector<AtspiObject> kinds = everyKind();
    ASSERT_GE(kinds.size(), 20u) << "fewer kinds of control than the windows hold";
    std::size_t sent = 0;
    std::set<QString> errors;
    for (const AtspiObject& o : kinds) {
        const QString object = described(o);
        std::vector<Sent> calls;
        for (const auto& [leaf, methods] : kMethods) {
            const QString interface = QStringLiteral("org.a11y.atspi.") + QLatin1String(leaf);
            for (const char* method : methods) {
                const QString m = QLatin1String(method);
                QStringList names{m};
                // Without its Get or Set, unless that names a property the
                // interface declares (SetCaretOffset, SetCurrentValue).
                const QString bare = m.mid(3);
                if ((m.startsWith(QLatin1String("Get")) || m.startsWith(QLatin1String("Set"))) &&
                    !kDeclared.count(QLatin1String(leaf) + QLatin1Char('.') + bare))
                    names << bare;
                for (const QString& name : names) {
                    calls.push_back(send(o, object, QStringLiteral("Get"), {interface, name}));
                    calls.push_back(send(o, object, QStringLiteral("Set"), {interface, name, QVariant::fromValue(QDBusVariant(0))}));
                    calls.push_back(send(o, object, QStringLiteral("GetAll"), {interface, name}));
                }
            }
        }
        ASSERT_TRUE(answered(calls)) << "after the calls to " << object.toStdString();
        for (const Sent& call : calls) errors.insert(refused(call));
        sent += calls.size();
        ASSERT_TRUE(answers()) << "the program ended or hangs after the calls to " << object.toStdString();
    }
    ASSERT_FALSE(HasFailure());
    std::printf("%zu calls to %zu kinds of object, refused with:", sent, kinds.size());
    for (const QString& e : errors) std::printf(" %s", e.toStdString().c_str());
    std::printf("\n");
    expectNoDialog();
}

// A method no interface declares is refused as unknown: among them the
// forms in which the bridge would read or set a property (GetName,
// SetCurrentValue), which it answers as methods of their own.
TEST_F(DeclaredOnBus, AMethodNoInterfaceDeclaresIsRefusedAsUnknown) {
    ASSERT_NO_FATAL_FAILURE(start());
    const AtspiObject rgb = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
    ASSERT_FALSE(rgb.isNull());
    const AtspiObject slider = inWindow(rgb, "slider", "Space 1 R");
    const AtspiObject list = [&] {
        pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
        const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
        return cri ? inWindow(*cri, "table", "Lamps") : AtspiObject{};
    }();
    ASSERT_FALSE(slider.isNull() || list.isNull());
    struct Case {
        const AtspiObject& object;
        const char* interface;
        const char* member;
        QVariantList args;
    };
    const std::vector<Case> cases = {
        {slider, "Accessible", "GetName", {}},
        {slider, "Accessible", "GetChildCount", {}},
        {slider, "Accessible", "GetDescription", {}},
        {slider, "Accessible", "GetHelpText", {}},
        {slider, "Action", "GetNActions", {}},
        {slider, "Value", "GetCurrentValue", {}},
        {slider, "Value", "GetMaximumValue", {}},
        {slider, "Value", "SetCurrentValue", {42.0}},
        {list, "Table", "GetNRows", {}},
        {list, "Table", "GetCaption", {}},
        {app_, "Application", "GetToolkitName", {}},
        {app_, "Application", "SetId", {7}},
        {slider, "Component", "GetEverything", {}},
    };
    const double before = client_->property(slider, QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue")).toDouble();
    for (const Case& c : cases) {
        const QDBusMessage reply =
            client_->call(c.object, QStringLiteral("org.a11y.atspi.") + QLatin1String(c.interface), QLatin1String(c.member), c.args);
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"))
            << c.interface << "." << c.member << ": " << reply.errorMessage().toStdString();
    }
    EXPECT_EQ(client_->property(slider, QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue")).toDouble(), before);
    // Properties has only its three methods.
    EXPECT_EQ(client_->call(slider, kProperties, QStringLiteral("Delete"),
                            {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue")})
                  .errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
    EXPECT_TRUE(answers());
}

}  // namespace
