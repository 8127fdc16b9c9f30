#include "tools/munsell/munsell_window.h"

namespace {

QPointer<Munsell>& slot() {
    static QPointer<Munsell> s;
    return s;
}

}  // namespace

Munsell& Munsell::instance() { return ToolWindow::access(slot()); }
bool Munsell::exists() { return ToolWindow::existing(slot()) != nullptr; }
Munsell* Munsell::existing() { return ToolWindow::existing(slot()); }

Munsell::Munsell() : ToolWindow(ToolTable::Munsell, QStringLiteral("Munsell"), Design{QSize(580, 560), false, true}) {}
