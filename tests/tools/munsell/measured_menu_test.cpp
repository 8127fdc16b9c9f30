// The measured-data areas' menu: the items per lamp, condition set and area
// (an i1Pro 3 Plus set as the three-condition one), the six copy layouts
// with their "only" twins, and the two feeds into the typed inputs, with the
// clipboard written by copy items only.
#include <QClipboard>
#include <QGuiApplication>

#include "munsell_fixture.h"
#include "support/locale_scope.h"
#include "tools/munsell/munsell_measured_menu.h"

using namespace MunsellTest;
using namespace MunsellMeasuredMenu;
using Rows = std::vector<std::string>;

namespace {

const std::array<std::array<double, 3>, 3> kLab{{{71.04, 9.994, 99.95}, {-15.43, 9.995, 0.5}, {-3.5, -9.994, -0.5}}};
const std::array<std::array<std::string, 3>, 3> kHVC{
    {{"5.0R", "2.5Y", "N"}, {"4.0", "5.0", "9.5"}, {"14.0", "N.A.", "0.0"}}};

std::string copied(const std::string& item) { return action(item, kLab, kHVC, "\n").text; }

}  // namespace

TEST(MunsellMeasuredMenu, ItemsPerLampSetAndArea) {
    EXPECT_EQ(items(true, "M0M1M2", 1), Rows{"(no data to copy)"});
    const Rows three = items(false, "M0M1M2", 1);
    EXPECT_EQ(three, (Rows{"Use the HVC (M1) results as inputs to \"Munsell to RGB and L*a*b*\"",
                           "Use the L*a*b* Ill-C (M1) results as inputs to \"L*a*b* to Munsell\"", "-",
                           "Copy data: HVC (M1) - Tab-delimited", "Copy data: HVC (M1) - H V/C string",
                           "Copy data: HVC (M0, M1, M2) - Tab-delimited", "Copy data: HVC (M0, M1, M2) - H V/C string",
                           "-", "Copy data: M1 (L*a*b*, HVC)", "-", "Copy All data"}));
    EXPECT_EQ(items(false, "M0M1M2M3", 1), three) << "an i1Pro 3 Plus set";
    const Rows one = items(false, "M0", 0);
    EXPECT_EQ(one.size(), 7u);
    EXPECT_EQ(one.back(), "Copy data: M0 (L*a*b*, HVC)");
    EXPECT_EQ(items(false, "M0", 2), (Rows{"Copy data: HVC (M0 only) - Tab-delimited",
                                           "Copy data: HVC (M0 only) - H V/C string", "-",
                                           "Copy data: M0 only (L*a*b*, HVC)"}));
    EXPECT_EQ(items(false, "M2", 2)[3], "Copy data: HVC (M2) - Tab-delimited");
    EXPECT_EQ(items(false, "M2", 0).size(), 4u);
    EXPECT_TRUE(items(false, "", 0).empty());
}

