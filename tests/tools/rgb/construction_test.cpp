// Construction of the RGB vs RGB window: one hidden instance, the controls in
// creation order with their arrays, texts, visibility, radio sets and the
// keyboard order.
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "controller_fixture.h"

namespace {

// The reference tables loaded as at start: the opening texts read them.
class RgbConstruction : public RgbWindowTest::ControllerFixture {};

std::vector<QString> keys(const Window1& w) {
    std::vector<QString> out;
    for (const auto& c : w.controls())
        out.push_back(c.index < 0 ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.index));
    return out;
}

TEST_F(RgbConstruction, OneHiddenWindowWithItsTopBar) {
    EXPECT_FALSE(Window1::exists());
    Window1& w = window();
    EXPECT_EQ(&w, &Window1::instance()) << "a second reference creates nothing";
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "RGB vs RGB");
    EXPECT_EQ(w.SpacePanel1->Value(), 0);
    EXPECT_EQ(w.SpacePanel2->Value(), 0);
    EXPECT_EQ(design("ModeButton").size(), QSize(149, 21));
    EXPECT_EQ(w.ModeButton->Caption(), "Compare mode") << "the opening state's caption replaces \"Compare Mode\"";
    EXPECT_EQ(w.ModeButtonLR[0]->Caption(), "==>");
    EXPECT_EQ(w.ModeButtonLR[1]->Caption(), "<==");
    EXPECT_LT(at("ModeButtonLR", 0).right(), at("ModeButton").left());
    EXPECT_GT(at("ModeButtonLR", 1).left(), at("ModeButton").right());
    EXPECT_EQ(w.maximumWidth(), 32000);
    EXPECT_EQ(w.controls().size(), 245u);
    // One accessor per control or array: 92 in the design's table, then the
    // six created last (three hidden check boxes, two canvases, the timer).
    std::vector<QString> names;
    for (const auto& c : w.controls())
        if (std::find(names.begin(), names.end(), c.name) == names.end()) names.push_back(c.name);
    EXPECT_EQ(names.size(), 98u);
    EXPECT_EQ(names[91], "w3");
}

TEST_F(RgbConstruction, CreationOrderFollowsTheTables) {
    const std::vector<QString> k = keys(window());
    auto pos = [&](const QString& key) { return std::find(k.begin(), k.end(), key) - k.begin(); };
    EXPECT_EQ(k.front(), "w2");
    EXPECT_EQ(k.back(), "RefreshTimer");
    // Runs that the tables give control by control.
    const std::vector<std::vector<QString>> runs = {
        {"w2", "ModeButton", "ModeButtonLR(0)", "ModeButtonLR(1)", "SpaceTab1", "SpaceTab2", "SpacePanel1", "YscrollSp1",
         "RGBscrollSp1(0)"},
        {"Sp1LabIn", "Sp1ListBack", "Sp1SpaceList", "Sp1IllumBox", "RGBlabelsSp1(0)"},
        {"D1chipLabel(0)", "D1deckStrip(0)", "D1deckArrows(1)", "D1deckArrows(0)", "D1deckView(0)", "D1deckView(1)",
         "D1PadText(1)"},
        {"D1deckStrip(1)", "D1deckArrows(2)", "D1deckArrows(3)", "D1deckView(2)", "D1deckView(3)", "i1_LumCCT(0)",
         "RGBsampleGroup(0)", "RGB_modeSel(0)", "RGBlabel(0)", "MeasCondButtonSp1(0)"},
        {"Calibrate(0)", "RGB_get(0)", "RGB_get(2)", "RGB_i1getText(0)", "nextRGB_flag(0)", "D1PadCan(0)"},
        {"D1PatchCan(6)", "MouseGroup", "Sp1RadioButton", "Sp2RadioButton", "MouseINtext", "DeltaGroup", "DeltaElistBox2",
         "DeltaBox(0)", "DeltaBox(1)", "DeltaBox(2)", "DeltaBox(3)", "DeltaText(1)", "DeltaText(6)", "DeltaText(7)",
         "DeltaText(2)", "DeltaText(3)", "DeltaText(8)", "DeltaText(0)", "DeltaText(5)", "DeltaBox(4)", "DeltaText(4)",
         "DeltaText(10)", "SpacePanel2", "YscrollSp2"},
        {"Sp2GoLine(1)", "D2deckList(0)", "D2XYZbox(0)"},
        {"D2deckView(3)", "i1_LumCCT(1)", "RGBsampleGroup(1)"},
        {"nextRGB_flag(1)", "D2PadCan(0)"},
        {"D2PatchCan(6)", "LoremCan(0)"},
        {"LoremCan(5)", "MeasureThread", "w3", "CheckBoxC1", "CheckBoxC2", "CheckBoxL", "Canvas1", "Canvas2",
         "RefreshTimer"},
    };
    for (const auto& run : runs) {
        const auto first = pos(run.front());
        ASSERT_LT(std::size_t(first), k.size()) << run.front().toStdString();
        for (std::size_t i = 0; i < run.size(); ++i)
            EXPECT_EQ(k[std::size_t(first) + i], run[i]) << "after " << run.front().toStdString();
    }
    // The right half mirrors the left half's order.
    EXPECT_LT(pos("DeltaText(10)"), pos("SpacePanel2"));
    EXPECT_LT(pos("D2PadText(6)"), pos("D2deckList(1)"));
    EXPECT_LT(pos("RGB_get(1)"), pos("RGB_get(3)"));
}

