// The Graph tool window: its frame (title "Graph", 580 x 540, fixed size,
// visible when created) on the tool-window protocol. The tool's controls come
// with its own subsystem.
#pragma once
#include <QPointer>

#include "app/tool_window.h"

class Graph : public ToolWindow {
    Q_OBJECT
public:
    // The single window, created and opened on first use.
    static Graph& instance();
    static bool exists();
    static Graph* existing();

private:
    friend class ToolWindow;
    Graph();
};
