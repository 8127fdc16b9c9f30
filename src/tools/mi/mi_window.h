// The Metamerism Index tool window: its frame (title "Metamerism Index", 580 x 540, fixed size,
// visible when created) on the tool-window protocol. The tool's controls come
// with its own subsystem.
#pragma once
#include <QPointer>

#include "app/tool_window.h"

class MI : public ToolWindow {
    Q_OBJECT
public:
    // The single window, created and opened on first use.
    static MI& instance();
    static bool exists();
    static MI* existing();

private:
    friend class ToolWindow;
    MI();
};