TEST(MunsellMeasuredMenu, CopyLayouts) {
    LocaleScope point(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(copied("Copy data: HVC (M0) - Tab-delimited"), "5.0R\t4.0\t14.0");
    EXPECT_EQ(copied("Copy data: HVC (M0) - H V/C string"), "5.0R 4.0/14.0");
    EXPECT_EQ(copied("Copy data: HVC (M0, M1, M2) - Tab-delimited"),
              "Mx\tH\tV\tC\nM0\t5.0R\t4.0\t14.0\nM1\t2.5Y\t5.0\tN.A.\nM2\tN\t9.5\t0.0");
    EXPECT_EQ(copied("Copy data: HVC (M0, M1, M2) - H V/C string"),
              "Mx\tHue Value/Chroma\nM0\t5.0R 4.0/14.0\nM1\t2.5Y 5.0/N.A.\nM2\tN 9.5/0.0");
    EXPECT_EQ(copied("Copy data: M1 (L*a*b*, HVC)"), "M1\nL*a*b*\t9.99\t10.0\t-9.99\nHVC\t2.5Y\t5.0\tN.A.");
    EXPECT_EQ(copied("Copy All data"), "Mx\tL*\ta*\tb*\tH\tV\tC\n"
                                       "M0\t71.0\t-15.4\t-3.50\t5.0R\t4.0\t14.0\n"
                                       "M1\t9.99\t10.0\t-9.99\t2.5Y\t5.0\tN.A.\n"
                                       "M2\t100\t.50\t-.50\tN\t9.5\t0.0");
    for (const char* m : {"M0", "M2"}) {
        const std::string d(m);
        EXPECT_EQ(copied("Copy data: HVC (" + d + " only) - Tab-delimited"), copied("Copy data: HVC (" + d + ") - Tab-delimited"));
        EXPECT_EQ(copied("Copy data: HVC (" + d + " only) - H V/C string"), copied("Copy data: HVC (" + d + ") - H V/C string"));
        EXPECT_EQ(copied("Copy data: " + d + " only (L*a*b*, HVC)"), copied("Copy data: " + d + " (L*a*b*, HVC)"));
    }
    EXPECT_EQ(action("Copy data: HVC (M1 only) - Tab-delimited", kLab, kHVC, "\n").kind, Action::None);
    EXPECT_EQ(action("(no data to copy)", kLab, kHVC, "\n").kind, Action::None);
    const Action feed = action("Use the L*a*b* Ill-C (M2) results as inputs to \"L*a*b* to Munsell\"", kLab, kHVC, "\n");
    EXPECT_EQ(feed.kind, Action::FeedLab);
    EXPECT_EQ(feed.condition, 2);
}

class MeasuredMenuWindow : public Fixture {
protected:
    static std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    void pick(int area, const std::string& row) {
        Munsell& w = window();
        choose([&](QMenu& m) { return w.MunsellData_ConstructContextualMenu(area, m); },
               [&](QAction* a) { return w.MunsellData_ContextualMenuAction(a); }, row);
    }
};

TEST_F(MeasuredMenuWindow, FeedsAndCopiesThroughTheWindow) {
    LocaleScope point(QLocale(QLocale::English, QLocale::UnitedStates));
    Munsell& w = window();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    pick(1, "(no data to copy)");  // the lamp is red until a measurement is converted
    EXPECT_EQ(clipboard(), "kept");

    w.Munsell_MeasCond = "M0M1M2";
    w.LABinMx = {{{0, 0, 100.0}, {0, 0, -3.2}, {0, 0, 1.234}}};
    w.HVCoutMx = {{{"", "", "5.0YR"}, {"", "", "6.0"}, {"", "", "8.0"}}};
    w.MunsellStatus->setFill(QColor(0, 255, 0));

    // The L*a*b* feed: auto-input off, illuminant C, two decimals.
    w.AutoInputBox[1]->setValue(true);
    w.illuminSel->setListIndex(6);
    pick(2, "Use the L*a*b* Ill-C (M2) results as inputs to \"L*a*b* to Munsell\"");
    EXPECT_FALSE(w.AutoInputBox[1]->Value());
    EXPECT_EQ(w.illuminSel->Text().toStdString(), "C");
    EXPECT_EQ(w.LABin[0], 100.0);
    EXPECT_NEAR(w.LABin[2], 1.23, 1e-9) << "two decimals";
    EXPECT_EQ(text(w.LabBox[2]), "1.23");
    EXPECT_EQ(text(w.LabBox[0]).substr(0, 3), "100");
    EXPECT_EQ(clipboard(), "kept") << "a feed leaves the clipboard";

    // The HVC feed: the notation in the typed input, converted.
    pick(2, "Use the HVC (M2) results as inputs to \"Munsell to RGB and L*a*b*\"");
    EXPECT_EQ(w.HueMenu->Text().toStdString(), "YR");
    EXPECT_EQ(w.HVCin[0], 5.0);
    EXPECT_EQ(w.HVCin[1], 6.0);
    EXPECT_EQ(w.HVCin[2], 8.0);
    EXPECT_EQ(clipboard(), "kept");

    pick(1, "Copy data: HVC (M0, M1, M2) - H V/C string");
    EXPECT_EQ(clipboard(), "Mx\tHue Value/Chroma\nM0\t /\nM1\t /\nM2\t5.0YR 6.0/8.0");
    w.Munsell_MeasCond = "M0M1M2M3";
    pick(2, "Copy data: HVC (M2) - Tab-delimited");
    EXPECT_EQ(clipboard(), "5.0YR\t6.0\t8.0");
}
