#include <gtest/gtest.h>

#include <QString>
#include <sstream>

#include "tools/iso3664/iso3664_report_full.h"

namespace {

using namespace Reports;

// The creation order as the layout lists it.
const char* const kOrder =
    "ReportTitle Picture2 Label12 Label13 BrightTitle Label17 Label10 BrightUL BrightCenter BrightGoal BrightTol "
    "BrightPF BrightUM BrightUR BrightML BrightMR BrightLL BrightLM BrightLR RectangleShape1 BrightUnifPF "
    "BrightUnifGoal1 BrightUnifUL BrightUnifCenter BrightUnifUM BrightUnifUR BrightUnifML BrightUnifMR BrightUnifLL "
    "BrightUnifLM BrightUnifLR BrightUnifNote1 BrightUnifGoal2 ChromaRefCCT ChromaTol ChromaRef_uv ChromaUL "
    "ChromaCenter ChromaPF ChromaUM ChromaUR ChromaML ChromaMR ChromaLL ChromaLM ChromaLR KelvinUL uvRadiusUL "
    "KelvinCenter uvRadiusCenter KelvinUM KelvinUR KelvinML KelvinMR KelvinLL KelvinLM KelvinLR uvRadiusUM "
    "uvRadiusUR uvRadiusML uvRadiusMR uvRadiusLL uvRadiusLM uvRadiusLR FormDateField Label2 Label14 CRIgoal2 "
    "CRIgoal1 CRInote1 CRIrefWP MInote MIrefWP CRI_PF MI_PF CRISI_UL CRISI_Center CRISI_UM CRISI_UR CRISI_ML "
    "CRISI_MR CRISI_LL CRISI_LM CRISI_LR CRI_UL SI_UL CRI_Center SI_Center CRI_UM CRI_UR CRI_ML CRI_MR CRI_LL "
    "CRI_LM CRI_LR SI_UM SI_UR SI_ML SI_MR SI_LL SI_LM SI_LR MI_UL MI_Center MI_UM MI_UR MI_ML MI_MR MI_LL MI_LM "
    "MI_LR QG_UL MIvalueUL QG_Center MIvalueCenter QG_UM QG_UR QG_ML QG_MR QG_LL QG_LM QG_LR MIvalueUM MIvalueUR "
    "MIvalueML MIvalueMR MIvalueLL MIvalueLM MIvalueLR Label16 Label15 CRInote2 RectangleShape2 FormInstrumentField "
    "versionField FormCustomerField FormLocationField FormLightboothField FormLampDescField FormUserNameField "
    "FormWhitePointField FormLampUseField";

std::vector<std::string> names(const std::vector<ReportControl*>& controls) {
    std::vector<std::string> out;
    for (const ReportControl* c : controls) out.push_back(c->Name());
    return out;
}

TEST(ISO3664reportFull, ControlsSectionsAndBandsInCreationOrder) {
    ISO3664reportFull r;
    std::vector<std::string> expected;
    std::istringstream in(kOrder);
    for (std::string n; in >> n;) expected.push_back(n);
    ASSERT_EQ(expected.size(), 142u);
    EXPECT_EQ(names(r.controls()), expected);
    EXPECT_EQ(names(r.PageHeader->Controls()), (std::vector<std::string>{"ReportTitle", "Picture2"}));
    const auto body = names(r.Body->Controls());
    EXPECT_EQ(body, std::vector<std::string>(expected.begin() + 2, expected.end()));
    EXPECT_TRUE(r.PageFooter->Controls().empty());
    EXPECT_DOUBLE_EQ(r.PageHeader->Height, 1.25);
    EXPECT_DOUBLE_EQ(r.Body->Height, 9.25);
    EXPECT_DOUBLE_EQ(r.PageFooter->Height, 0.50);
    EXPECT_EQ(r.Header(), r.PageHeader);
    EXPECT_EQ(r.Footer(), r.PageFooter);
    ASSERT_EQ(r.Groups().size(), 1u);
    EXPECT_EQ(r.Groups()[0]->Name(), "detailGroup");
    EXPECT_EQ(r.Groups()[0]->Detail(), r.Body);
    for (const ReportControl* c : r.controls()) EXPECT_EQ(c->Report, &r) << c->Name();
    EXPECT_THROW(r.label("NoSuchLabel"), std::out_of_range);
    EXPECT_THROW(r.label("Picture2"), std::out_of_range);
}

TEST(ISO3664reportFull, GridsFollowTheRuleWithTheirLines) {
    ISO3664reportFull r;
    const char* suffix[3][3] = {{"UL", "UM", "UR"}, {"ML", "Center", "MR"}, {"LL", "LM", "LR"}};
    struct Grid {
        const char *cell, *caption, *value;
        double x0, y0, size;
    } grids[] = {{"Bright", nullptr, nullptr, 1.10, 0.60, 14},   {"BrightUnif", nullptr, nullptr, 4.64, 0.60, 14},
                 {"Chroma", "Kelvin", "uvRadius", 0.50, 4.09, 16}, {"CRISI_", "CRI_", "SI_", 2.87, 4.09, 12},
                 {"MI_", "QG_", "MIvalue", 5.25, 4.09, 16}};
    for (const Grid& g : grids)
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const std::string sfx = suffix[row][col];
                const ReportLabel& c = r.label(g.cell + sfx);
                EXPECT_NEAR(c.Left, g.x0 + 0.60 * col, 1e-9) << c.Name();
                EXPECT_NEAR(c.Top, g.y0 + 0.60 * row, 1e-9) << c.Name();
                EXPECT_EQ(c.Width, 0.55);
                EXPECT_EQ(c.Height, 0.55);
                EXPECT_EQ(c.TextSize, g.size) << c.Name();
                EXPECT_TRUE(c.HasBackColor);
                EXPECT_EQ(c.BackColor, QColor(0xC0, 0xC0, 0xC0));
                EXPECT_EQ(c.Text, "");
                if (!g.caption) continue;
                const ReportLabel& cap = r.label(g.caption + sfx);
                const ReportLabel& val = r.label(g.value + sfx);
                EXPECT_NEAR(cap.Top, c.Top + 0.09, 1e-9) << cap.Name();
                EXPECT_NEAR(val.Top, c.Top + 0.33, 1e-9) << val.Name();
                EXPECT_EQ(cap.Left, c.Left);
                EXPECT_EQ(val.Height, 0.16);
                EXPECT_FALSE(cap.HasBackColor);
                EXPECT_FALSE(val.HasBackColor);
            }
    EXPECT_EQ(r.label("SI_LR").TextSize, 11);
    EXPECT_EQ(r.label("KelvinLR").Text, "CCT");
    EXPECT_EQ(r.label("CRI_LR").Text, "CRI");
    EXPECT_EQ(r.label("QG_LR").Text, "QG");
}

