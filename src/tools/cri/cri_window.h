// The CRI tool window: its frame (title "CRI", 972 x 714, fixed size,
// visible when created) on the tool-window protocol, and its Tune button,
// which reads "Stop tuning" while a tune repeats the measurement; pushing it
// then stops the tune. The tool's controls and the tune itself come with its
// own subsystems; until then the button stays hidden.
#pragma once
#include <QPointer>
#include <QPushButton>

#include "app/tool_window.h"

class CRI : public ToolWindow {
    Q_OBJECT
public:
    static CRI& instance();
    static bool exists();
    static CRI* existing();

    QPushButton* CRI_TuneButton = nullptr;
    QAbstractButton* tuneButton() override { return CRI_TuneButton; }

    void CRI_TuneButton_Action();

private:
    friend class ToolWindow;
    CRI();
};
