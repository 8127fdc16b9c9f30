// The ISO 3664+ tool window: its frame (title "ISO 3664+", 580 x 540, fixed size,
// visible when created) on the tool-window protocol, and its Tune button,
// which reads "Stop tuning" while a tune repeats the measurement; pushing it
// then stops the tune. The tool's controls and the tune itself come with its
// own subsystems; until then the button stays hidden.
#pragma once
#include <QPointer>
#include <QPushButton>

#include "app/tool_window.h"

class ISO3664 : public ToolWindow {
    Q_OBJECT
public:
    static ISO3664& instance();
    static bool exists();
    static ISO3664* existing();

    QPushButton* ISO_TuneButton = nullptr;
    QAbstractButton* tuneButton() override { return ISO_TuneButton; }

    void ISO_TuneButton_Action();

private:
    friend class ToolWindow;
    ISO3664();
};
