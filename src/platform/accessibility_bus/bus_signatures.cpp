#include "platform/accessibility_bus/bus_signatures.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusVariant>

#include "platform/accessibility_bus/atspi_names.h"

namespace AccessibilityBus {

namespace {

struct Method {
    const char* interface;  // after org.a11y.atspi.
    const char* member;
    const char* signature;
};

constexpr Method kMethods[] = {
    {"Accessible", "GetChildAtIndex", "i"},
    {"Accessible", "GetChildren", ""},
    {"Accessible", "GetIndexInParent", ""},
    {"Accessible", "GetRelationSet", ""},
    {"Accessible", "GetRole", ""},
    {"Accessible", "GetRoleName", ""},
    {"Accessible", "GetLocalizedRoleName", ""},
    {"Accessible", "GetState", ""},
    {"Accessible", "GetAttributes", ""},
    {"Accessible", "GetApplication", ""},
    {"Accessible", "GetInterfaces", ""},
    {"Action", "GetDescription", "i"},
    {"Action", "GetName", "i"},
    {"Action", "GetLocalizedName", "i"},
    {"Action", "GetKeyBinding", "i"},
    {"Action", "GetActions", ""},
    {"Action", "DoAction", "i"},
    {"Application", "GetLocale", "u"},
    {"Application", "RegisterEventListener", "s"},
    {"Application", "DeregisterEventListener", "s"},
    {"Application", "GetApplicationBusAddress", ""},
    {"Component", "Contains", "iiu"},
    {"Component", "GetAccessibleAtPoint", "iiu"},
    {"Component", "GetExtents", "u"},
    {"Component", "GetPosition", "u"},
    {"Component", "GetSize", ""},
    {"Component", "GetLayer", ""},
    {"Component", "GetMDIZOrder", ""},
    {"Component", "GrabFocus", ""},
    {"Component", "GetAlpha", ""},
    {"Component", "SetExtents", "iiiiu"},
    {"Component", "SetPosition", "iiu"},
    {"Component", "SetSize", "ii"},
    {"Component", "ScrollTo", "u"},
    {"Component", "ScrollToPoint", "uii"},
    {"EditableText", "SetTextContents", "s"},
    {"EditableText", "InsertText", "isi"},
    {"EditableText", "CopyText", "ii"},
    {"EditableText", "CutText", "ii"},
    {"EditableText", "DeleteText", "ii"},
    {"EditableText", "PasteText", "i"},
    {"Selection", "GetSelectedChild", "i"},
    {"Selection", "SelectChild", "i"},
    {"Selection", "DeselectSelectedChild", "i"},
    {"Selection", "IsChildSelected", "i"},
    {"Selection", "SelectAll", ""},
    {"Selection", "ClearSelection", ""},
    {"Selection", "DeselectChild", "i"},
    {"Table", "GetAccessibleAt", "ii"},
    {"Table", "GetIndexAt", "ii"},
    {"Table", "GetRowAtIndex", "i"},
    {"Table", "GetColumnAtIndex", "i"},
    {"Table", "GetRowDescription", "i"},
    {"Table", "GetColumnDescription", "i"},
    {"Table", "GetRowExtentAt", "ii"},
    {"Table", "GetColumnExtentAt", "ii"},
    {"Table", "GetRowHeader", "i"},
    {"Table", "GetColumnHeader", "i"},
    {"Table", "GetSelectedRows", ""},
    {"Table", "GetSelectedColumns", ""},
    {"Table", "IsRowSelected", "i"},
    {"Table", "IsColumnSelected", "i"},
    {"Table", "IsSelected", "ii"},
    {"Table", "AddRowSelection", "i"},
    {"Table", "AddColumnSelection", "i"},
    {"Table", "RemoveRowSelection", "i"},
    {"Table", "RemoveColumnSelection", "i"},
    {"Table", "GetRowColumnExtentsAtIndex", "i"},
    {"Text", "GetStringAtOffset", "iu"},
    {"Text", "GetText", "ii"},
    {"Text", "SetCaretOffset", "i"},
    {"Text", "GetTextBeforeOffset", "iu"},
    {"Text", "GetTextAtOffset", "iu"},
    {"Text", "GetTextAfterOffset", "iu"},
    {"Text", "GetCharacterAtOffset", "i"},
    {"Text", "GetAttributeValue", "is"},
    {"Text", "GetAttributes", "i"},
    {"Text", "GetDefaultAttributes", ""},
    {"Text", "GetCharacterExtents", "iu"},
    {"Text", "GetOffsetAtPoint", "iiu"},
    {"Text", "GetNSelections", ""},
    {"Text", "GetSelection", "i"},
    {"Text", "AddSelection", "ii"},
    {"Text", "RemoveSelection", "i"},
    {"Text", "SetSelection", "iii"},
    {"Text", "GetRangeExtents", "iiu"},
    {"Text", "GetBoundedRanges", "iiiiuuu"},
    {"Text", "GetAttributeRun", "ib"},
    {"Text", "GetDefaultAttributeSet", ""},
    {"Text", "ScrollSubstringTo", "iiu"},
    {"Text", "ScrollSubstringToPoint", "iiuii"},
};

// The properties a client may set, and the type of each one's value.
struct Settable {
    const char* interface;
    const char* property;
    const char* signature;
};
constexpr Settable kSettable[] = {
    {"Value", "CurrentValue", "d"},
    {"Application", "Id", "i"},
};

// Properties the bridge also takes as a method of their own interface (its
// "Set" joined to the name), reading the Set's three arguments: no
// interface declares them, so they are refused whatever their arguments.
constexpr Settable kPropertyForms[] = {
    {"Value", "SetCurrentValue", nullptr},
    {"Application", "SetId", nullptr},
};

QString signatureOfOne(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<QDBusArgument>()) return v.value<QDBusArgument>().currentSignature();
    if (v.metaType() == QMetaType::fromType<QDBusVariant>()) return QStringLiteral("v");
    const char* s = QDBusMetaType::typeToSignature(v.metaType());
    return s ? QString::fromLatin1(s) : QStringLiteral("?");
}

QDBusMessage invalid(const QDBusMessage& call, const QString& wanted, const QString& given) {
    return call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1.%2 takes (%3), not (%4)")
                                                              .arg(call.interface(), call.member(), wanted, given));
}

}  // namespace

