// The printed page of the monitor test, shared by the 3x3 and 5x5 layouts:
// a page header with the title and the logo, the body with every result
// cell, line and rule and the form block, and an empty page footer. The
// grids are generated from their column and row tables, the rest comes from
// constant tables; the layout's creation order (also the order it prints in,
// later over earlier) is a list of names and runs of grid cells. The fillers
// write Text and BackColor of labels by name.
#pragma once
#include <QRgb>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/report_engine.h"
#include "tools/iso3664/iso3664_report_layout.h"

namespace MonitorLayout {

enum class Kind { Label, Field, Picture, Rule };

// The design values of one control; every other property is the one all
// controls of its kind share.
struct Design {
    Kind kind = Kind::Label;
    std::string name;
    double left = 0, top = 0, width = 0, height = 0;
    double size = 0;
    bool bold = false;
    int align = Reports::kAlignCentre;
    int valign = Reports::kAlignMiddle;
    bool back = false;
    QRgb backColor = 0xFFFFFF;
    std::string text;
    std::string dataField;
};

// A stretch of the creation order: a control's name, or the cells of one
// grid family given by their place codes (3x3: "UL Center ..."; 5x5: "00 11
// ..." as row and column digits).
struct Run {
    std::string name;
    std::string cells;
};

// A single label of a page, as a constant table row.
struct Single {
    const char* name;
    double left, top, width, height, size;
    bool bold;
    int align, valign;
    bool back;
    QRgb backColor;
    const char* text;
};
Design design(const Single& s);

// The names of a creation order; a run of cells is named by cellName(family, code).
std::vector<std::string> expand(const std::vector<Run>& runs,
                                const std::function<std::string(const std::string&, const std::string&)>& cellName);

// The controls both layouts share (title, logo, two rules, signature, ten
// form fields), at the tops of the 3x3 or the 5x5 page.
std::vector<Design> frame(bool grid5x5);

// Cell names: 3x3 prefix + code + suffix ("BrightUnifUL_Gy"), 5x5 prefix +
// "_R" + row + "C" + column ("Tone_R2C2").
std::string cell3x3(const std::string& prefix, const std::string& code, const std::string& suffix = {});
std::string cell5x5(const std::string& prefix, int row, int column);

}  // namespace MonitorLayout

class MonitorReport : public ISOLayout::LaidOutReport {
protected:
    struct Bands {
        double header, body, footer;
    };
    // Creates the controls named by order from designs (the title and the
    // logo in the page header, the rest in the body), then the sections and
    // the detail group.
    MonitorReport(const std::vector<std::string>& order, const std::vector<MonitorLayout::Design>& designs, Bands bands);
};
