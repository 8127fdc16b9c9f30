// The Munsell tool window: its frame (title "Munsell", 580 x 560, fixed size,
// visible when created) on the tool-window protocol. The tool's controls come
// with its own subsystem.
#pragma once
#include <QPointer>

#include "app/tool_window.h"

class Munsell : public ToolWindow {
    Q_OBJECT
public:
    // The single window, created and opened on first use.
    static Munsell& instance();
    static bool exists();
    static Munsell* existing();

private:
    friend class ToolWindow;
    Munsell();
};
