#include "tools/iso3664/iso3664_report_layout.h"

#include <stdexcept>

#include "app/pictures.h"

namespace ISOLayout {

using namespace Reports;

namespace {

QColor rgb(std::int32_t value) { return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }

void setLabel(ReportLabel& c, const ControlSpec& s) {
    c.TextAlign = s.align;
    c.VerticalAlign = s.valign;
    c.HasBackColor = s.back != kNone;
    c.BackColor = s.back != kNone ? rgb(s.back) : QColor(0xFF, 0xFF, 0xFF);
    c.TextColor = QColor(0, 0, 0);
    c.Linespacing = 0;
    c.Multiline = false;
    c.Text = s.text;
    c.WordWrap = false;
    c.TextFont = "Helvetica";
    c.TextSize = s.size;
    c.TextUnit = 0;
    c.Bold = s.bold;
    c.Italic = false;
    c.Underline = false;
    c.ShrinkToFit = true;  // what the fill or the form writes may be longer than the design text
}

}  // namespace

ReportControl& LaidOutReport::control(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::out_of_range("The report has no control " + name + ".");
    return *it->second;
}

ReportLabel& LaidOutReport::label(const std::string& name) const {
    auto* l = dynamic_cast<ReportLabel*>(&control(name));
    if (!l) throw std::out_of_range("The report control " + name + " is no label.");
    return *l;
}

void LaidOutReport::build(std::span<const ControlSpec> table, SectionHeights heights) {
    for (const ControlSpec& s : table) {
        ReportControl* c = nullptr;
        switch (s.kind) {
            case Kind::Label: {
                auto* l = Own(std::make_unique<ReportLabel>(s.name));
                setLabel(*l, s);
                c = l;
                break;
            }
            case Kind::Field: {
                auto* f = Own(std::make_unique<ReportField>(s.name));
                setLabel(*f, s);
                f->DataField = s.dataField;
                f->OutputFormat.clear();
                c = f;
                break;
            }
            case Kind::Picture: {
                auto* p = Own(std::make_unique<ReportPicture>(s.name));
                p->Alignment = 1;
                p->BackColor = QColor(0xFF, 0xFF, 0xFF);
                p->DataField.clear();
                p->Image = Pictures::Orvanel_logo_600dpi();
                p->Stretch = true;
                c = p;
                break;
            }
            case Kind::Rectangle: {
                auto* r = Own(std::make_unique<ReportRectangleShape>(s.name));
                r->BorderWidth = 1;
                r->BorderColor = QColor(0xC0, 0xC0, 0xC0);
                r->FillColor = QColor(0xC0, 0xC0, 0xC0);
                c = r;
                break;
            }
        }
        c->Left = s.left, c->Top = s.top, c->Width = s.width, c->Height = s.height;
        c->Report = this;
        controls_.push_back(c);
        byName_.emplace(s.name, c);
    }

    PageHeader = Own(std::make_unique<ReportSection>("PageHeader"));
    PageHeader->Height = heights.header;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].section == ISOLayout::Header) PageHeader->AddControl(controls_[i]);
    Body = Own(std::make_unique<ReportSection>("Body"));
    Body->Height = heights.body;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].section == ISOLayout::Body) Body->AddControl(controls_[i]);
    PageFooter = Own(std::make_unique<ReportSection>("PageFooter"));
    PageFooter->Height = heights.footer;
    AddHeader(PageHeader);
    AddFooter(PageFooter);
    auto* group = Own(std::make_unique<RBReportGroup>("detailGroup"));
    group->AddDetail(Body);
    AddGroup(group);
}

}  // namespace ISOLayout
