// A stand-in for the RGB vs RGB window with observable services: how often
// its diagram was invalidated and printed, the report it gives (or the
// exception it raises), and the mode calls it received.
#pragma once
#include <QPointer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/rgb_window_services.h"
#include "app/tool_window.h"
#include "app/top_window.h"
#include "state/GlobalVariables.h"

class FakeRgbWindow : public ToolWindow, public RgbWindowServices {
public:
    FakeRgbWindow() : ToolWindow(ToolTable::RGB, QStringLiteral("RGB vs RGB"), Design{QSize(792, 554), true, false}) {}

    int invalidations = 0;
    int prints = 0;
    std::vector<std::string> modeCalls;
    std::string report = "RGB vs RGB data report\n";
    std::function<void()> onPrint;
    std::function<void()> onReport;

    void ModeCompare_set() override { modeCalls.push_back("Compare"); }
    void ModeConvert_LtoR_set() override { modeCalls.push_back("LtoR"); }
    void ModeConvert_RtoL_set() override { modeCalls.push_back("RtoL"); }
    void w2_Invalidate() override { ++invalidations; }
    void PrintGraphic() override {
        ++prints;
        if (onPrint) onPrint();
    }
    std::string ReportGenerator(int) override {
        if (onReport) onReport();
        return report;
    }

    static QPointer<FakeRgbWindow>& slot() {
        static QPointer<FakeRgbWindow> s;
        return s;
    }
    static FakeRgbWindow& instance() { return ToolWindow::access(slot()); }
    static void install() {
        ToolTable::setAccessor(ToolTable::RGB, {[]() -> ToolWindow& { return instance(); },
                                                []() -> ToolWindow* { return ToolWindow::existing(slot()); }});
    }

protected:
    void Event_Activate() override {
        TopWindow& top = TopWindow::instance();
        top.ToolbarMain->ToolButtonRGB->setPushed(true);
        top.ToolbarMain->ToolButtonGraphics->setEnabled(true);
        top.ToolbarPushOff("RGB vs RGB");
    }
    bool Event_CancelClose() override {
        if (GlobalVariables::RealQuit) return false;
        TopWindow& top = TopWindow::instance();
        top.ToolbarMain->ToolButtonRGB->setPushed(false);
        top.ToolbarMain->ToolButtonGraphics->setEnabled(false);
        Hide();
        top.ToolbarPushTop();
        return true;
    }
};
