// Where the controls stand once their Open handlers placed them on the
// layout grid: the side columns at shift 0 and 1, the right side 555 points
// right of its twin, and the groups that carry their controls along.
#include "rgb_window_fixture.h"

namespace {

using RgbWindowTest::Fixture;

class RgbPlacement : public Fixture {};

struct Place {
    const char* name;
    int index;
    int left, top;  // shift 0
    int topShift1;  // the same control's top at shift 1
};

// The space columns' controls (Space #1), with their places at the start
// values; Space #2 stands 555 points further right.
const Place kSpaceColumn[] = {
    {"YscrollSp1", -1, 20, 150, 144},     {"RGBscrollSp1", 0, 77, 150, 144},   {"RGBscrollSp1", 2, 191, 150, 144},
    {"RGBlabelsSp1", 0, 23, 125, 119},    {"RGBlabelsSp1", 3, 194, 125, 119},  {"SpClipDisplay", 0, 80, 380, 373},
    {"SpClipDisplay", 2, 194, 380, 373},  {"Sp1ListBack", -1, 39, 45, 41},     {"RGBtitleSp1", -1, 18, 405, 398},
    {"RGBboxSp1", 0, 72, 400, 393},       {"RGBboxSp1", 2, 186, 400, 393},     {"XYZsp1box", 1, 125, 441, 433},
    {"LabBox", 0, 68, 482, 473},          {"LabBox", 2, 182, 482, 473},        {"Sp1D50", -1, 28, 510, 501},
    {"Sp1LabIn", -1, 28, 530, 521},       {"Sp1SpaceList", -1, 49, 55, 51},    {"Sp1IllumBox", -1, 49, 85, 81},
    {"Sp1XYZlist", -1, 0, 441, 433},      {"Sp1LabList", -1, 0, 482, 473},     {"GoButtonSp1", -1, 183, 513, 504},
    {"i1_LumCCT", 0, 0, 367, 360},        {"SpaceTab1", -1, 75, 12, 9},
};

// The right twin's name of a left control.
std::string twinName(const std::string& left, int index, int* twinIndex) {
    *twinIndex = index;
    if (left == "LabBox" || left == "SpClipDisplay" || left == "i1_LumCCT") {
        *twinIndex = left == "i1_LumCCT" ? 1 : index + 3;
        return left;
    }
    std::string r = left;
    for (const char* from : {"Sp1", "sp1"})
        if (auto p = r.find(from); p != std::string::npos) r[p + 2] = '2';
    if (r == "SpaceTab1") r = "SpaceTab2";
    return r;
}

TEST_F(RgbPlacement, SideColumnsOnTheGridAtTheStartValues) {
    window();
    for (const Place& p : kSpaceColumn) {
        SCOPED_TRACE(std::string(p.name) + "(" + std::to_string(p.index) + ")");
        EXPECT_EQ(at(p.name, p.index).topLeft(), QPoint(p.left, p.top));
        int ti = 0;
        const std::string twin = twinName(p.name, p.index, &ti);
        EXPECT_EQ(at(twin.c_str(), ti).topLeft(), QPoint(p.left + 555, p.top)) << twin;
    }
    // Widths that opening changes, and the design that it leaves.
    EXPECT_EQ(design("XYZsp1box", 0).width(), 46);
    EXPECT_EQ(at("XYZsp1box", 0).width(), 50);
    EXPECT_EQ(at("LabBox", 5).width(), 50);
    EXPECT_EQ(at("RGBboxSp2", 1).size(), QSize(38, 25));
    EXPECT_EQ(design("YscrollSp1").left(), 23) << "the sliders stand 3 points left of their letters once open";
    EXPECT_EQ(design("Sp1ListBack").top(), 46);
    EXPECT_EQ(design("Sp1D50").top(), 511);
    EXPECT_EQ(window().rgbLabelsTopNominal(), 125);
    // R, G and B boxes centred under their letters: centre 91 + 57 i.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at("RGBboxSp1", i).left() + 19, 91 + 57 * i);
}

TEST_F(RgbPlacement, ALayoutShiftMovesTheRowsUpByTheirOwnAmounts) {
    GlobalVariables::setLayoutValues(1);
    window();
    for (const Place& p : kSpaceColumn) {
        SCOPED_TRACE(std::string(p.name) + "(" + std::to_string(p.index) + ")");
        EXPECT_EQ(at(p.name, p.index).top(), p.topShift1);
        int ti = 0;
        const std::string twin = twinName(p.name, p.index, &ti);
        EXPECT_EQ(at(twin.c_str(), ti).top(), p.topShift1) << twin;
    }
    EXPECT_EQ(window().rgbLabelsTopNominal(), 119);
    EXPECT_EQ(at("w3").top(), 396);
    EXPECT_EQ(at("MouseGroup").top(), 396);
    EXPECT_EQ(at("D2PadCan", 5).top(), 274);
    EXPECT_EQ(at("D1deckArrows", 2).top(), 72);
    EXPECT_EQ(at("D2illumLabel", 1).top(), 76);
}

TEST_F(RgbPlacement, RightHalfAfterOpeningAndItsExceptions) {
    Window1& w = window();
    // Connector one point higher than built; the GO buttons where built.
    const LineControl* h = w.Sp2GoLine[0];
    const LineControl* v = w.Sp2GoLine[1];
    const QPoint o = w.windowRect(w.SpacePanel2->page(0)).topLeft();
    EXPECT_EQ(QRect(QPoint(h->X1(), h->Y1()) + o, QPoint(h->X2(), h->Y2()) + o), QRect(QPoint(715, 542), QPoint(759, 542)));
    EXPECT_EQ(QRect(QPoint(v->X1(), v->Y1()) + o, QPoint(v->X2(), v->Y2()) + o), QRect(QPoint(759, 535), QPoint(759, 542)));
    EXPECT_EQ(at("GoButtonSp2").topLeft(), QPoint(738, 513));
    EXPECT_EQ(w.GoButtonSp2->Caption(), "") << "idle: no caption";
    EXPECT_FALSE(w.GoButtonSp2->isEnabled());
    EXPECT_FALSE(w.GoButtonSp1->Bold());
    // The right "M2" is two points off the mirror; the others keep it.
    EXPECT_EQ(at("MeasCondButtonSp2", 0).left(), at("MeasCondButtonSp1", 0).left() + 555);
    EXPECT_EQ(at("MeasCondButtonSp2", 1).left(), 656);
    EXPECT_EQ(at("MeasCondButtonSp2", 2).left(), 716);
    EXPECT_EQ(at("MeasCondButtonSp1", 2).left(), 159);
    // Deck pages: the list page's arrows change places on opening.
    EXPECT_EQ(design("D2deckArrows", 3).top(), 79);
    EXPECT_EQ(at("D2deckArrows", 2).top(), 79);
    EXPECT_EQ(at("D2deckArrows", 3).top(), 366);
    EXPECT_EQ(at("D2deckArrows", 0).top(), 79);
    for (const char* name : {"D2deckList", "D2illumList", "D2illumLabel", "D2chipName", "D2chipLabel", "D2D50"})
        EXPECT_EQ(at(name, 1).topLeft(), design(name, 0).topLeft()) << name << ": both pages alike";
    EXPECT_EQ(at("D2PatchCan", 0), QRect(595, 220, 180, 40));
    EXPECT_EQ(at("D2PadCan", 3), QRect(726, 136, 54, 104));
    EXPECT_EQ(at("D2PadText", 6).topLeft(), QPoint(732, 342));
    EXPECT_EQ(at("i1_LumCCT", 1), QRect(555, 367, 76, 35));
    EXPECT_EQ(at("SpaceTab2").topLeft(), QPoint(630, 12));
    EXPECT_EQ(at("w3"), QRect(250, 400, 140, 140));
    EXPECT_EQ(at("Canvas1").topLeft(), QPoint(15, 559)) << "the bottom row follows the window's size";
}

TEST_F(RgbPlacement, PadCellsAndPatchBarsMeetWithOnePointOverlaps) {
    window();
    auto r = [&](const char* n, int i) { return at(n, i); };
    EXPECT_EQ(r("D1PadCan", 1).right(), r("D1PadCan", 2).left());
    EXPECT_EQ(r("D1PadCan", 2).bottom(), r("D1PadCan", 0).top());
    EXPECT_EQ(r("D1PadCan", 0).bottom(), r("D1PadCan", 5).top());
    EXPECT_EQ(r("D1PadCan", 1).bottom(), r("D1PadCan", 4).top());
    EXPECT_EQ(r("D1PadCan", 0).right(), r("D1PadCan", 6).left());
    for (int i : {1, 2, 3}) EXPECT_EQ(r("D1PatchCan", i).bottom(), (i == 3 ? r("D1PatchCan", 0) : r("D1PatchCan", i + 1)).top());
    for (int i : {0, 4, 5}) EXPECT_EQ(r("D1PatchCan", i).bottom(), r("D1PatchCan", i == 0 ? 4 : i + 1).top());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r("D1PatchCan", i).left() * 2 + r("D1PatchCan", i).width(), 260) << "centred on x 130";
}

TEST_F(RgbPlacement, GroupsCarryTheirControlsWhenMoved) {
    Window1& w = window();
    w.DeltaGroup->move(401, w.DeltaGroup->y());
    const QPoint deltaText10 = at("DeltaText", 10).topLeft();
    w.DeltaGroup->move(325, w.DeltaGroup->y());
    EXPECT_EQ(at("DeltaElistBox2").left(), 335);
    EXPECT_EQ(at("DeltaBox", 0).left(), 357);
    EXPECT_EQ(at("DeltaBox", 4).left(), 420);
    EXPECT_EQ(at("DeltaText", 10).topLeft(), deltaText10 - QPoint(76, 0));
    const QRect label = at("MouseINtext");
    w.MouseGroup->move(w.MouseGroup->x() - 10, w.MouseGroup->y() + 5);
    EXPECT_EQ(at("MouseINtext"), label.translated(-10, 5));
}

}  // namespace