TEST_F(RgbConstruction, ArraysHaveTheirMembersAndTheirGaps) {
    Window1& w = window();
    EXPECT_EQ(w.D1PadText.indexes(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(w.D2PadText.indexes(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(w.D1PadText[0], nullptr);
    EXPECT_EQ(w.DeltaText.indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(w.DeltaText[9], nullptr);
    EXPECT_EQ(w.control("DeltaText", 9), nullptr);
    EXPECT_EQ(w.DeltaBox.indexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(w.LabBox.indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(w.SpClipDisplay.indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(w.RGB_get.indexes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(w.MeasCondButtonSp1.indexes(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(w.D1PatchCan.indexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Each member carries its number for the shared handlers.
    for (const auto& [i, box] : w.LabBox) EXPECT_EQ(ControlIndex::of(box), i);
    EXPECT_EQ(ControlIndex::of(w.ModeButton), -1);
    // Pages: box members 0-2 on the pad page, 3-5 on the list page; the pad
    // page's upper arrows are member 0, the list page's member 3.
    EXPECT_EQ(w.D1XYZbox[2]->parentWidget(), w.SpacePanel1->page(1));
    EXPECT_EQ(w.D1XYZbox[3]->parentWidget(), w.SpacePanel1->page(2));
    EXPECT_EQ(w.LabBox[4]->parentWidget(), w.SpacePanel2->page(0));
    EXPECT_EQ(design("D1deckArrows", 0).top(), 79);
    EXPECT_EQ(design("D1deckArrows", 1).top(), 366);
    EXPECT_EQ(design("D1deckArrows", 3).top(), 79);
    EXPECT_EQ(design("D1deckArrows", 2).top(), 366);
    EXPECT_EQ(w.D1deckArrows[3]->parentWidget(), w.SpacePanel1->page(2));
}

TEST_F(RgbConstruction, TextsAndFontsOfTheTables) {
    Window1& w = window();
    EXPECT_EQ(w.Sp1IllumBox->text(), "Illuminant: D65") << "the white of sRGB";
    EXPECT_EQ(w.Sp1D50->text(), "L*a*b* / L*u*v* in D50");
    EXPECT_EQ(w.Sp2LabIn->text(), "L*a*b* / L*u*v* input");
    EXPECT_EQ(w.D2D50[1]->text(), "L*a*b* / L*u*v* / L*C*h in D50");
    EXPECT_EQ(w.i1_LumCCT[1]->text(), "") << "the layout text gives way to the first refresh";
    EXPECT_EQ(w.RGB_get[3]->text(), "Measure-and-GO!");
    EXPECT_EQ(w.RGBsampleGroup[1]->title(), "Next sample");
    EXPECT_EQ(w.DeltaElistBox2->Caption(), "DeltaE*ab") << "the set-up replaces the layout caption";
    EXPECT_EQ(w.MeasCondButtonSp2[2]->text(), "M2");
    EXPECT_EQ(w.nextRGB_flag[0]->toolTip(), "Click to switch sides for i1 key input, do a right-click to lock/unlock");
    const QStringList pad = {"+ sat.", "+ lum.", "+ hue", "- sat.", "- lum.", "- hue"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(w.D2PadText[i]->text(), pad[i - 1]);
    // After Open the delta prefixes read the Greek capital delta; the symbols keep theirs.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(w.DeltaText[i]->text(), QString(QChar(0x0394)));
    const QStringList symbols = {"E", "L*", "C*", "H*"};
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(w.DeltaText[i]->text(), symbols[i - 5]);
    EXPECT_EQ(w.DeltaText[10]->text(), "h");
    EXPECT_TRUE(w.DeltaText[0]->font().bold());
    // Fonts that differ between the deck pages; bold only on the left key label.
    EXPECT_GT(w.D1deckList[0]->font().pixelSize(), w.D1deckList[1]->font().pixelSize());
    EXPECT_EQ(w.D1chipLabel[0]->font(), w.D1chipLabel[1]->font());
    EXPECT_TRUE(w.RGB_i1getText[0]->font().bold());
    EXPECT_FALSE(w.RGB_i1getText[1]->font().bold());
    // Box and slider settings of the space pages.
    EXPECT_EQ(w.RGBboxSp1[0]->maxLength(), 3);
    EXPECT_GT(w.LabBox[3]->maxLength(), 1000) << "no length limit";
    EXPECT_TRUE(w.XYZsp2box[1]->ReadOnly());
    EXPECT_TRUE(w.LabBox[0]->ReadOnly()) << "built editable, read-only once opened";
    EXPECT_FALSE(design("LabBox", 0).isEmpty());
    EXPECT_TRUE(w.DeltaBox[2]->ReadOnly());
    EXPECT_EQ(w.YscrollSp2->pageStep(), 8);
    EXPECT_EQ(w.RGBscrollSp1[1]->pageStep(), 10);
    EXPECT_EQ(w.RGBscrollSp1[1]->singleStep(), 1);
    EXPECT_EQ(w.RGBscrollSp1[1]->maximum(), 255);
    for (const auto& [i, b] : w.ModeButtonLR)
        EXPECT_EQ(b->toolTip(), "In Convert mode, click to change the conversion direction") << "member " << i;
    EXPECT_EQ(w.SpaceTab1->buttonType(), BevelButton::Sticky);
    EXPECT_EQ(w.SpaceTab2->menuStyle(), BevelButton::MenuAtRight);
    EXPECT_EQ(w.DeltaElistBox2->menuStyle(), BevelButton::MenuAtBottom);
    // The formula menu, filled when the button opens.
    ASSERT_EQ(w.DeltaElistBox2->RowCount(), 14);
    EXPECT_EQ(w.DeltaElistBox2->List(0), "DeltaE*ab");
    EXPECT_EQ(w.DeltaElistBox2->List(6), "CIE94       D50");
    EXPECT_EQ(w.DeltaElistBox2->List(13), "DE2000    D50");
}

TEST_F(RgbConstruction, WhatShowsAndWhatIsHidden) {
    Window1& w = window();
    w.Show();
    auto shows = [&](QWidget* c) { return c->isVisibleTo(&w); };
    EXPECT_TRUE(shows(w.i1_LumCCT[0]));
    for (QWidget* c : std::initializer_list<QWidget*>{w.RGBsampleGroup[0], w.Calibrate[0], w.RGB_get[0], w.RGB_get[2],
                                                      w.RGB_i1getText[0], w.nextRGB_flag[0], w.MeasCondButtonSp1[1],
                                                      w.CheckBoxC1})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    // Controls inside the hidden group are visible themselves but do not show.
    EXPECT_FALSE(w.RGB_modeSel[0]->isHidden());
    EXPECT_FALSE(shows(w.RGB_modeSel[0]));
    w.RGBsampleGroup[0]->show();
    EXPECT_TRUE(shows(w.RGB_modeSel[0]));
    EXPECT_TRUE(shows(w.RGBlabel[0]));
    EXPECT_FALSE(shows(w.MeasCondButtonSp1[0])) << "the condition buttons are hidden in their own right";
    // Deck pages show only with their page.
    EXPECT_FALSE(w.D1PadCan[0]->isHidden());
    EXPECT_FALSE(shows(w.D1PadCan[0]));
    w.SpacePanel1->setValue(2);
    EXPECT_TRUE(shows(w.D1PatchCan[0]));
    EXPECT_FALSE(shows(w.D1PadCan[0]));
    EXPECT_FALSE(shows(w.YscrollSp1));
    EXPECT_TRUE(shows(w.YscrollSp2)) << "the other side keeps its page";
}

TEST_F(RgbConstruction, RadioSetsAreTheButtonsOfOneParent) {
    Window1& w = window();
    EXPECT_TRUE(w.Sp1RadioButton->Value());
    EXPECT_FALSE(w.Sp2RadioButton->Value());
    for (int i : {0, 2}) EXPECT_TRUE(w.D1deckView[i]->Value());
    w.Sp2RadioButton->setValue(true);
    EXPECT_FALSE(w.Sp1RadioButton->Value());
    EXPECT_TRUE(w.D1deckView[0]->Value()) << "other sets are not affected";
    w.MeasCondButtonSp1[1]->setValue(true);
    w.MeasCondButtonSp1[2]->setValue(true);
    EXPECT_FALSE(w.MeasCondButtonSp1[1]->Value());
    EXPECT_FALSE(w.MeasCondButtonSp2[2]->Value());
    EXPECT_TRUE(w.D1deckView[0]->Value());
    EXPECT_TRUE(w.D1deckView[2]->Value()) << "each deck page has its own pair";
    w.D1deckView[1]->setValue(true);
    EXPECT_FALSE(w.D1deckView[0]->Value());
    EXPECT_TRUE(w.D1deckView[2]->Value());
}

TEST_F(RgbConstruction, KeyboardOrderFollowsTheTabIndexes) {
    Window1& w = window();
    std::vector<QWidget*> chain;
    QWidget* start = w.w2;
    for (QWidget* c = start; c && chain.size() < 2000; c = c->nextInFocusChain()) {
        chain.push_back(c);
        if (c->nextInFocusChain() == start) break;
    }
    auto place = [&](QWidget* c) { return std::find(chain.begin(), chain.end(), c) - chain.begin(); };
    for (int side = 0; side < 2; ++side) {
        const bool L = side == 0;
        std::vector<QWidget*> expected = {L ? w.YscrollSp1 : w.YscrollSp2};
        for (int i = 0; i < 3; ++i) expected.push_back((L ? w.RGBscrollSp1 : w.RGBscrollSp2)[i]);
        for (int i = 0; i < 3; ++i) expected.push_back((L ? w.RGBboxSp1 : w.RGBboxSp2)[i]);
        for (int i = 0; i < 3; ++i) expected.push_back((L ? w.XYZsp1box : w.XYZsp2box)[i]);
        for (int i = 0; i < 3; ++i) expected.push_back(w.LabBox[3 * side + i]);
        for (QWidget* c : {static_cast<QWidget*>(L ? w.Sp1XYZlist : w.Sp2XYZlist), static_cast<QWidget*>(L ? w.Sp1LabList : w.Sp2LabList),
                           static_cast<QWidget*>(L ? w.Sp1D50 : w.Sp2D50), static_cast<QWidget*>(L ? w.Sp1LabIn : w.Sp2LabIn),
                           static_cast<QWidget*>(L ? w.Sp1SpaceList : w.Sp2SpaceList)})
            expected.push_back(c);
        for (std::size_t i = 1; i < expected.size(); ++i)
            EXPECT_LT(place(expected[i - 1]), place(expected[i]))
                << expected[i - 1]->objectName().toStdString() << " before " << expected[i]->objectName().toStdString();
        EXPECT_EQ((L ? w.GoButtonSp1 : w.GoButtonSp2)->focusPolicy(), Qt::NoFocus);
        // The measurement group comes first on its page.
        EXPECT_LT(place(w.RGB_modeSel[side]), place(L ? w.YscrollSp1 : w.YscrollSp2));
        EXPECT_LT(place(w.Calibrate[side]), place(w.RGB_get[side]));
    }
    // Window order: diagram, side tab's panel, mouse group, difference group, right panel.
    EXPECT_LT(place(w.w2), place(w.YscrollSp1));
    EXPECT_LT(place(w.LabBox[2]), place(w.Sp1RadioButton));
    EXPECT_LT(place(w.Sp2RadioButton), place(w.DeltaBox[0]));
    EXPECT_LT(place(w.DeltaBox[3]), place(w.DeltaBox[4]));
    EXPECT_LT(place(w.DeltaBox[4]), place(w.YscrollSp2));
    EXPECT_EQ(w.ModeButton->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.D1PadCan[0]->focusPolicy(), Qt::NoFocus);
    // The menu buttons take the keys: the side tabs before the left side, the
    // formula button first in its group.
    for (QWidget* b : {static_cast<QWidget*>(w.SpaceTab1), static_cast<QWidget*>(w.SpaceTab2),
                       static_cast<QWidget*>(w.DeltaElistBox2)})
        EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus) << b->objectName().toStdString();
    EXPECT_LT(place(w.SpaceTab1), place(w.SpaceTab2));
    EXPECT_LT(place(w.SpaceTab2), place(w.YscrollSp1));
    EXPECT_LT(place(w.Sp2RadioButton), place(w.DeltaElistBox2));
    EXPECT_LT(place(w.DeltaElistBox2), place(w.DeltaBox[0]));
}

}  // namespace
