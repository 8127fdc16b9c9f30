#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <map>

#include "platform/report/report_engine.h"
#include "support/gui_application.h"

namespace {

using namespace Reports;

// Text drawing needs a GUI application; this binary has none of its own.
using TestSupport::ensureGuiApplication;

// Records in memory; every call is logged so the engine's order can be checked.
class ListData : public Dataset {
public:
    std::vector<std::map<std::string, std::string>> rows;
    std::map<std::string, std::int64_t> types;
    std::vector<std::string> calls;
    std::size_t at = 0;

    bool Eof() override {
        calls.push_back("EOF");
        return at >= rows.size();
    }
    Variant Field(std::int64_t) override { return std::nullopt; }
    Variant Field(const std::string& name) override {
        calls.push_back("Field " + name);
        if (at >= rows.size()) return std::nullopt;
        auto it = rows[at].find(name);
        if (it == rows[at].end()) return std::nullopt;
        return it->second;
    }
    bool NextRecord() override {
        calls.push_back("NextRecord");
        ++at;
        return false;
    }
    void Run() override {
        calls.push_back("Run");
        at = 0;
    }
    std::int64_t Type(const std::string& name) override {
        calls.push_back("Type " + name);
        auto it = types.find(name);
        return it == types.end() ? 0 : it->second;
    }
};

// A small report in inches: 1 in header, 2 in body, 0.5 in footer.
struct Sample : RBReport {
    ReportSection* PageHeader;
    ReportSection* Body;
    ReportSection* PageFooter;
    ReportLabel* Title;
    ReportField* Value;
    ReportLabel* Cell;
    ReportLabel* Over;
    ReportRectangleShape* Rule;