TEST(ISO3664reportFull, DesignTextsBackgroundsAndFonts) {
    ISO3664reportFull r;
    struct Design {
        const char* name;
        const char* text;
        int back;  // -1 none
    } designs[] = {
        {"ReportTitle", "ISO 3664 Test Report:  Prints - Critical Comparison (P1)", -1},
        {"BrightPF", "PASS", 0x00FF00},
        {"BrightUnifPF", "FAIL", 0xFF0000},
        {"ChromaPF", "FAIL", 0xFF0000},
        {"CRI_PF", "PASS", 0x00FF00},
        {"MI_PF", "PASS", 0x00FF00},
        {"ChromaRefCCT", "CCT ref.:", 0xFFFFFF},
        {"ChromaRef_uv", "u'v' ref.:", 0xFFFFFF},
        {"CRIrefWP", "CRI ref.:", 0xFFFFFF},
        {"MIrefWP", "MI ref.:", 0xFFFFFF},
        {"BrightUnifNote1", "Note1:", -1},
        {"CRInote2", "Note: CRI ref. shown for each position", -1},
        {"Label12", "CCT (kelvin) / u'v' error", -1},
        {"Label10", "Signature:", -1},
        {"FormCustomerField", "Customer:", -1},
    };
    for (const Design& d : designs) {
        const ReportLabel& l = r.label(d.name);
        EXPECT_EQ(l.Text, d.text) << d.name;
        EXPECT_EQ(l.HasBackColor, d.back >= 0) << d.name;
        if (d.back >= 0) EXPECT_EQ(l.BackColor.rgb() & 0xFFFFFF, static_cast<QRgb>(d.back)) << d.name;
    }
    // "≤" is one character on the page.
    const QString goal = QString::fromStdString(r.label("Label16").Text);
    EXPECT_EQ(goal, QStringLiteral("QG goal: 'C' or better (MI \u2264 1)"));
    EXPECT_EQ(goal.size(), 31);
    EXPECT_EQ(QString::fromStdString(r.label("Label15").Text), QStringLiteral("Preferred goal: 'B' or better (MI \u2264 0.5)"));
    for (const ReportControl* c : r.controls())
        if (auto* l = dynamic_cast<const ReportLabel*>(c)) {
            EXPECT_EQ(l->TextFont, "Helvetica") << l->Name();
            EXPECT_FALSE(l->Multiline || l->WordWrap || l->Italic || l->Underline) << l->Name();
            EXPECT_EQ(l->VerticalAlign, kAlignMiddle);
        }
    const auto& version = dynamic_cast<const ReportField&>(r.control("versionField"));
    EXPECT_EQ(version.DataField, "VersionInfo");
    EXPECT_DOUBLE_EQ(version.Top + version.Height, 9.25) << "the version line ends at the body's bottom";
    const auto& logo = dynamic_cast<const ReportPicture&>(r.control("Picture2"));
    EXPECT_TRUE(logo.Stretch);
    EXPECT_EQ(logo.Left, 2.93);
    const auto& rule = dynamic_cast<const ReportRectangleShape&>(r.control("RectangleShape1"));
    EXPECT_EQ(rule.FillColor, QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(rule.Top, 7.35);
}

}  // namespace
