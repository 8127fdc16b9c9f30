#include "tools/iso3664/reports/iso3664_monitor_report.h"

#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace MonitorLayout {

namespace {

using Reports::kAlignLeft;

// A frame control: its place is common to both pages but for its top.
struct FrameRow {
    Kind kind;
    const char* name;
    double left, width, height, top3x3, top5x5, size;
    int align;
    const char* text;
    const char* dataField;
};

constexpr FrameRow kFrame[] = {
    {Kind::Label, "Label1", 0.53, 6.75, 0.38, 0.78, 0.6, 22, Reports::kAlignCentre,
     "ISO 3664 Test Report:  Color Monitor", ""},
    {Kind::Picture, "Picture2", 2.93, 1.75, 0.3, 0.33, 0.25, 0, 0, "", ""},
    {Kind::Rule, "RectangleShape2", 0.2, 7.5, 0.03, 0.1, 0.1, 0, 0, "", ""},
    {Kind::Rule, "RectangleShape1", 0.2, 7.5, 0.03, 7.35, 7.85, 0, 0, "", ""},
    {Kind::Field, "FormCustLocField", 0.2, 4.4, 0.2, 7.5, 8.0, 12, kAlignLeft, "Customer / Location:", "FormCustLoc"},
    {Kind::Field, "FormMonitorField", 0.2, 4.4, 0.2, 7.75, 8.25, 12, kAlignLeft, "Monitor:", "FormMonitor"},
    {Kind::Field, "FormProfileField", 0.2, 4.4, 0.2, 8.0, 8.5, 12, kAlignLeft, "ICC profile:", "FormProfile"},
    {Kind::Field, "FormInstrumentField", 0.2, 4.4, 0.2, 8.25, 8.75, 12, kAlignLeft,
     "Measuring instrument: Eye-One Pro (S/N: 123456, Filter: undefined)", "FormInstrument"},
    {Kind::Field, "FormUserNameField", 0.2, 4.4, 0.2, 8.5, 9.0, 12, kAlignLeft, "Test performed by:", "FormUserName"},
    {Kind::Field, "FormOSfield", 4.7, 3.0, 0.2, 7.5, 8.0, 12, kAlignLeft, "OS / Version:", "FormOS"},
    {Kind::Field, "FormGraphCardField", 4.7, 3.0, 0.2, 7.75, 8.25, 12, kAlignLeft, "Graphics card:", "FormGraphCard"},
    {Kind::Field, "FormResolutionField", 4.7, 3.0, 0.2, 8.0, 8.5, 12, kAlignLeft, "Res. / Color Depth:",
     "FormResolution"},
    {Kind::Field, "FormDateField", 4.7, 3.0, 0.2, 8.25, 8.75, 12, kAlignLeft, "Date / Time: 2010-03-24 / 23:22:55",
     "FormDate"},
    {Kind::Label, "Label10", 4.7, 1.0, 0.2, 8.5, 9.0, 12, kAlignLeft, "Signature:", ""},
    {Kind::Field, "versionField", 0.2, 3.28, 0.25, 9.0, 9.35, 11, kAlignLeft, "Orvanel Velquor - Version 1.0.0",
     "VersionInfo"},
};

}  // namespace

std::vector<Design> frame(bool grid5x5) {
    std::vector<Design> out;
    for (const FrameRow& f : kFrame) {
        Design d;
        d.kind = f.kind;
        d.name = f.name;
        d.left = f.left;
        d.top = grid5x5 ? f.top5x5 : f.top3x3;
        d.width = f.width;
        d.height = f.height;
        d.size = f.size;
        d.align = f.align;
        d.text = f.text;
        d.dataField = f.dataField;
        out.push_back(std::move(d));
    }
    return out;
}

Design design(const Single& s) {
    return Design{Kind::Label, s.name, s.left, s.top, s.width, s.height, s.size, s.bold,
                  s.align, s.valign, s.back, s.backColor, s.text, {}};
}

std::vector<std::string> expand(const std::vector<Run>& runs,
                                const std::function<std::string(const std::string&, const std::string&)>& cellName) {
    std::vector<std::string> out;
    for (const Run& run : runs) {
        if (run.cells.empty()) {
            out.push_back(run.name);
            continue;
        }
        std::istringstream codes(run.cells);
        for (std::string code; codes >> code;) out.push_back(cellName(run.name, code));
    }
    return out;
}

std::string cell3x3(const std::string& prefix, const std::string& code, const std::string& suffix) {
    return prefix + code + suffix;
}

std::string cell5x5(const std::string& prefix, int row, int column) {
    return prefix + "_R" + std::to_string(row) + "C" + std::to_string(column);
}

}  // namespace MonitorLayout

MonitorReport::MonitorReport(const std::vector<std::string>& order, const std::vector<MonitorLayout::Design>& designs,
                             Bands bands) {
    std::unordered_map<std::string, const MonitorLayout::Design*> design;
    for (const MonitorLayout::Design& d : designs) design[d.name] = &d;
    std::vector<ISOLayout::ControlSpec> table;
    table.reserve(order.size());
    for (const std::string& name : order) {
        const auto it = design.find(name);
        if (it == design.end()) throw std::logic_error("The report layout has no design for " + name + ".");
        const MonitorLayout::Design& d = *it->second;
        ISOLayout::ControlSpec c;
        c.kind = d.kind == MonitorLayout::Kind::Label   ? ISOLayout::Kind::Label
                 : d.kind == MonitorLayout::Kind::Field ? ISOLayout::Kind::Field
                 : d.kind == MonitorLayout::Kind::Picture ? ISOLayout::Kind::Picture
                                                          : ISOLayout::Kind::Rectangle;
        c.name = d.name.c_str();
        c.section = name == "Label1" || name == "Picture2" ? ISOLayout::Header : ISOLayout::Body;
        c.left = d.left, c.top = d.top, c.width = d.width, c.height = d.height;
        c.size = d.size;
        c.bold = d.bold;
        c.align = d.align;
        c.valign = d.valign;
        c.back = d.back ? static_cast<std::int32_t>(d.backColor & 0xFFFFFF) : ISOLayout::kNone;
        c.text = d.text.c_str();
        c.dataField = d.dataField.c_str();
        table.push_back(c);
    }
    build(table, {bands.header, bands.body, bands.footer});
}
