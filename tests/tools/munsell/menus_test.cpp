// The Munsell window's context menus: their rows with and without measured
// conditions, the copy texts on the clipboard, the insert and use rows that
// fill another group's inputs, the reading of a Munsell result into the hue
// menu and fields, the colour-difference formula and the measured areas.
#include <QClipboard>
#include <QGuiApplication>

#include "munsell_fixture.h"

namespace {

using MunsellTest::Fixture;
using MunsellTest::rowsOf;
using Rows = std::vector<std::string>;

class MunsellMenusTest : public Fixture {
protected:
    static std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    template <class Build>
    Rows rows(Build build) {
        QMenu menu;
        EXPECT_TRUE(build(menu));
        return rowsOf(menu);
    }
};

TEST_F(MunsellMenusTest, RowsOfTheInputMenus) {
    Munsell& w = window();
    const auto rgb = [&](QMenu& m) { return w.RGBbox_ConstructContextualMenu(m); };
    const auto lab = [&](QMenu& m) { return w.LabBox_ConstructContextualMenu(m); };
    const auto hvc = [&](QMenu& m) { return w.HVCbox_ConstructContextualMenu(m); };
    const Rows rgbRows{"Insert RGB converted FROM Munsell", "-", "Copy RGB input data - Tab-delimited",
                       "Copy RGB input data - (R, G, B) string"};
    EXPECT_EQ(rows(rgb), rgbRows);
    EXPECT_EQ(rows(lab), (Rows{"Insert L*a*b* converted FROM Munsell", "-", "Copy L*a*b* input data - Tab-delimited",
                               "Copy L*a*b* input data - (L*, a*, b*) string"}));
    EXPECT_EQ(rows(hvc), (Rows{"Insert HVC converted FROM RGB", "Insert HVC converted FROM L*a*b*", "-",
                               "Copy HVC input data - Tab-delimited", "Copy HVC input data - H V/C string"}));
    w.Munsell_MeasCond = "M2";
    EXPECT_EQ(rows(lab), (Rows{"Insert L*a*b* converted FROM Munsell", "-", "Insert L*a*b* Ill-C FROM measured patch (M2)",
                               "-", "Copy L*a*b* input data - Tab-delimited",
                               "Copy L*a*b* input data - (L*, a*, b*) string"}));
    w.Munsell_MeasCond = "M0M1M2M3";
    EXPECT_EQ(rows(hvc), (Rows{"Insert HVC converted FROM RGB", "Insert HVC converted FROM L*a*b*", "-",
                               "Insert HVC FROM measured patch (M0)", "Insert HVC FROM measured patch (M1)",
                               "Insert HVC FROM measured patch (M2)", "-", "Copy HVC input data - Tab-delimited",
                               "Copy HVC input data - H V/C string"}));
    EXPECT_EQ(rows(rgb), rgbRows);
}

TEST_F(MunsellMenusTest, RowsOfTheResultMenus) {
    Munsell& w = window();
    const std::string use = "Use the HVC results as inputs to \"Munsell to RGB and L*a*b*\"";
    EXPECT_EQ(rows([&](QMenu& m) { return w.HVC1out_ConstructContextualMenu(m); }),
              (Rows{use, "-", "Copy Munsell HVC from RGB - Tab-delimited", "Copy Munsell HVC from RGB - H V/C string"}));
    EXPECT_EQ(rows([&](QMenu& m) { return w.HVC2out_ConstructContextualMenu(m); }),
              (Rows{use, "-", "Copy Munsell HVC from L*a*b* - Tab-delimited",
                    "Copy Munsell HVC from L*a*b* - H V/C string"}));
    EXPECT_EQ(rows([&](QMenu& m) { return w.RGBout_ConstructContextualMenu(m); }),
              (Rows{"Use the RGB results as inputs to \"RGB to Munsell\"", "-",
                    "Copy RGB from Munsell HVC - Tab-delimited", "Copy RGB from Munsell HVC - (R, G, B) string"}));
    EXPECT_EQ(rows([&](QMenu& m) { return w.LabOut_ConstructContextualMenu(m); }),
              (Rows{"Use the L*a*b* results as inputs to \"L*a*b* to Munsell\"", "-",
                    "Copy L*a*b* from Munsell HVC - Tab-delimited",
                    "Copy L*a*b* from Munsell HVC - (L*, a*, b*) string"}));
    EXPECT_EQ(rows([&](QMenu& m) { return w.MunsellData_ConstructContextualMenu(1, m); }), Rows{"(no data to copy)"});
    EXPECT_EQ(rows([&](QMenu& m) { return w.DeltaText_ConstructContextualMenu(2, m); }),
              (Rows{"Color Difference Formula: CIELAB", "Color Difference Formula: CIEDE2000"}));
}

TEST_F(MunsellMenusTest, CopyTexts) {
    Munsell& w = window();
    const auto choose = [&](auto build, auto act, const std::string& row) { Fixture::choose(build, act, row); };
    const auto rgbB = [&](QMenu& m) { return w.RGBbox_ConstructContextualMenu(m); };
    const auto rgbA = [&](QAction* a) { return w.RGBbox_ContextualMenuAction(a); };
    w.RGBbox[0]->setText("12");
    w.RGBbox[1]->setText("0");
    w.RGBbox[2]->setText("255");
    choose(rgbB, rgbA, "Copy RGB input data - Tab-delimited");
    EXPECT_EQ(clipboard(), "12\t0\t255");
    choose(rgbB, rgbA, "Copy RGB input data - (R, G, B) string");
    EXPECT_EQ(clipboard(), "(12, 0, 255)");

    // L*a*b* copies drop a trailing separator only.
    GlobalVariables::PrefRGBvsRGB_clipXYZ = "0";
    w.LabBox[0]->setText("10");
    w.LabBox[1]->setText("123");  // shown "123."
    w.LabBox[2]->setText("-3.5");
    ASSERT_EQ(text(w.LabBox[1]), "123.");
    choose([&](QMenu& m) { return w.LabBox_ConstructContextualMenu(m); },
           [&](QAction* a) { return w.LabBox_ContextualMenuAction(a); }, "Copy L*a*b* input data - Tab-delimited");
    EXPECT_EQ(clipboard(), "10.0\t123\t-3.50");
    choose([&](QMenu& m) { return w.LabBox_ConstructContextualMenu(m); },
           [&](QAction* a) { return w.LabBox_ContextualMenuAction(a); },
           "Copy L*a*b* input data - (L*, a*, b*) string");
    EXPECT_EQ(clipboard(), "(10.0, 123, -3.50)");

    // The HVC input with its family, never trimmed.
    w.HueMenu->setListIndex(0);
    w.HVCbox[0]->setText("5");
    w.HVCbox[1]->setText("4");
    w.HVCbox[2]->setText("14");
    const auto hvcB = [&](QMenu& m) { return w.HVCbox_ConstructContextualMenu(m); };
    const auto hvcA = [&](QAction* a) { return w.HVCbox_ContextualMenuAction(a); };
    choose(hvcB, hvcA, "Copy HVC input data - Tab-delimited");
    EXPECT_EQ(clipboard(), "5.0R\t4.0\t14.0");
    choose(hvcB, hvcA, "Copy HVC input data - H V/C string");
    EXPECT_EQ(clipboard(), "5.0R 4.0/14.0");

    // A Munsell result: the "/ " of the chroma dropped, or its blanks.
    w.HVC1out[0]->setText("5.0R");
    w.HVC1out[1]->setText("4.0");
    w.HVC1out[2]->setText("/ 6.0");
    const auto h1B = [&](QMenu& m) { return w.HVC1out_ConstructContextualMenu(m); };
    const auto h1A = [&](QAction* a) { return w.HVC1out_ContextualMenuAction(a); };
    choose(h1B, h1A, "Copy Munsell HVC from RGB - Tab-delimited");
    EXPECT_EQ(clipboard(), "5.0R\t4.0\t6.0");
    choose(h1B, h1A, "Copy Munsell HVC from RGB - H V/C string");
    EXPECT_EQ(clipboard(), "5.0R 4.0/6.0");
    const std::string rgbOut = text(w.RGBout[0]) + "\t" + text(w.RGBout[1]) + "\t" + text(w.RGBout[2]);
    choose([&](QMenu& m) { return w.RGBout_ConstructContextualMenu(m); },
           [&](QAction* a) { return w.RGBout_ContextualMenuAction(a); }, "Copy RGB from Munsell HVC - Tab-delimited");
    EXPECT_EQ(clipboard(), rgbOut);
    // "(no data to copy)" leaves the clipboard alone.
    choose([&](QMenu& m) { return w.MunsellData_ConstructContextualMenu(0, m); },
           [&](QAction* a) { return w.MunsellData_ContextualMenuAction(a); }, "(no data to copy)");
    EXPECT_EQ(clipboard(), rgbOut);
}

TEST_F(MunsellMenusTest, InsertAndUseRowsFillTheInputs) {
    Munsell& w = window();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    w.AutoInputBox[0]->setValue(true);
    w.RGBbox[0]->setText("1");
    Fixture::choose([&](QMenu& m) { return w.RGBout_ConstructContextualMenu(m); },
                    [&](QAction* a) { return w.RGBout_ContextualMenuAction(a); },
                    "Use the RGB results as inputs to \"RGB to Munsell\"");
    EXPECT_FALSE(w.AutoInputBox[0]->Value());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(w.RGBbox[i]), text(w.RGBout[i]));
    Fixture::choose([&](QMenu& m) { return w.LabBox_ConstructContextualMenu(m); },
                    [&](QAction* a) { return w.LabBox_ContextualMenuAction(a); }, "Insert L*a*b* converted FROM Munsell");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(w.LabBox[i]), text(w.LabOut[i]));
    EXPECT_EQ(w.DeltaText[2]->text().toStdString(), w.CustomFormat(0, 3)) << "the typed L*a*b* is the notation's";
    // The measured insert selects C and writes the condition's values.
    w.Munsell_MeasCond = "M0M1M2";
    w.LABinMx[0][1] = 52.345;
    w.LABinMx[1][1] = -3.2;
    w.LABinMx[2][1] = 104.5;
    w.illuminSel->setListIndex(6);
    w.AutoInputBox[1]->setValue(true);
    Fixture::choose([&](QMenu& m) { return w.LabBox_ConstructContextualMenu(m); },
                    [&](QAction* a) { return w.LabBox_ContextualMenuAction(a); },
                    "Insert L*a*b* Ill-C FROM measured patch (M1)");
    EXPECT_EQ(w.illuminSel->Text().toStdString(), "C");
    EXPECT_FALSE(w.AutoInputBox[1]->Value());
    EXPECT_EQ(text(w.LabBox[0]), "52.3");
    EXPECT_EQ(text(w.LabBox[1]), "-3.20");
    EXPECT_EQ(text(w.LabBox[2]), "105.");
    EXPECT_EQ(clipboard(), "kept");

    // The RGB result as the Munsell input: the notation shown in HVC1out.
    w.RGBbox[0]->setText("200");
    w.RGBbox[1]->setText("60");
    w.RGBbox[2]->setText("40");
    Fixture::choose([&](QMenu& m) { return w.HVC1out_ConstructContextualMenu(m); },
                    [&](QAction* a) { return w.HVC1out_ContextualMenuAction(a); },
                    "Use the HVC results as inputs to \"Munsell to RGB and L*a*b*\"");
    EXPECT_EQ(text(w.HVCbox[0]) + w.HueMenu->Text().toStdString(), text(w.HVC1out[0]));
    EXPECT_EQ(text(w.HVCbox[1]), text(w.HVC1out[1]));
    EXPECT_EQ("/ " + text(w.HVCbox[2]), text(w.HVC1out[2]));
    EXPECT_EQ(clipboard(), "kept");
}

