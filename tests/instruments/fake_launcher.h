// Test support: a launcher stand-in for the instrument panel (its controls,
// timer and window list) and tool windows that record what the panel asks.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "instruments/instrument_panel.h"

// A tool window: records every call as text ("manageNextFlags On",
// "updateFlags 1 0", "BuildModeSelMenu 0", "push 2", ...).
class FakeTool : public Instruments::ToolPort {
public:
    using Integer = GlobalVariables::Integer;

    std::vector<std::string> calls;
    Integer inputSideNext = 0;
    bool groups[2] = {false, false};
    Integer nextD = 0, dTest = 0, lastFC = 0, lastGraph = 0, lastMI = 0, lastWh = 0;

    void manageNextFlags(const std::string& state) override { calls.push_back("manageNextFlags " + state); }
    void updateFlags() override { calls.push_back("updateFlags"); }
    void updateFlags(Integer last, bool force) override {
        calls.push_back("updateFlags " + std::to_string(last) + " " + std::to_string(force));
    }
    void BuildModeSelMenu() override { calls.push_back("BuildModeSelMenu"); }
    void BuildModeSelMenu(Integer side) override { calls.push_back("BuildModeSelMenu " + std::to_string(side)); }
    void pushMeasureButton(Integer index) override { calls.push_back("push " + std::to_string(index)); }

    Integer InputSideNext() const override { return inputSideNext; }
    void setInputSideNext(Integer side) override { inputSideNext = side; }
    bool sampleGroupVisible(Integer side) const override { return groups[side]; }
    Integer nextD_sample() const override { return nextD; }
    Integer D_test() const override { return dTest; }
    Integer lastFC_side() const override { return lastFC; }
    Integer lastGraph_side() const override { return lastGraph; }
    Integer lastMI_side() const override { return lastMI; }
    Integer lastWh_button() const override { return lastWh; }
};

// The launcher's controls as plain values.
class FakeView : public Instruments::PanelView {
public:
    std::vector<std::string> rows;
    int shownRow = -1;
    GlobalVariables::Color light = 0;
    std::vector<GlobalVariables::Color> lightHistory;
    std::array<GlobalVariables::Color, 9> fills{}, borders{};
    int repaints = 0;
    std::string message;
    bool messageVisible = false;
    std::vector<std::string> messageHistory;  // texts shown, "" for hidden
    int timerMode = 0;
    std::vector<int> timerHistory;
    std::vector<Instruments::WindowEntry> windowList;  // front to back
    int infoShown = 0;

    void clearList() override { rows.clear(); }
    void addListRow(const std::string& text) override { rows.push_back(text); }
    void showListRow(int row) override { shownRow = row; }
    void drawStatusLight(GlobalVariables::Color fill) override {
        light = fill;
        lightHistory.push_back(fill);
    }
    void drawIndicator(int index, GlobalVariables::Color fill, GlobalVariables::Color border) override {
        fills.at(index) = fill;
        borders.at(index) = border;
    }
    void repaintPanel() override { ++repaints; }
    void showDisplayMessage(const std::string& text, bool visible) override {
        message = text;
        messageVisible = visible;
        messageHistory.push_back(visible ? text : "");
    }
    void setTimerToolsMode(int mode) override {
        timerMode = mode;
        timerHistory.push_back(mode);
    }
    int timerToolsMode() const override { return timerMode; }
    std::vector<Instruments::WindowEntry> windows() override { return windowList; }
    std::string frontmostTool() override { return Instruments::frontmostToolOf(windowList); }
    void showInstrumentInfo() override { ++infoShown; }

    // Adds a window at the back of the list.
    FakeTool* addTool(const std::string& title, bool visible = true) {
        tools.push_back(std::make_unique<FakeTool>());
        windowList.push_back({title, visible, tools.back().get()});
        return tools.back().get();
    }
    void addLauncher(bool visible = true) { windowList.push_back({"Orvanel Velquor 1.0", visible, nullptr}); }

private:
    std::vector<std::unique_ptr<FakeTool>> tools;
};
