#include "platform/accessibility_bus/bus_table.h"

#include <QLatin1String>

namespace AccessibilityBus {

namespace {

using enum Use;

// Every method of the interfaces the framework's bridge serves (and of the
// layer's Selection, and of the TableCell a later bridge serves). Acts:
// what a person does by a click or a key (a press, the focus, an edit, a
// selection, a scroll, a copy to the clipboard, which replaces what the
// person copied); Reads: what changes nothing.
constexpr Method kMethods[] = {
    {"Accessible", "GetChildAtIndex", "i", Reads},
    {"Accessible", "GetChildren", "", Reads},
    {"Accessible", "GetIndexInParent", "", Reads},
    {"Accessible", "GetRelationSet", "", Reads},
    {"Accessible", "GetRole", "", Reads},
    {"Accessible", "GetRoleName", "", Reads},
    {"Accessible", "GetLocalizedRoleName", "", Reads},
    {"Accessible", "GetState", "", Reads},
    {"Accessible", "GetAttributes", "", Reads},
    {"Accessible", "GetApplication", "", Reads},
    {"Accessible", "GetInterfaces", "", Reads},
    {"Action", "GetDescription", "i", Reads},
    {"Action", "GetName", "i", Reads},
    {"Action", "GetLocalizedName", "i", Reads},
    {"Action", "GetKeyBinding", "i", Reads},
    {"Action", "GetActions", "", Reads},
    {"Action", "DoAction", "i", Acts},
    {"Application", "GetLocale", "u", Reads},
    // Declared by the framework's bridge besides (and by at-spi2-core before 2.46).
    {"Application", "GetApplicationBusAddress", "", Reads},
    {"Component", "Contains", "iiu", Reads},
    {"Component", "GetAccessibleAtPoint", "iiu", Reads},
    {"Component", "GetExtents", "u", Reads},
    {"Component", "GetPosition", "u", Reads},
    {"Component", "GetSize", "", Reads},
    {"Component", "GetLayer", "", Reads},
    {"Component", "GetMDIZOrder", "", Reads},
    {"Component", "GrabFocus", "", Acts},
    {"Component", "GetAlpha", "", Reads},
    {"Component", "SetExtents", "iiiiu", Acts},
    {"Component", "SetPosition", "iiu", Acts},
    {"Component", "SetSize", "ii", Acts},
    {"Component", "ScrollTo", "u", Acts},
    {"Component", "ScrollToPoint", "uii", Acts},
    {"EditableText", "SetTextContents", "s", Acts},
    {"EditableText", "InsertText", "isi", Acts},
    {"EditableText", "CopyText", "ii", Acts},
    {"EditableText", "CutText", "ii", Acts},
    {"EditableText", "DeleteText", "ii", Acts},
    {"EditableText", "PasteText", "i", Acts},
    {"Selection", "GetSelectedChild", "i", Reads},
    {"Selection", "SelectChild", "i", Acts},
    {"Selection", "DeselectSelectedChild", "i", Acts},
    {"Selection", "IsChildSelected", "i", Reads},
    {"Selection", "SelectAll", "", Acts},
    {"Selection", "ClearSelection", "", Acts},
    {"Selection", "DeselectChild", "i", Acts},
    {"Table", "GetAccessibleAt", "ii", Reads},
    {"Table", "GetIndexAt", "ii", Reads},
    {"Table", "GetRowAtIndex", "i", Reads},
    {"Table", "GetColumnAtIndex", "i", Reads},
    {"Table", "GetRowDescription", "i", Reads},
    {"Table", "GetColumnDescription", "i", Reads},
    {"Table", "GetRowExtentAt", "ii", Reads},
    {"Table", "GetColumnExtentAt", "ii", Reads},
    {"Table", "GetRowHeader", "i", Reads},
    {"Table", "GetColumnHeader", "i", Reads},
    {"Table", "GetSelectedRows", "", Reads},
    {"Table", "GetSelectedColumns", "", Reads},
    {"Table", "IsRowSelected", "i", Reads},
    {"Table", "IsColumnSelected", "i", Reads},
    {"Table", "IsSelected", "ii", Reads},
    {"Table", "AddRowSelection", "i", Acts},
    {"Table", "AddColumnSelection", "i", Acts},
    {"Table", "RemoveRowSelection", "i", Acts},
    {"Table", "RemoveColumnSelection", "i", Acts},
    {"Table", "GetRowColumnExtentsAtIndex", "i", Reads},
    {"TableCell", "GetRowColumnSpan", "", Reads},
    {"Text", "GetStringAtOffset", "iu", Reads},
    {"Text", "GetText", "ii", Reads},
    {"Text", "SetCaretOffset", "i", Acts},
    {"Text", "GetTextBeforeOffset", "iu", Reads},
    {"Text", "GetTextAtOffset", "iu", Reads},
    {"Text", "GetTextAfterOffset", "iu", Reads},
    {"Text", "GetCharacterAtOffset", "i", Reads},
    {"Text", "GetAttributeValue", "is", Reads},
    {"Text", "GetAttributes", "i", Reads},
    {"Text", "GetDefaultAttributes", "", Reads},
    {"Text", "GetCharacterExtents", "iu", Reads},
    {"Text", "GetOffsetAtPoint", "iiu", Reads},
    {"Text", "GetNSelections", "", Reads},
    {"Text", "GetSelection", "i", Reads},
    {"Text", "AddSelection", "ii", Acts},
    {"Text", "RemoveSelection", "i", Acts},
    {"Text", "SetSelection", "iii", Acts},
    {"Text", "GetRangeExtents", "iiu", Reads},
    {"Text", "GetBoundedRanges", "iiiiuuu", Reads},
    {"Text", "GetAttributeRun", "ib", Reads},
    {"Text", "GetDefaultAttributeSet", "", Reads},
    {"Text", "ScrollSubstringTo", "iiu", Acts},
    {"Text", "ScrollSubstringToPoint", "iiuii", Acts},
};

// Every property of those interfaces. A value's Set is the person's act
// (gated as a press is); the application's id is the registry's.
constexpr Property kProperties[] = {
    {"Accessible", "Name", "s"},
    {"Accessible", "Description", "s"},
    {"Accessible", "Parent", "(so)"},
    {"Accessible", "ChildCount", "i"},
    {"Accessible", "Locale", "s"},
    {"Accessible", "AccessibleId", "s"},
    // Declared from at-spi2-core 2.48 on, which a later reader asks.
    {"Accessible", "HelpText", "s"},
    {"Action", "NActions", "i"},
    {"Application", "ToolkitName", "s"},
    {"Application", "Version", "s"},
    {"Application", "AtspiVersion", "s"},
    {"Application", "Id", "i", Setter::Registry},
    {"Selection", "NSelectedChildren", "i"},
    {"Table", "NRows", "i"},
    {"Table", "NColumns", "i"},
    {"Table", "Caption", "(so)"},
    {"Table", "Summary", "(so)"},
    {"Table", "NSelectedRows", "i"},
    {"Table", "NSelectedColumns", "i"},
    {"TableCell", "ColumnSpan", "i"},
    {"TableCell", "Position", "(ii)"},
    {"TableCell", "RowSpan", "i"},
    {"TableCell", "Table", "(so)"},
    {"Text", "CharacterCount", "i"},
    {"Text", "CaretOffset", "i"},
    {"Value", "MinimumValue", "d"},
    {"Value", "MaximumValue", "d"},
    {"Value", "MinimumIncrement", "d"},
    {"Value", "CurrentValue", "d", Setter::Person},
    {"Value", "Text", "s"},
};

}  // namespace

const Method* declaredMethod(QStringView interface, const QString& member) {
    for (const Method& m : kMethods)
        if (interface == QLatin1String(m.interface) && member == QLatin1String(m.member)) return &m;
    return nullptr;
}

const Property* declaredProperty(QStringView interface, const QString& name) {
    for (const Property& p : kProperties)
        if (interface == QLatin1String(p.interface) && name == QLatin1String(p.name)) return &p;
    return nullptr;
}

}  // namespace AccessibilityBus
