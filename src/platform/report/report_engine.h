// The banded report engine shared by every printed report: a report measured
// in inches (or millimetres, or device pixels) with a page header, the detail
// section of a group printed once per data-set record, and a page footer.
// Sections hold labels, data-set fields, pictures and rectangles, drawn in the
// order they were added (later over earlier).
//
// How to use it:
//   1. Derive a layout from RBReport (RBReport(kInches)), create the controls
//      (new ReportLabel("Name") ...), set their public properties, add them to
//      sections with AddControl; AddHeader / AddFooter the page sections and
//      AddGroup a group whose AddDetail is the body. The report owns what it
//      adopts through Own().
//   2. Between construction and the run, write Text and BackColor of labels.
//   3. Run(dataSet, device) lays the pages out for the device's printable
//      area (fields ask the data set now, once per placed record) and returns
//      false when nothing could be rendered.
//   4. Document().Print(painter) paints every page on any painter (a QPrinter,
//      a QPdfWriter, a QImage): lengths scale by the painter device's
//      resolution, the page starts at its top-left and is scaled down evenly
//      when it does not fit, never cut. A label's text that does not fit its
//      box is drawn smaller until it does (ShrinkToFit).
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/text_fit.h"

class QPainter;
class QPaintDevice;

namespace Reports {

class RBReport;

// Report units.
inline constexpr int kPixels = 0, kInches = 1, kMillimetres = 2;
// TextAlign and VerticalAlign codes.
inline constexpr int kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2;
inline constexpr int kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2;
// TextUnit codes.
inline constexpr int kFontDefault = 0, kFontPoints = 1;

// A field value: a text, or nothing (nil).
using Variant = std::optional<std::string>;

// The data-set interface: Run puts the cursor on the first record, Eof (the
// framework's EOF, a C library macro name here) tells when it has passed the
// last, NextRecord moves on. Type 0 is text; other types are numbers printed
// through the field's OutputFormat.
class Dataset {
public:
    virtual ~Dataset() = default;
    virtual bool Eof() = 0;
    virtual Variant Field(std::int64_t index) = 0;
    virtual Variant Field(const std::string& name) = 0;
    virtual bool NextRecord() = 0;
    virtual void Run() = 0;
    virtual std::int64_t Type(const std::string& name) = 0;
};

// Where and how a placed control is drawn: device pixels per report unit and
// the section's top-left corner in report units.
struct Placement {
    double pixelsPerUnit = 1;
    double dpi = 72;  // device resolution, for point sizes
    double fit = 1;   // the even scale-down of the page
    double x = 0, y = 0;
};

class ReportControl {
public:
    explicit ReportControl(std::string name) : name_(std::move(name)) {}
    virtual ~ReportControl() = default;
    const std::string& Name() const { return name_; }

    double Left = 0, Top = 0, Width = 0, Height = 0;
    RBReport* Report = nullptr;  // back reference, not owning

    // The control's box in device pixels at a placement.
    QRectF deviceBox(const Placement& p) const;

    // A frozen copy as placed in a document (fields carry their text).
    virtual std::unique_ptr<ReportControl> placed(Dataset* data) const = 0;
    virtual void draw(QPainter& g, const Placement& p) const = 0;

protected:
    std::string name_;
};

// The face a label's font family is drawn in, bold as asked. The program
// sets it as it starts, to its own output fonts, so that no report takes a
// face or weight from the desktop; unset, the family as the system resolves it.
using FaceChoice = QFont (*)(const std::string& family, bool bold);
void setFaceChoice(FaceChoice choice);

class ReportLabel : public ReportControl {
public:
    using ReportControl::ReportControl;
    int TextAlign = kAlignLeft;
    int VerticalAlign = kAlignMiddle;
    bool HasBackColor = false;
    QColor BackColor{0xFF, 0xFF, 0xFF};
    QColor TextColor{0, 0, 0};
    double Linespacing = 0;
    bool Multiline = false;
    std::string Text;
    bool WordWrap = false;
    std::string TextFont = "System";
    double TextSize = 0;  // 0: the engine's default size (12)
    // 0: the engine's default unit, the framework's pixel of 1/96 in (the
    // unit the report designs were drawn in, so their texts fit their boxes);
    // 1: points of 1/72 in.
    int TextUnit = 0;
    bool Bold = false, Italic = false, Underline = false;
    // The text keeps to the box: where it does not fit at TextSize it is
    // drawn smaller (down to half the size, then cut with "…"); off, it is
    // clipped at the box's edges.
    bool ShrinkToFit = true;

