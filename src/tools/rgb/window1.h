// The RGB vs RGB tool window: its frame (title "RGB vs RGB", 792 x 554 and
// resizable above that, hidden when created), the xy diagram canvas w2, the
// two luminance labels i1_LumCCT and its part of the launcher protocol (the Graphics drop-down follows it). The
// sides, the diagram drawing, the printout and the data report come with the
// tool's own subsystems.
#pragma once
#include <QLabel>
#include <QPointer>
#include <array>

#include "app/rgb_window_services.h"
#include "app/tool_window.h"

class Window1 : public ToolWindow, public RgbWindowServices {
    Q_OBJECT
public:
    static Window1& instance();
    static bool exists();
    static Window1* existing();

    QWidget* w2 = nullptr;  // the CIE 1931 xy diagram canvas
    // Luminance and CCT of each side's emission reading (0 left, 1 right).
    std::array<QLabel*, 2> i1_LumCCT{};

    void ModeCompare_set() override;
    void ModeConvert_LtoR_set() override;
    void ModeConvert_RtoL_set() override;
    void w2_Invalidate() override;
    void PrintGraphic() override;
    std::string ReportGenerator(int kind) override;

protected:
    void Event_Open() override;
    void Event_Activate() override;
    bool Event_CancelClose() override;

private:
    friend class ToolWindow;
    Window1();
};