    Sample() : RBReport(kInches) {
        Title = Own(std::make_unique<ReportLabel>("Title"));
        Title->Left = 0.5, Title->Top = 0.25, Title->Width = 3, Title->Height = 0.5;
        Title->Text = "Title";
        Value = Own(std::make_unique<ReportField>("Value"));
        Value->Left = 0.5, Value->Top = 0.1, Value->Width = 2, Value->Height = 0.3;
        Value->DataField = "Name";
        Value->Text = "design text";
        Cell = Own(std::make_unique<ReportLabel>("Cell"));
        Cell->Left = 1, Cell->Top = 0.5, Cell->Width = 1, Cell->Height = 1;
        Cell->HasBackColor = true, Cell->BackColor = QColor(0xC0, 0xC0, 0xC0);
        Over = Own(std::make_unique<ReportLabel>("Over"));
        Over->Left = 1.5, Over->Top = 1, Over->Width = 1, Over->Height = 0.4;
        Over->HasBackColor = true, Over->BackColor = QColor(0xFF, 0x6E, 0x6E);
        Rule = Own(std::make_unique<ReportRectangleShape>("Rule"));
        Rule->Left = 0.2, Rule->Top = 0.1, Rule->Width = 4, Rule->Height = 0.1;
        Rule->BorderColor = Rule->FillColor = QColor(0, 0, 0xFF);

        PageHeader = Own(std::make_unique<ReportSection>("PageHeader"));
        PageHeader->Height = 1;
        PageHeader->AddControl(Title);
        Body = Own(std::make_unique<ReportSection>("Body"));
        Body->Height = 2;
        for (ReportControl* c : std::initializer_list<ReportControl*>{Value, Cell, Over}) Body->AddControl(c);
        PageFooter = Own(std::make_unique<ReportSection>("PageFooter"));
        PageFooter->Height = 0.5;
        PageFooter->AddControl(Rule);
        AddHeader(PageHeader);
        AddFooter(PageFooter);
        auto* group = Own(std::make_unique<RBReportGroup>("detailGroup"));
        group->AddDetail(Body);
        AddGroup(group);
    }
};

QImage page(double widthIn, double heightIn, int dpi) {
    QImage img(static_cast<int>(widthIn * dpi), static_cast<int>(heightIn * dpi), QImage::Format_RGB32);
    img.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    img.fill(Qt::white);
    return img;
}

QColor at(const QImage& img, double xIn, double yIn, int dpi) {
    return img.pixelColor(static_cast<int>(xIn * dpi), static_cast<int>(yIn * dpi));
}

const std::string& placedText(const ReportDocument& doc, int pageIndex, const std::string& name) {
    for (const auto& item : doc.pages.at(static_cast<std::size_t>(pageIndex)).items)
        if (item.control->Name() == name) return static_cast<const ReportLabel&>(*item.control).Text;
    throw std::runtime_error("no control " + name);
}

TEST(ReportEngine, OneRecordRunAsksTheDataSetInOrderAndFreezesFieldTexts) {
    ensureGuiApplication();
    Sample report;
    ListData data;
    data.rows = {{{"Name", "Customer: Acme"}}};
    QImage img = page(8.5, 11, 50);
    ASSERT_TRUE(report.Run(&data, img));
    EXPECT_EQ(data.calls, (std::vector<std::string>{"Run", "EOF", "Type Name", "Field Name", "NextRecord", "EOF"}));
    const ReportDocument& doc = report.Document();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(placedText(doc, 0, "Value"), "Customer: Acme") << "the field prints the data set's text";
    // A change after the run does not reach the rendered page.
    report.Value->DataField = "Other";
    EXPECT_EQ(placedText(doc, 0, "Value"), "Customer: Acme");
    // Header at 0, body under it, footer at the foot of the printable area.
    std::map<std::string, double> y;
    for (const auto& item : doc.pages[0].items) y[item.control->Name()] = item.y;
    EXPECT_DOUBLE_EQ(y["Title"], 0);
    EXPECT_DOUBLE_EQ(y["Cell"], 1);
    EXPECT_DOUBLE_EQ(y["Rule"], 11 - 0.5);
}

TEST(ReportEngine, UnknownFieldsPrintEmptyAndNumberTypesUseTheMask) {
    ensureGuiApplication();
    Sample report;
    ListData data;
    data.rows = {{{"Amount", "0.35"}}};
    data.types = {{"Amount", 2}};
    QImage img = page(8.5, 11, 50);
    ASSERT_TRUE(report.Run(&data, img));
    EXPECT_EQ(placedText(report.Document(), 0, "Value"), "") << "a name the data set lacks prints empty";

    report.Value->DataField = "Amount";
    report.Value->OutputFormat = "#.00";
    data.calls.clear();
    ASSERT_TRUE(report.Run(&data, img));
    EXPECT_EQ(placedText(report.Document(), 0, "Value"), ".35");
}

TEST(ReportEngine, RunFailsWithoutDataSetRecordsOrDevice) {
    ensureGuiApplication();
    Sample report;
    ListData empty;
    QImage img = page(8.5, 11, 50);
    EXPECT_FALSE(report.Run(&empty, img)) << "no record renders nothing";
    EXPECT_EQ(report.Document().PageCount(), 0);
    EXPECT_FALSE(report.Run(nullptr, img));
    ListData one;
    one.rows = {{}};
    QImage none;
    EXPECT_FALSE(report.Run(&one, none));
    RBReport bare;
    EXPECT_FALSE(bare.Run(&one, img)) << "no group, no body";
}

TEST(ReportEngine, RecordsThatDoNotFitStartANewPageWithHeaderAndFooter) {
    ensureGuiApplication();
    Sample report;
    ListData data;
    data.rows.assign(5, {{"Name", "x"}});
    QImage img = page(8.5, 6, 50);  // 6 in: header 1 + two bodies 4 + footer 0.5
    ASSERT_TRUE(report.Run(&data, img));
    const ReportDocument& doc = report.Document();
    ASSERT_EQ(doc.PageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        int titles = 0, rules = 0;
        for (const auto& item : doc.pages[static_cast<std::size_t>(p)].items) {
            titles += item.control->Name() == "Title";
            rules += item.control->Name() == "Rule";
        }
        EXPECT_EQ(titles, 1);
        EXPECT_EQ(rules, 1);
    }
    EXPECT_EQ(doc.pages[2].items.size(), 5u) << "last page: header, one body of three, footer";
}

TEST(ReportEngine, PaintsAtInchPositionsInCreationOrderAndScalesDownToFit) {
    ensureGuiApplication();
    const int dpi = 100;
    Sample report;
    report.Cell->Text = "WWWWWWWWWWWWWWWWWWWW";  // far wider than its 1 in box
    report.Cell->TextSize = 20;
    ListData data;
    data.rows = {{{"Name", "x"}}};
    QImage img = page(8.5, 11, dpi);
    ASSERT_TRUE(report.Run(&data, img));
    QPainter g(&img);
    report.Document().Print(g);
    g.end();

    // Body at 1 in: the grey cell spans 1-2 in across, 1.5-2.5 in down.
    EXPECT_EQ(at(img, 1.05, 1.55, dpi), QColor(0xC0, 0xC0, 0xC0));
    // The later red label lies over the cell where they overlap.
    EXPECT_EQ(at(img, 1.9, 2.2, dpi), QColor(0xFF, 0x6E, 0x6E));
    EXPECT_EQ(at(img, 2.4, 2.2, dpi), QColor(0xFF, 0x6E, 0x6E));
    // The footer rule at 11 - 0.5 + 0.1 in.
    EXPECT_EQ(at(img, 3, 10.65, dpi), QColor(0, 0, 0xFF));
    // The cut text leaves the paper left of the cell white on its middle line.
    for (double x = 0.3; x < 0.99; x += 0.05) EXPECT_EQ(at(img, x, 2.0, dpi), QColor(Qt::white)) << x;
    int ink = 0;
    for (double x = 1.02; x < 1.98; x += 0.01) ink += at(img, x, 2.0, dpi).lightness() < 100;
    EXPECT_GT(ink, 3) << "the text is drawn inside its box";

    // Header, body and footer (3.5 in) on a 3 in high area: scaled by 3/3.5, never cut.
    QImage small = page(8.5, 3, dpi);
    ASSERT_TRUE(report.Run(&data, small));
    EXPECT_NEAR(report.Document().fitFor(small.width(), small.height(), dpi), 3 / 3.5, 1e-9);
    QPainter gs(&small);
    report.Document().Print(gs);
    gs.end();
    EXPECT_EQ(at(small, 3, 3.15 * 3 / 3.5, dpi), QColor(0, 0, 0xFF));
    EXPECT_EQ(at(small, 1.05 * 3 / 3.5, 1.55 * 3 / 3.5, dpi), QColor(0xC0, 0xC0, 0xC0));
}

TEST(ReportEngine, StretchedPictureFillsItsBoxAndNoImageDrawsNothing) {
    ensureGuiApplication();
    const int dpi = 100;
    RBReport report(kInches);
    auto* pic = report.Own(std::make_unique<ReportPicture>("Logo"));
    pic->Left = 1, pic->Top = 1, pic->Width = 2, pic->Height = 0.5;
    pic->Stretch = true;
    auto img = std::make_shared<QImage>(10, 40, QImage::Format_RGB32);  // other proportions
    img->fill(QColor(0, 0x80, 0));
    pic->Image = img;
    auto* body = report.Own(std::make_unique<ReportSection>("Body"));
    body->Height = 3;
    body->AddControl(pic);
    auto* group = report.Own(std::make_unique<RBReportGroup>("g"));
    group->AddDetail(body);
    report.AddGroup(group);
    ListData data;
    data.rows = {{}};
    QImage out = page(5, 5, dpi);
    ASSERT_TRUE(report.Run(&data, out));
    QPainter g(&out);
    report.Document().Print(g);
    g.end();
    EXPECT_EQ(at(out, 1.05, 1.05, dpi), QColor(0, 0x80, 0));
    EXPECT_EQ(at(out, 2.95, 1.45, dpi), QColor(0, 0x80, 0));
    EXPECT_EQ(at(out, 3.05, 1.25, dpi), QColor(Qt::white));

    pic->Image.reset();
    QImage blank = page(5, 5, dpi);
    ASSERT_TRUE(report.Run(&data, blank));
    QPainter gb(&blank);
    report.Document().Print(gb);
    gb.end();
    EXPECT_EQ(at(blank, 2, 1.25, dpi), QColor(Qt::white));
}

TEST(ReportEngine, PrintsEveryPageToPdf) {
    ensureGuiApplication();
    Sample report;
    ListData data;
    data.rows.assign(3, {{"Name", "x"}});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    ASSERT_TRUE(report.Run(&data, pdf));
    ASSERT_EQ(report.Document().PageCount(), 1) << "three 2 in bodies fit a letter page";
    QPainter g(&pdf);
    report.Document().Print(g);
    g.end();
    EXPECT_EQ(buffer.data().count("/Type /Page\n") + buffer.data().count("/Type /Page\r"), 1);
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));
}

