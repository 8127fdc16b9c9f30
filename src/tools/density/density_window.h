// The Density tool window: its frame (title "Density", 580 x 540, fixed size,
// visible when created) on the tool-window protocol. The tool's controls come
// with its own subsystem.
#pragma once
#include <QPointer>

#include "app/tool_window.h"

class Density : public ToolWindow {
    Q_OBJECT
public:
    // The single window, created and opened on first use.
    static Density& instance();
    static bool exists();
    static Density* existing();

private:
    friend class ToolWindow;
    Density();
};