    // The font and text this label draws on a device at a placement.
    FittedLine drawnText(const Placement& p, const QPaintDevice* device) const;

    std::unique_ptr<ReportControl> placed(Dataset* data) const override;
    void draw(QPainter& g, const Placement& p) const override;
};

// A label whose text the running data set gives by DataField; a name the data
// set does not know prints as the empty text.
class ReportField : public ReportLabel {
public:
    using ReportLabel::ReportLabel;
    std::string DataField;
    std::string OutputFormat;  // number mask for numeric types; empty: as given

    // The text this field prints for the data set's current record.
    std::string resolve(Dataset& data) const;
    std::unique_ptr<ReportControl> placed(Dataset* data) const override;
};

class ReportPicture : public ReportControl {
public:
    using ReportControl::ReportControl;
    int Alignment = 0;  // top-left at the picture's own size; unused when stretched
    QColor BackColor{0xFF, 0xFF, 0xFF};
    std::string DataField;
    std::shared_ptr<const QImage> Image;
    bool Stretch = false;

    std::unique_ptr<ReportControl> placed(Dataset* data) const override;
    void draw(QPainter& g, const Placement& p) const override;
};

class ReportRectangleShape : public ReportControl {
public:
    using ReportControl::ReportControl;
    double BorderWidth = 1;  // device pixels
    QColor BorderColor{0, 0, 0};
    QColor FillColor{0xFF, 0xFF, 0xFF};

    std::unique_ptr<ReportControl> placed(Dataset* data) const override;
    void draw(QPainter& g, const Placement& p) const override;
};

class ReportSection {
public:
    explicit ReportSection(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    double Height = 0;
    void AddControl(ReportControl* control) { controls_.push_back(control); }
    const std::vector<ReportControl*>& Controls() const { return controls_; }

private:
    std::string name_;
    std::vector<ReportControl*> controls_;
};

class RBReportGroup {
public:
    explicit RBReportGroup(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void AddDetail(ReportSection* section) { detail_ = section; }
    ReportSection* Detail() const { return detail_; }

private:
    std::string name_;
    ReportSection* detail_ = nullptr;
};

// The rendered pages: frozen controls at their page positions, in report units.
class ReportDocument {
public:
    struct Item {
        std::unique_ptr<ReportControl> control;
        double x = 0, y = 0;  // section origin on the page
    };
    struct Page {
        std::vector<Item> items;
    };

    int units = kInches;
    double pageWidth = 0, pageHeight = 0;  // laid-out page, report units
    std::vector<Page> pages;

    int PageCount() const { return static_cast<int>(pages.size()); }
    // Paints every page, starting a new page of a paged device between them.
    void Print(QPainter& g) const;
    // Paints one page (0-based) at the painter's origin.
    void PrintPage(QPainter& g, int page) const;
    // Device pixels per report unit at a resolution, before any fit.
    double pixelsPerUnit(double dpi) const;
    // Where a page's items are drawn on a device (the section origin left at 0, 0).
    Placement placementOn(const QPaintDevice* device) const;
    // The even scale-down that makes the page fit a device area (1 when it fits).
    double fitFor(double deviceWidth, double deviceHeight, double dpi) const;
};

class RBReport {
public:
    explicit RBReport(int units = kInches) : units_(units) {}
    virtual ~RBReport() = default;
    RBReport(const RBReport&) = delete;
    RBReport& operator=(const RBReport&) = delete;

    int Units() const { return units_; }
    void AddHeader(ReportSection* section) { header_ = section; }
    void AddFooter(ReportSection* section) { footer_ = section; }
    void AddGroup(RBReportGroup* group) { groups_.push_back(group); }
    ReportSection* Header() const { return header_; }
    ReportSection* Footer() const { return footer_; }
    const std::vector<RBReportGroup*>& Groups() const { return groups_; }

    // Takes ownership of a section, group or control and hands it back.
    template <typename T>
    T* Own(std::unique_ptr<T> object) {
        T* raw = object.get();
        owned_.push_back(std::shared_ptr<void>(std::move(object)));
        return raw;
    }

    // Lays the pages out for the device's printable area with the data set's
    // records. False when there is no data set, no group, no record or no
    // usable device; the document is then empty.
    bool Run(Dataset* data, QPaintDevice& device);
    const ReportDocument& Document() const { return document_; }
    void Close() { document_ = {}; }

private:
    int units_;
    ReportSection* header_ = nullptr;
    ReportSection* footer_ = nullptr;
    std::vector<RBReportGroup*> groups_;
    std::vector<std::shared_ptr<void>> owned_;
    ReportDocument document_;
};

}  // namespace Reports