QString signatureOf(const QList<QVariant>& arguments) {
    QString s;
    for (const QVariant& v : arguments) s += signatureOfOne(v);
    return s;
}

std::optional<QString> declaredSignature(const QString& interface, const QString& member) {
    if (interface == QLatin1String(kProperties)) {
        if (member == QLatin1String("Get")) return QStringLiteral("ss");
        if (member == QLatin1String("GetAll")) return QStringLiteral("s");
        if (member == QLatin1String("Set")) return QStringLiteral("ssv");
        return std::nullopt;
    }
    const QStringView leaf = atspiLeaf(interface);
    if (leaf.isEmpty()) return std::nullopt;
    for (const Settable& p : kPropertyForms)
        if (leaf == QLatin1String(p.interface) && member == QLatin1String(p.property)) return std::nullopt;
    for (const Method& m : kMethods)
        if (leaf == QLatin1String(m.interface) && member == QLatin1String(m.member))
            return QString::fromLatin1(m.signature);
    return std::nullopt;
}

std::optional<QDBusMessage> signatureAnswer(const QDBusMessage& call) {
    if (call.type() != QDBusMessage::MethodCallMessage) return std::nullopt;
    const QString interface = call.interface();
    const QStringView leaf = atspiLeaf(interface);
    for (const Settable& p : kPropertyForms)
        if (!leaf.isEmpty() && leaf == QLatin1String(p.interface) && call.member() == QLatin1String(p.property))
            return call.createErrorReply(QDBusError::UnknownMethod,
                                         QStringLiteral("%1 has no method %2: its properties are set through %3")
                                             .arg(interface, call.member(), QLatin1String(kProperties)));
    const std::optional<QString> declared = declaredSignature(call.interface(), call.member());
    if (!declared) return std::nullopt;
    const QList<QVariant> args = call.arguments();
    const QString given = signatureOf(args);
    if (given != *declared) return invalid(call, *declared, given);
    if (call.interface() != QLatin1String(kProperties) || call.member() != QLatin1String("Set")) return std::nullopt;
    // The value set: of the property's own type.
    const QString owner = args[0].toString();
    const QString property = args[1].toString();
    for (const Settable& s : kSettable)
        if (atspiLeaf(owner) == QLatin1String(s.interface) && property == QLatin1String(s.property)) {
            const QString value = signatureOfOne(args[2].value<QDBusVariant>().variant());
            if (value != QLatin1String(s.signature))
                return call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1 takes a value of type %2, not %3")
                                                                          .arg(property, QLatin1String(s.signature), value));
        }
    return std::nullopt;
}

}  // namespace AccessibilityBus