// A label's text keeps to its box: a text that fits keeps its size, a longer
// one is drawn just small enough, a far longer one at half size cut with "…",
// a low box shrinks the line's height, a wrapped block fits the box's height;
// with ShrinkToFit off the text keeps its size and is clipped.
TEST(ReportEngine, LabelTextsShrinkToFitTheirBoxes) {
    ensureGuiApplication();
    const int dpi = 300;
    const QImage img = page(4, 4, dpi);
    ReportDocument doc;
    const Placement p = doc.placementOn(&img);
    const int design = 38;  // 12 px of 1/96 in at 300 dpi
    enum Expect { Same, Shrunk, Cut };
    struct Case {
        const char* text;
        double height;
        bool multiline, shrink;
        Expect expect;
    } cases[] = {
        {"SI min: 1", 0.25, false, true, Same},
        {"CCT ref.: 5000 K (NOT D50)", 0.25, false, true, Shrunk},
        {"CCT ref.: 5000 K (NOT D50)", 0.25, false, false, Same},
        {"Room WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 0.25, false, true, Cut},
        {"Tall", 0.08, false, true, Shrunk},
        {"Measured in the print production lab on the light booth by the window", 0.5, true, true, Shrunk},
    };
    for (const Case& c : cases) {
        ReportLabel l("L");
        l.Width = 1, l.Height = c.height;
        l.TextFont = "DejaVu Sans";
        l.Text = c.text;
        l.Multiline = l.WordWrap = c.multiline;
        l.ShrinkToFit = c.shrink;
        const FittedLine drawn = l.drawnText(p, &img);
        const QFontMetricsF m(drawn.font, &img);
        const QRectF box = l.deviceBox(p);
        const double px = drawn.font.pixelSize() > 0 ? drawn.font.pixelSize() : drawn.font.pointSizeF() * dpi / 72;
        const QRectF need = c.multiline ? m.boundingRect(QRectF(0, 0, box.width(), 1e6), Qt::TextWordWrap, drawn.text)
                                        : QRectF(0, 0, m.horizontalAdvance(drawn.text), m.height());
        SCOPED_TRACE(c.text);
        if (c.expect == Same) {
            EXPECT_EQ(px, design);
            EXPECT_EQ(drawn.text.toStdString(), c.text);
            EXPECT_EQ(need.width() <= box.width(), c.shrink) << "clipped when not shrunk";
            continue;
        }
        EXPECT_LE(need.width(), box.width());
        EXPECT_LE(need.height(), box.height());
        if (c.expect == Shrunk) {
            EXPECT_LT(px, design);
            EXPECT_EQ(drawn.text.toStdString(), c.text);
            const double room = c.multiline || c.height < 0.1 ? need.height() / box.height() : need.width() / box.width();
            EXPECT_GT(room, 0.9) << "no smaller than it must";
        } else {
            EXPECT_NEAR(px, design * kMinTextScale, 0.01);
            EXPECT_TRUE(drawn.text.startsWith("Room W")) << drawn.text.toStdString();
            EXPECT_TRUE(drawn.text.endsWith(QChar(0x2026)));
        }
    }
}

}  // namespace
