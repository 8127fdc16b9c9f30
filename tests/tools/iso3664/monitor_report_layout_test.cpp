// The monitor report pages as built: creation order, bands, the state
// after construction, the 5x5 grid steps, and a page rendered at known inch
// positions.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include "support/swept_qt_dir.h"
#include <algorithm>
#include <set>

#include "tools/iso3664/reports/iso3664_report_mon3x3.h"
#include "tools/iso3664/reports/iso3664_report_mon5x5.h"

namespace {

using Reports::ReportLabel;

// One record whose fields answer "<name> text".
class OneRecord : public Reports::Dataset {
public:
    bool Eof() override { return record_ > 0; }
    Reports::Variant Field(std::int64_t) override { return std::nullopt; }
    Reports::Variant Field(const std::string& name) override { return name + " text"; }
    bool NextRecord() override {
        ++record_;
        return false;
    }
    void Run() override { record_ = 0; }
    std::int64_t Type(const std::string&) override { return 0; }

private:
    int record_ = 0;
};

const std::vector<std::string> kOrder3x3 = {
        "Label1", "Picture2", "Label12", "BrightTitle", "Label17", "Label10", "BrightUL", "BrightCenter",
        "BrightGoal", "BrightTol", "BrightPF", "BrightUM", "BrightUR", "BrightML", "BrightMR", "BrightLL",
        "BrightLM", "BrightLR", "RectangleShape1", "BrightUnifPF", "BrightUnifGoal1", "BrightUnifUL",
        "BrightUnifCenter", "BrightUnifUM", "BrightUnifUR", "BrightUnifML", "BrightUnifMR", "BrightUnifLL",
        "BrightUnifLM", "BrightUnifLR", "BrightUnifGoal2", "ChromaRefCCT", "ChromaTol", "ChromaRef_uv", "ChromaUL",
        "ChromaCenter", "ChromaPF", "ChromaUM", "ChromaUR", "ChromaML", "ChromaMR", "ChromaLL", "ChromaLM",
        "ChromaLR", "KelvinUL", "uvRadiusUL", "KelvinCenter", "uvRadiusCenter", "KelvinUM", "KelvinUR", "KelvinML",
        "KelvinMR", "KelvinLL", "KelvinLM", "KelvinLR", "uvRadiusUM", "uvRadiusUR", "uvRadiusML", "uvRadiusMR",
        "uvRadiusLL", "uvRadiusLM", "uvRadiusLR", "FormDateField", "RectangleShape2", "FormInstrumentField",
        "versionField", "BrightUnifNote2", "BrightUnifNote1", "Label2", "BrightUnifPF_Gy", "BrightUnifGoal1_Gy",
        "BrightUnifUL_Gy", "BrightUnifCenter_Gy", "BrightUnifUM_Gy", "BrightUnifUR_Gy", "BrightUnifML_Gy",
        "BrightUnifMR_Gy", "BrightUnifLL_Gy", "BrightUnifLM_Gy", "BrightUnifLR_Gy", "BrightUnifGoal2_Gy",
        "BrightUnifNote2_Gy", "BrightUnifNote1_Gy", "BrightUnifPF_DkGy", "BrightUnifGoal1_DkGy", "BrightUnifUL_DkGy",
        "BrightUnifCenter_DkGy", "BrightUnifUM_DkGy", "BrightUnifUR_DkGy", "BrightUnifML_DkGy", "BrightUnifMR_DkGy",
        "BrightUnifLL_DkGy", "BrightUnifLM_DkGy", "BrightUnifLR_DkGy", "BrightUnifGoal2_DkGy",
        "BrightUnifNote2_DkGy", "BrightUnifNote1_DkGy", "Label14", "Label9", "Label15", "FormCustLocField",
        "FormMonitorField", "FormProfileField", "FormUserNameField", "FormOSfield", "FormGraphCardField",
        "FormResolutionField"
};

const std::vector<std::string> kOrder5x5 = {
        "Label1", "Picture2", "Label12", "BrightTitle", "Label17", "Label10", "Bright_R0C0", "Bright_R1C1",
        "BrightGoal", "BrightTol", "BrightPF", "Bright_R0C1", "Bright_R0C2", "Bright_R1C0", "Bright_R1C2",
        "Bright_R2C0", "Bright_R2C1", "Bright_R2C2", "RectangleShape1", "BrightUnifPF_W", "ColorW_Goal1",
        "ColorW_R0C0", "ColorW_R1C1", "ColorW_R0C1", "ColorW_R0C2", "ColorW_R1C0", "ColorW_R1C2", "ColorW_R2C0",
        "ColorW_R2C1", "ColorW_R2C2", "ColorW_Goal2", "ChromaRefCCT", "ChromaTol", "ChromaRef_uv", "Chroma_R0C0",
        "Chroma_R1C1", "ChromaPF", "Chroma_R0C1", "Chroma_R0C2", "Chroma_R1C0", "Chroma_R1C2", "Chroma_R2C0",
        "Chroma_R2C1", "Chroma_R2C2", "CCT_R0C0", "uv_R0C0", "CCT_R1C1", "uv_R1C1", "CCT_R0C1", "CCT_R0C2",
        "CCT_R1C0", "CCT_R1C2", "CCT_R2C0", "CCT_R2C1", "CCT_R2C2", "uv_R0C1", "uv_R0C2", "uv_R1C0", "uv_R1C2",
        "uv_R2C0", "uv_R2C1", "uv_R2C2", "FormDateField", "RectangleShape2", "FormInstrumentField", "versionField",
        "ColorW_Note2", "ColorW_Note1", "Label2", "BrightUnifPF_Gy", "ColorGy_Goal1", "ColorGy_R0C0", "ColorGy_R1C1",
        "ColorGy_R0C1", "ColorGy_R0C2", "ColorGy_R1C0", "ColorGy_R1C2", "ColorGy_R2C0", "ColorGy_R2C1",
        "ColorGy_R2C2", "ColorGy_Goal2", "ColorGy_Note2", "ColorGy_Note1", "BrightUnifPF_DkGy", "ColorDkGy_Goal1",
        "ColorDkGy_R0C0", "ColorDkGy_R1C1", "ColorDkGy_R0C1", "ColorDkGy_R0C2", "ColorDkGy_R1C0", "ColorDkGy_R1C2",
        "ColorDkGy_R2C0", "ColorDkGy_R2C1", "ColorDkGy_R2C2", "ColorDkGy_Goal2", "ColorDkGy_Note2",
        "ColorDkGy_Note1", "Label14", "Label9", "Label15", "Bright_R3C0", "Bright_R4C0", "Bright_R0C3",
        "Bright_R0C4", "Bright_R1C3", "Bright_R1C4", "Bright_R2C3", "Bright_R2C4", "Bright_R3C1", "Bright_R3C2",
        "Bright_R3C3", "Bright_R3C4", "Bright_R4C1", "Bright_R4C2", "Bright_R4C3", "Bright_R4C4", "Chroma_R3C0",
        "Chroma_R3C1", "Chroma_R3C2", "CCT_R3C0", "CCT_R3C1", "CCT_R3C2", "uv_R3C0", "uv_R3C1", "uv_R3C2",
        "Chroma_R4C0", "Chroma_R4C1", "Chroma_R4C2", "CCT_R4C0", "CCT_R4C1", "CCT_R4C2", "uv_R4C0", "uv_R4C1",
        "uv_R4C2", "Chroma_R0C3", "Chroma_R1C3", "Chroma_R2C3", "CCT_R0C3", "CCT_R1C3", "CCT_R2C3", "uv_R0C3",
        "uv_R1C3", "uv_R2C3", "Chroma_R3C3", "CCT_R3C3", "uv_R3C3", "Chroma_R4C3", "CCT_R4C3", "uv_R4C3",
        "Chroma_R0C4", "Chroma_R1C4", "Chroma_R2C4", "CCT_R0C4", "CCT_R1C4", "CCT_R2C4", "uv_R0C4", "uv_R1C4",
        "uv_R2C4", "Chroma_R3C4", "CCT_R3C4", "uv_R3C4", "Chroma_R4C4", "CCT_R4C4", "uv_R4C4", "Label80",
        "Tone_R0C0", "Tone_R1C1", "ToneGoal", "ToneTol", "ToneUnifPF", "Tone_R0C1", "Tone_R0C2", "Tone_R1C0",
        "Tone_R1C2", "Tone_R2C0", "Tone_R2C1", "Tone_R2C2", "Tone_R3C0", "Tone_R4C0", "Tone_R0C3", "Tone_R0C4",
        "Tone_R1C3", "Tone_R1C4", "Tone_R2C3", "Tone_R2C4", "Tone_R3C1", "Tone_R3C2", "Tone_R3C3", "Tone_R3C4",
        "Tone_R4C1", "Tone_R4C2", "Tone_R4C3", "Tone_R4C4", "ColorW_R3C0", "ColorW_R3C1", "ColorW_R3C2",
        "ColorGy_R3C0", "ColorGy_R3C1", "ColorGy_R3C2", "ColorDkGy_R3C0", "ColorDkGy_R3C1", "ColorDkGy_R3C2",
        "ColorW_R4C0", "ColorW_R4C1", "ColorW_R4C2", "ColorGy_R4C0", "ColorGy_R4C1", "ColorGy_R4C2",
        "ColorDkGy_R4C0", "ColorDkGy_R4C1", "ColorDkGy_R4C2", "ColorW_R1C3", "ColorW_R0C3", "ColorW_R0C4",
        "ColorW_R1C4", "ColorW_R2C3", "ColorW_R2C4", "ColorW_R3C3", "ColorW_R3C4", "ColorW_R4C3", "ColorW_R4C4",
        "ColorGy_R1C3", "ColorGy_R0C3", "ColorGy_R0C4", "ColorGy_R1C4", "ColorGy_R2C3", "ColorGy_R2C4",
        "ColorGy_R3C3", "ColorGy_R3C4", "ColorGy_R4C3", "ColorGy_R4C4", "ColorDkGy_R1C3", "ColorDkGy_R0C3",
        "ColorDkGy_R0C4", "ColorDkGy_R1C4", "ColorDkGy_R2C3", "ColorDkGy_R2C4", "ColorDkGy_R3C3", "ColorDkGy_R3C4",
        "ColorDkGy_R4C3", "ColorDkGy_R4C4", "Tone_Note1", "Tone_Note2", "FormCustLocField", "FormMonitorField",
        "FormProfileField", "FormUserNameField", "FormOSfield", "FormGraphCardField", "FormResolutionField"
};

std::vector<std::string> names(const MonitorReport& r) {
    std::vector<std::string> out;
    for (const Reports::ReportControl* c : r.controls()) out.push_back(c->Name());
    return out;
}

std::vector<std::string> sectionNames(const Reports::ReportSection& s) {
    std::vector<std::string> out;
    for (const Reports::ReportControl* c : s.Controls()) out.push_back(c->Name());
    return out;
}

TEST(MonitorReportLayout, ControlsAndBandsInOrder) {
    const ISO3664reportMon3x3 r3;
    const ISO3664reportMon5x5 r5;
    EXPECT_EQ(names(r3), kOrder3x3);
    EXPECT_EQ(names(r5), kOrder5x5);
    EXPECT_EQ(r3.controls().size(), 107u);
    EXPECT_EQ(r5.controls().size(), 250u);
    struct Bands { const MonitorReport& r; double h, b, f; };
    for (const Bands& c : {Bands{r3, 1.25, 9.25, 0.5}, Bands{r5, 1.0, 9.6, 0.25}}) {
        EXPECT_DOUBLE_EQ(c.r.PageHeader->Height, c.h);
        EXPECT_DOUBLE_EQ(c.r.Body->Height, c.b);
        EXPECT_DOUBLE_EQ(c.r.PageFooter->Height, c.f);
        EXPECT_EQ(sectionNames(*c.r.PageHeader), (std::vector<std::string>{"Label1", "Picture2"}));
        EXPECT_TRUE(c.r.PageFooter->Controls().empty());
        EXPECT_EQ(c.r.Body->Controls().size(), c.r.controls().size() - 2);
        EXPECT_EQ(c.r.Header(), c.r.PageHeader);
        EXPECT_EQ(c.r.Footer(), c.r.PageFooter);
        ASSERT_EQ(c.r.Groups().size(), 1u);
        EXPECT_EQ(c.r.Groups()[0]->Detail(), c.r.Body);
        for (const Reports::ReportControl* k : c.r.controls()) EXPECT_EQ(k->Report, &c.r) << k->Name();
        // The widest elements end 7.7 in from the left; the version line at the bottom of the body.
        double right = 0;
        for (const Reports::ReportControl* k : c.r.controls()) right = std::max(right, k->Left + k->Width);
        EXPECT_NEAR(right, 7.7, 1e-9);
        const auto& v = c.r.control("versionField");
        EXPECT_NEAR(v.Top + v.Height, c.b, 1e-9);
    }
    // The frame at its two sets of tops.
    EXPECT_DOUBLE_EQ(r3.control("RectangleShape1").Top, 7.35);
    EXPECT_DOUBLE_EQ(r5.control("RectangleShape1").Top, 7.85);
    EXPECT_DOUBLE_EQ(r3.control("FormDateField").Top, 8.25);
    EXPECT_DOUBLE_EQ(r5.control("FormDateField").Top, 8.75);
    EXPECT_EQ(r3.label("Label1").Text, "ISO 3664 Test Report:  Color Monitor");
    EXPECT_EQ(dynamic_cast<const Reports::ReportField&>(r5.control("FormInstrumentField")).DataField, "FormInstrument");
    EXPECT_THROW(r3.label("Tone_R2C2"), std::out_of_range);
    EXPECT_THROW(r3.label("Picture2"), std::out_of_range);
}

bool grey(const ReportLabel& l) { return l.HasBackColor && l.BackColor == QColor(0xC0C0C0) && l.Text.empty(); }

TEST(MonitorReportLayout, StateAfterConstruction3x3) {
    const ISO3664reportMon3x3 r;
    for (const std::string& code : ISO3664reportMon3x3::positionCodes()) {
        for (const std::string& cell : {"Bright" + code, "Chroma" + code, "BrightUnif" + code,
                                        "BrightUnif" + code + "_Gy", "BrightUnif" + code + "_DkGy"})
            EXPECT_TRUE(grey(r.label(cell))) << cell;
        EXPECT_EQ(r.label("Kelvin" + code).Text, "CCT");
        EXPECT_FALSE(r.label("Kelvin" + code).HasBackColor);
        EXPECT_EQ(r.label("uvRadius" + code).Text, "");
    }
    EXPECT_EQ(r.label("BrightPF").Text, "PASS");
    EXPECT_EQ(r.label("BrightPF").BackColor, QColor(0x00FF00));
    for (const char* pf : {"ChromaPF", "BrightUnifPF", "BrightUnifPF_Gy", "BrightUnifPF_DkGy"}) {
        EXPECT_EQ(r.label(pf).Text, "FAIL") << pf;
        EXPECT_EQ(r.label(pf).BackColor, QColor(0xFF0000)) << pf;
        EXPECT_TRUE(r.label(pf).HasBackColor) << pf;
    }
    std::set<std::string> bold;
    for (const Reports::ReportControl* c : r.controls())
        if (const auto* l = dynamic_cast<const ReportLabel*>(c); l && l->Bold && l->Name().rfind("BrightUnif", 0) == 0 &&
                                                                  l->Name().find("PF") == std::string::npos)
            bold.insert(l->Name());
    EXPECT_EQ(bold, (std::set<std::string>{"BrightUnifCenter", "BrightUnifCenter_Gy", "BrightUnifCenter_DkGy"}));
    EXPECT_FALSE(r.label("BrightCenter").Bold);
    EXPECT_DOUBLE_EQ(r.label("ChromaRef_uv").Width, 2.25);
    EXPECT_TRUE(r.label("ChromaRef_uv").HasBackColor);
    EXPECT_TRUE(r.label("ChromaRefCCT").HasBackColor);
    EXPECT_FALSE(r.label("ChromaTol").HasBackColor);
    // Grid places: 0.6 in apart; the lines inside their chromaticity cell.
    EXPECT_DOUBLE_EQ(r.label("BrightUnifLR_DkGy").Left, 6.45);
    EXPECT_DOUBLE_EQ(r.label("BrightUnifLR_DkGy").Top, 5.49);
    EXPECT_DOUBLE_EQ(r.label("KelvinMR").Top, 1.29);
    EXPECT_DOUBLE_EQ(r.label("uvRadiusLM").Left, 5.24);
    EXPECT_DOUBLE_EQ(r.label("Label14").Left, 2.88);
    EXPECT_EQ(r.label("Label1").TextFont, "Helvetica");
    EXPECT_DOUBLE_EQ(r.label("Label1").TextSize, 22);
}

std::vector<double> steps(const double* v) {
    std::vector<double> out;
    for (int i = 0; i < 4; ++i) out.push_back(std::round((v[i + 1] - v[i]) * 100) / 100);
    return out;
}

TEST(MonitorReportLayout, StateAfterConstruction5x5) {
    const ISO3664reportMon5x5 r;
    int greySquares = 0;
    std::set<std::string> bold;
    for (const Reports::ReportControl* c : r.controls()) {
        const auto* l = dynamic_cast<const ReportLabel*>(c);
        if (!l) continue;
        greySquares += grey(*l);
        if (l->Bold && l->Name().find("_R") != std::string::npos) bold.insert(l->Name());
    }
    EXPECT_EQ(greySquares, 150);
    EXPECT_EQ(bold, (std::set<std::string>{"Tone_R2C2", "ColorW_R2C2", "ColorGy_R2C2", "ColorDkGy_R2C2"}));
    const std::vector<double> a = {0.40, 0.41, 0.40, 0.41}, b = {0.40, 0.40, 0.41, 0.41}, lower = {0.41, 0.40, 0.40, 0.41};
    struct Family { const char* prefix; std::vector<double> columns, rows; };
    for (const Family& f : {Family{"Bright", a, a}, Family{"Chroma", a, a}, Family{"ColorW", a, lower},
                            Family{"ColorGy", a, lower}, Family{"Tone", b, a}, Family{"ColorDkGy", b, lower}}) {
        double lefts[5], tops[5];
        for (int i = 0; i < 5; ++i) {
            lefts[i] = r.label(MonitorLayout::cell5x5(f.prefix, 0, i)).Left;
            tops[i] = r.label(MonitorLayout::cell5x5(f.prefix, i, 0)).Top;
        }
        EXPECT_EQ(steps(lefts), f.columns) << f.prefix;
        EXPECT_EQ(steps(tops), f.rows) << f.prefix;
    }
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            EXPECT_EQ(r.label(MonitorLayout::cell5x5("CCT", row, col)).Text, "CCT");
            EXPECT_EQ(r.label(MonitorLayout::cell5x5("uv", row, col)).Text, "");
            const auto& cell = r.label(MonitorLayout::cell5x5("Chroma", row, col));
            const auto& uv = r.label(MonitorLayout::cell5x5("uv", row, col));
            EXPECT_NEAR(uv.Top - cell.Top, row % 2 ? 0.21 : 0.20, 1e-9);
        }
    EXPECT_EQ(r.label("BrightPF").BackColor, QColor(0x00FF00));
    EXPECT_EQ(r.label("ToneUnifPF").Text, "PASS");
    for (const char* pf : {"ChromaPF", "BrightUnifPF_W", "BrightUnifPF_Gy", "BrightUnifPF_DkGy"})
        EXPECT_EQ(r.label(pf).Text, "FAIL") << pf;
    EXPECT_DOUBLE_EQ(r.label("BrightUnifPF_Gy").Left, 3.47);
    EXPECT_DOUBLE_EQ(r.label("ChromaPF").Left, 3.48);

