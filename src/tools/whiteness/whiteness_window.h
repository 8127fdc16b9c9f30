// The Whiteness tool window: its frame (title "Whiteness", 580 x 540, fixed size,
// visible when created) on the tool-window protocol. The tool's controls come
// with its own subsystem.
#pragma once
#include <QPointer>

#include "app/tool_window.h"

class Whiteness : public ToolWindow {
    Q_OBJECT
public:
    // The single window, created and opened on first use.
    static Whiteness& instance();
    static bool exists();
    static Whiteness* existing();

private:
    friend class ToolWindow;
    Whiteness();
};
