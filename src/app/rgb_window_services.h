// What the application's commands and the launcher ask of the RGB vs RGB
// window beyond the tool-window protocol: its mode switches, its xy diagram
// redraw, its printout and its data report.
#pragma once
#include <string>

class RgbWindowServices {
public:
    virtual ~RgbWindowServices() = default;
    virtual void ModeCompare_set() = 0;
    virtual void ModeConvert_LtoR_set() = 0;
    virtual void ModeConvert_RtoL_set() = 0;
    // Marks the xy diagram canvas w2 for repainting with its background erased.
    virtual void w2_Invalidate() = 0;
    // Prints the diagram and the data report; reports its own failures.
    virtual void PrintGraphic() = 0;
    // The whole data report: kind 0 for saving, 1 for the printout.
    virtual std::string ReportGenerator(int kind) = 0;
};
