#include "tools/graph/graph_window.h"

namespace {

QPointer<Graph>& slot() {
    static QPointer<Graph> s;
    return s;
}

}  // namespace

Graph& Graph::instance() { return ToolWindow::access(slot()); }
bool Graph::exists() { return ToolWindow::existing(slot()) != nullptr; }
Graph* Graph::existing() { return ToolWindow::existing(slot()); }

Graph::Graph() : ToolWindow(ToolTable::Graph, QStringLiteral("Graph"), Design{QSize(580, 540), false, true}) {}
