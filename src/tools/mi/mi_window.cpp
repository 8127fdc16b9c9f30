#include "tools/mi/mi_window.h"

namespace {

QPointer<MI>& slot() {
    static QPointer<MI> s;
    return s;
}

}  // namespace

MI& MI::instance() { return ToolWindow::access(slot()); }
bool MI::exists() { return ToolWindow::existing(slot()) != nullptr; }
MI* MI::existing() { return ToolWindow::existing(slot()); }

MI::MI() : ToolWindow(ToolTable::MI, QStringLiteral("Metamerism Index"), Design{QSize(580, 540), false, true}) {}
