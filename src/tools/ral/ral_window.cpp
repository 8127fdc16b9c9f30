#include "tools/ral/ral_window.h"

namespace {

QPointer<RAL>& slot() {
    static QPointer<RAL> s;
    return s;
}

}  // namespace

RAL& RAL::instance() { return ToolWindow::access(slot()); }
bool RAL::exists() { return ToolWindow::existing(slot()) != nullptr; }
RAL* RAL::existing() { return ToolWindow::existing(slot()); }

RAL::RAL() : ToolWindow(ToolTable::RAL, QStringLiteral("RAL Design"), Design{QSize(580, 350), false, true}) {}
