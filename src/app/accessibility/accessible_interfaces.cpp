#include "app/accessibility/accessible_interfaces.h"

#include <QAccessible>
#include <QString>

#include "app/accessibility/accessible_choices.h"
#include "app/accessibility/accessible_controls.h"
#include "app/accessibility/accessible_events.h"
#include "app/accessibility/accessible_list.h"
#include "app/accessibility/accessible_text.h"
#include "platform/accessibility_bus/accessibility_bus.h"

namespace AccessibleInterfaces {

namespace {

using Maker = QAccessibleInterface* (*)(QObject* object);

struct Entry {
    const char* className;  // the class's own name, as its meta-object gives it
    Maker make;
};

// Every class the kit gives an interface, and its maker. The names are
// told apart exactly, one row each: a subclass the table does not name
// (a TextField, a PictureCanvas) takes the row of its nearest class that
// it names, as the framework asks each of them in turn.
constexpr Entry kTable[] = {
    {"QLineEdit", AccessibleText::lineEditInterface},
    {"QPlainTextEdit", AccessibleText::plainTextEditInterface},
    {"QTextEdit", AccessibleText::textEditInterface},
    {"Label", AccessibleText::labelInterface},
    {"ListBox", AccessibleList::listBoxInterface},
    {"QComboBox", AccessibleChoices::popupInterface},
    {"QComboBoxListView", AccessibleChoices::popupListInterface},
    {"QListView", AccessibleList::listViewInterface},
    {"QTableView", AccessibleList::tableViewInterface},
    {"ScrollBar", AccessibleControls::sliderInterface},
    {"Mark", AccessibleControls::markInterface},
    {"RadioButton", AccessibleControls::buttonInterface},
    {"BevelButton", AccessibleControls::buttonInterface},
    {"QToolButton", AccessibleControls::toolbarButtonInterface},
    {"Canvas", AccessibleControls::canvasInterface},
    {"UpDownArrows", AccessibleControls::arrowsInterface},
};

}  // namespace

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    for (const Entry& entry : kTable)
        if (className == QLatin1String(entry.className)) return entry.make(object);
    return nullptr;
}

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
    AccessibilityBus::setRule(AccessibleEvents::passes);
    AccessibilityBus::offerSelection(AccessibleChoices::selectionOf);
    AccessibilityBus::offerTextExtent(AccessibleText::rangeExtents);
    AccessibilityBus::offerTextWithin(AccessibleText::textWithin);
    AccessibilityBus::offerTextPieces(AccessibleText::textPiece);
}

}  // namespace AccessibleInterfaces
