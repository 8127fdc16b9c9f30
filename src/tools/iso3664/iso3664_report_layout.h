// The ISO 3664 report layouts as constant descriptor tables over the report
// engine: one row per control in creation order, built by one loop.
//
// How to use it: write a table of ControlSpec rows (kind, name, section,
// box in inches, size, bold, alignments, background, design text, data field)
// and derive the layout from LaidOutReport, calling build(table, heights) in
// its constructor. Every label and field gets "Helvetica", black, one line, no
// wrap, TextUnit 0, shrunk to fit its box; a background is painted only where the row gives one.
// The picture row takes the shell's logo (stretched); rectangle rows are the
// grey rules. The fill reaches controls by name through label(name), which
// throws for a name the layout lacks (the print's catch-all reports it).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/report_engine.h"

namespace ISOLayout {

enum class Kind { Label, Field, Picture, Rectangle };
enum Section { Header = 0, Body = 1 };
inline constexpr std::int32_t kNone = -1;  // no background

struct ControlSpec {
    Kind kind = Kind::Label;
    const char* name = "";
    Section section = Body;
    double left = 0, top = 0, width = 0, height = 0;
    double size = 0;  // points
    bool bold = false;
    int align = Reports::kAlignLeft;
    std::int32_t back = kNone;  // 0xRRGGBB with HasBackColor on, or kNone
    const char* text = "";
    const char* dataField = "";
    int valign = Reports::kAlignMiddle;
};

struct SectionHeights {
    double header = 0, body = 0, footer = 0;
};

class LaidOutReport : public Reports::RBReport {
public:
    LaidOutReport() : RBReport(Reports::kInches) {}

    Reports::ReportSection* PageHeader = nullptr;
    Reports::ReportSection* Body = nullptr;
    Reports::ReportSection* PageFooter = nullptr;

    // The controls in creation order.
    const std::vector<Reports::ReportControl*>& controls() const { return controls_; }
    // A control by name; throws std::out_of_range for an unknown name.
    Reports::ReportControl& control(const std::string& name) const;
    // A label (fields are labels too) by name; throws for an unknown name or another kind.
    Reports::ReportLabel& label(const std::string& name) const;

protected:
    // Creates the controls row by row, then the sections (header rows in
    // order, body rows in order, an empty footer) and the detail group.
    void build(std::span<const ControlSpec> table, SectionHeights heights);

private:
    std::vector<Reports::ReportControl*> controls_;
    std::unordered_map<std::string, Reports::ReportControl*> byName_;
};

}  // namespace ISOLayout
