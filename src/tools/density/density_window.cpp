#include "tools/density/density_window.h"

namespace {

QPointer<Density>& slot() {
    static QPointer<Density> s;
    return s;
}

}  // namespace

Density& Density::instance() { return ToolWindow::access(slot()); }
bool Density::exists() { return ToolWindow::existing(slot()) != nullptr; }
Density* Density::existing() { return ToolWindow::existing(slot()); }

Density::Density() : ToolWindow(ToolTable::Density, QStringLiteral("Density"), Design{QSize(580, 540), false, true}) {}
