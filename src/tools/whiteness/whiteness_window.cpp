#include "tools/whiteness/whiteness_window.h"

namespace {

QPointer<Whiteness>& slot() {
    static QPointer<Whiteness> s;
    return s;
}

}  // namespace

Whiteness& Whiteness::instance() { return ToolWindow::access(slot()); }
bool Whiteness::exists() { return ToolWindow::existing(slot()) != nullptr; }
Whiteness* Whiteness::existing() { return ToolWindow::existing(slot()); }

Whiteness::Whiteness() : ToolWindow(ToolTable::Whiteness, QStringLiteral("Whiteness"), Design{QSize(580, 540), false, true}) {}