TEST_F(MunsellMenusTest, AMunsellResultIsReadIntoTheMenuAndFields) {
    Munsell& w = window();
    const struct {
        const char* hue;
        const char* value;
        const char* chroma;
        const char* family;
        double hueNumber, V, C;
    } cases[] = {
        {"5.0YR", "4.0", "/ 6.0", "YR", 5, 4, 6},
        {"10RP", "3.0", "/ 2.0", "RP", 10, 3, 2},
        {"0R", "3.0", "/ 2.0", "RP", 10, 3, 2},
        {"7.5GY", "6.0", "/  8.0 ", "GY", 7.5, 6, 8},
        {"N", "5.0", "/ .0", "N", 7.5, 5, 0},
        {"N.A.", "2.0", "/ 1.0", "N", 7.5, 2, 1},
    };
    for (const auto& c : cases) {
        w.HVC2out[0]->setText(c.hue);
        w.HVC2out[1]->setText(c.value);
        w.HVC2out[2]->setText(c.chroma);
        w.Insert_HVC("Lab");
        EXPECT_EQ(w.HueMenu->Text().toStdString(), c.family) << c.hue;
        EXPECT_DOUBLE_EQ(w.HVCin[0], c.hueNumber) << c.hue;
        EXPECT_DOUBLE_EQ(w.HVCin[1], c.V) << c.hue;
        EXPECT_DOUBLE_EQ(w.HVCin[2], c.C) << c.hue;
    }
    // A measured slot never filled: the family stays, value and chroma read 0.
    w.HueMenu->setListIndex(3);
    w.Insert_HVC("SpectrumM1");
    EXPECT_EQ(w.HueMenu->Text().toStdString(), "GY");
    EXPECT_EQ(w.HVCin[1], 0);
    EXPECT_EQ(w.HVCin[2], 0);
}

TEST_F(MunsellMenusTest, FormulaMenuSetsThePreferenceAndTheDifference) {
    Munsell& w = window();
    w.LabBox[0]->setText("50");
    QMenu menu;
    ASSERT_TRUE(w.DeltaText_ConstructContextualMenu(0, menu));
    EXPECT_TRUE(menu.actions()[1]->isChecked());
    EXPECT_FALSE(menu.actions()[0]->isChecked());
    EXPECT_FALSE(w.DeltaText_ContextualMenuAction(menu.actions()[0]));
    EXPECT_EQ(GlobalVariables::PrefMunsell_DeltaFormula, "CIELAB");
    EXPECT_EQ(w.DeltaText[1]->text().toStdString(), "Eab");
    // CIELAB of the two shown colours, written by its size.
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const double d = w.LabBox[i]->Text().toDouble() - w.LabOut[i]->Text().toDouble();
        sum += d * d;
    }
    EXPECT_EQ(w.DeltaText[2]->text().toStdString(), w.CustomFormat(std::sqrt(sum), 3));
    QMenu none;
    EXPECT_TRUE(w.DeltaText_ConstructContextualMenu(5, none));
    EXPECT_TRUE(none.actions().isEmpty());
}

}  // namespace
