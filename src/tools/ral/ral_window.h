// The RAL DESIGN tool window: its frame (title "RAL Design", 580 x 350, fixed size,
// visible when created) on the tool-window protocol. The tool's controls come
// with its own subsystem.
#pragma once
#include <QPointer>

#include "app/tool_window.h"

class RAL : public ToolWindow {
    Q_OBJECT
public:
    // The single window, created and opened on first use.
    static RAL& instance();
    static bool exists();
    static RAL* existing();

private:
    friend class ToolWindow;
    RAL();
};
