#include "tools/rereradod/fc_window.h"

namespace {

QPointer<FC>& slot() {
    static QPointer<FC> s;
    return s;
}

}  // namespace

FC& FC::instance() { return ToolWindow::access(slot()); }
bool FC::exists() { return ToolWindow::existing(slot()) != nullptr; }
FC* FC::existing() { return ToolWindow::existing(slot()); }

FC::FC() : ToolWindow(ToolTable::FC, QStringLiteral("RereRadod"), Design{QSize(580, 540), false, true}) {}