    // No two body controls overlap but a chromaticity cell and its two lines,
    // which come after it.
    const auto& body = r.Body->Controls();
    for (std::size_t i = 0; i < body.size(); ++i)
        for (std::size_t j = i + 1; j < body.size(); ++j) {
            const auto* p = body[i];
            const auto* q = body[j];
            const bool overlap = p->Left < q->Left + q->Width - 1e-9 && q->Left < p->Left + p->Width - 1e-9 &&
                                 p->Top < q->Top + q->Height - 1e-9 && q->Top < p->Top + p->Height - 1e-9;
            if (!overlap) continue;
            const std::string& a1 = p->Name();
            const std::string& b1 = q->Name();
            const std::string cellOf = b1.rfind("CCT_", 0) == 0 ? "Chroma_" + b1.substr(4)
                                       : b1.rfind("uv_", 0) == 0 ? "Chroma_" + b1.substr(3)
                                                                 : std::string();
            EXPECT_EQ(a1, cellOf) << a1 << " / " << b1;
        }
}

TEST(MonitorReportLayout, PrintsOnePageWithCellsAtTheirPlaces) {
    ISO3664reportMon5x5 r;
    r.label("Bright_R2C2").BackColor = QColor(0x82FF82);
    r.label("ChromaRefCCT").BackColor = QColor(0xFFFF80);
    r.label("ChromaTol").BackColor = QColor(0xFF0000);  // no painted background: does not show
    OneRecord data;
    TestSupport::SweptQtDir dir;
    QPdfWriter pdf(dir.filePath("page.pdf"));
    pdf.setResolution(600);
    ASSERT_TRUE(r.Run(&data, pdf));
    EXPECT_EQ(r.Document().PageCount(), 1);
    {
        QPainter g(&pdf);
        r.Document().Print(g);
    }

    // 50 dots per inch on a page that holds the whole layout: no scaling.
    QImage page(8 * 50, 11 * 50, QImage::Format_RGB32);
    page.setDotsPerMeterX(1969);
    page.setDotsPerMeterY(1969);
    page.fill(Qt::white);
    ASSERT_TRUE(r.Run(&data, page));
    {
        QPainter g(&page);
        r.Document().Print(g);
    }
    const auto at = [&](double x, double y) { return QColor(page.pixel(int(x * 50), int(y * 50))); };
    const double body = 1.0;  // the page header's height
    EXPECT_EQ(at(1.19 + 0.02, body + 1.41 + 0.02), QColor(0x82FF82));  // Bright_R2C2
    EXPECT_EQ(at(0.38 + 0.02, body + 0.60 + 0.02), QColor(0xC0C0C0));  // Bright_R0C0
    EXPECT_EQ(at(3.48 + 0.03, body + 2.72 + 0.03), QColor(0xFF0000));  // ChromaPF
    EXPECT_EQ(at(2.75 + 2.25, body + 3.25 + 0.05), QColor(0xFFFF80));  // ChromaRefCCT, right of its text
    EXPECT_EQ(at(2.75 + 2.25, body + 3.65 + 0.05), QColor(Qt::white));  // ChromaTol
    EXPECT_EQ(at(4.0, body + 7.85 + 0.015), QColor(0xC0C0C0));           // the rule above the form block
}

}  // namespace
