// The controls' Open handlers: each control places itself once more on the
// layout grid of the global module (slidPosX, slidDX, slidPosY, dispPosX,
// dispDX, dispPosY, dispDY, sep, SM_CYshift) and takes its working colours
// and read-only state; the right side uses the left rule plus sep. Also the
// focus behaviour of the space pages' boxes.
#include <QFont>
#include <cmath>

#include "app/pictures.h"
#include "app/widgets/layout_fonts.h"
#include "colour/validate.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/text_colour.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

int asInt(GV::Integer v) { return int(v); }

// The grey read-only look of display boxes.
void displayBoxLook(TextField& t) {
    t.setBackgroundColor(QColor(0xDA, 0xDA, 0xDA));
    t.setTextColor(Qt::black);
    t.setReadOnly(true);
}

// Centre of the letter row, in floating point: the backing rectangle, the
// space menu, the illuminant label and the side tab centre on it.
double letterRowCentre(int side) {
    return double(GV::slidPosX + side * GV::sep) + (3.0 * double(GV::slidDX) + 22.0) / 2.0;
}

// "Illuminant: " and the short name of the space's white.
void illumBoxText(QLabel& c, GV::Integer space) {
    GV::illuminantID = GV::spaceIlluminant[std::size_t(space)];
    c.setText(QStringLiteral("Illuminant: ") + QString::fromStdString(GV::illuminantIDStr[std::size_t(GV::illuminantID)][0]));
    LayoutFonts::fitCaption(c);
}

}  // namespace

// ---- The grid of the value rows ----

// A value row's menu: 68 points left of the row's first box; row 1 the XYZ
// row, row 2 the L*a*b* row.
void Window1::placeRowMenu(QWidget& c, int side, int row) {
    setWindowLeft(&c, asInt(GV::dispPosX + side * GV::sep - 68));
    setWindowTop(&c, asInt(GV::dispPosY + row * GV::dispDY));
}

// A value box: column 0-2 of row 0 (R'G'B'), 1 (XYZ) or 2 (L*a*b*).
void Window1::placeBox(QWidget& c, int side, int column, int row) {
    setWindowLeft(&c, asInt(GV::dispPosX + side * GV::sep + column * GV::dispDX));
    setWindowTop(&c, asInt(GV::dispPosY + row * GV::dispDY));
}

// A check box under the L*a*b* row, `below` points under the row's top.
void Window1::placeCheck(QWidget& c, int side, int below) {
    setWindowLeft(&c, asInt(GV::dispPosX + side * GV::sep - 40));
    setWindowTop(&c, asInt(GV::dispPosY + 2 * GV::dispDY + below));
}

// ---- Top bar, page panels ----

void Window1::SpaceTab1_Open(BevelButton& c) {
    setWindowLeft(&c, int(std::trunc(letterRowCentre(0) - 44.0)));
    setWindowTop(&c, asInt(12 - 3 * GV::SM_CYshift));
    spaceTabOpened(0, c);
}

void Window1::SpaceTab2_Open(BevelButton& c) {
    setWindowLeft(&c, int(std::trunc(letterRowCentre(1) - 44.0)));
    setWindowTop(&c, asInt(12 - 3 * GV::SM_CYshift));
    spaceTabOpened(1, c);
}

// ---- RGB-space pages ----

void Window1::YscrollSp1_Open(ScrollBar& c) {
    setWindowLeft(&c, asInt(GV::slidPosX - 3));
    setWindowTop(&c, asInt(GV::slidPosY));
}

void Window1::YscrollSp2_Open(ScrollBar& c) {
    setWindowLeft(&c, asInt(GV::slidPosX + GV::sep - 3));
    setWindowTop(&c, asInt(GV::slidPosY));
}

void Window1::RGBscrollSp1_Open(ScrollBar& c) {
    const int i = ControlIndex::of(&c);
    setWindowLeft(&c, asInt((i + 1) * GV::slidDX + GV::slidPosX - 3));
    setWindowTop(&c, asInt(GV::slidPosY));
}

void Window1::RGBscrollSp2_Open(ScrollBar& c) {
    const int i = ControlIndex::of(&c);
    setWindowLeft(&c, asInt((i + 1) * GV::slidDX + GV::slidPosX + GV::sep - 3));
    setWindowTop(&c, asInt(GV::slidPosY));
}

namespace {
const QRgb kLetterColours[4] = {0x515151, 0xFF0000, 0x00BF00, 0x0000FF};
const QRgb kChannelBackgrounds[3] = {0xF75F64, 0x57CC41, 0x8887FF};
}  // namespace

void Window1::RGBlabelsSp1_Open(QLabel& c) {
    const int i = ControlIndex::of(&c);
    setWindowLeft(&c, asInt(i * GV::slidDX + GV::slidPosX));
    setWindowTop(&c, asInt(GV::slidPosY - 25));
    RgbTextColour::set(c, kLetterColours[i]);
    if (i == 1) RGBlabelsTopNominal = GV::slidPosY - 25;
}

void Window1::RGBlabelsSp2_Open(QLabel& c) {
    const int i = ControlIndex::of(&c);
    setWindowLeft(&c, asInt(i * GV::slidDX + GV::slidPosX + GV::sep));
    setWindowTop(&c, asInt(GV::slidPosY - 25));
    RgbTextColour::set(c, kLetterColours[i]);
}

void Window1::SpClipDisplay_Open(Mark& c) {
    const int i = ControlIndex::of(&c);
    const GV::Integer left = i < 3 ? (i + 1) * GV::slidDX + GV::slidPosX : (i - 2) * GV::slidDX + GV::slidPosX + GV::sep;
    setWindowLeft(&c, asInt(left));
    setWindowTop(&c, asInt(GV::dispPosY - 20));
    c.setLit(true);
}

namespace {

// The backing rectangle centred, at its size, on the letter row's centre
// and 72 points above the sliders; the half points are cut.
QPoint listBackPlace(const QWidget& c, int side) {
    const double x = letterRowCentre(side);
    const double y = double(GV::slidPosY) - 72.0 + 2.0 * double(GV::SM_CYshift);
    return {int(std::trunc(x - c.width() / 2.0)), int(std::trunc(y - c.height() / 2.0))};
}

}  // namespace

void Window1::Sp1ListBack_Open(RectangleBox& c) {
    c.setFillColor(QColor(0x4D, 0x4D, 0x4D));
    const QPoint p = listBackPlace(c, 0);
    setWindowLeft(&c, p.x());
    setWindowTop(&c, p.y());
}

void Window1::Sp2ListBack_Open(RectangleBox& c) {
    c.setFillColor(QColor(0x4D, 0x4D, 0x4D));
    const QPoint p = listBackPlace(c, 1);
    setWindowLeft(&c, p.x());
    setWindowTop(&c, p.y());
}

void Window1::Sp1SpaceList_Open(PopupMenu& c) {
    setWindowLeft(&c, int(std::trunc(letterRowCentre(0) - 70.0)));
    setWindowTop(&c, asInt(GV::slidPosY + 2 * GV::SM_CYshift - 95));
    fillSpaceList(0);
}

void Window1::Sp2SpaceList_Open(PopupMenu& c) {
    setWindowLeft(&c, int(std::trunc(letterRowCentre(1) - 70.0)));
    setWindowTop(&c, asInt(GV::slidPosY + 2 * GV::SM_CYshift - 95));
    fillSpaceList(1);
}

void Window1::Sp1IllumBox_Open(QLabel& c) {
    setWindowLeft(&c, int(std::trunc(letterRowCentre(0) - 70.0)));
    setWindowTop(&c, asInt(GV::slidPosY + 2 * GV::SM_CYshift - 65));
    RgbTextColour::set(c, 0x67FF47);
    illumBoxText(c, GV::space1ID);
}

void Window1::Sp2IllumBox_Open(QLabel& c) {
    setWindowLeft(&c, int(std::trunc(letterRowCentre(1) - 70.0)));
    setWindowTop(&c, asInt(GV::slidPosY + 2 * GV::SM_CYshift - 65));
    RgbTextColour::set(c, 0xFA9100);
    illumBoxText(c, GV::space2ID);
}

void Window1::RGBtitleSp1_Open(QLabel& c) {
    setWindowLeft(&c, asInt(GV::dispPosX - 50));
    setWindowTop(&c, asInt(GV::dispPosY + 5));
}

void Window1::RGBtitleSp2_Open(QLabel& c) {
    setWindowLeft(&c, asInt(GV::dispPosX + GV::sep - 50));
    setWindowTop(&c, asInt(GV::dispPosY + 5));
}

void Window1::RGBboxSp1_Open(TextField& c) {
    const int i = ControlIndex::of(&c);
    setWindowLeft(&c, asInt(i * GV::dispDX + GV::dispPosX + 4));
    setWindowTop(&c, asInt(GV::dispPosY));
    c.setTextColor(Qt::black);
    c.setBackgroundColor(QColor::fromRgb(kChannelBackgrounds[i]));
    c.setBold(true);
}

void Window1::RGBboxSp2_Open(TextField& c) {
    const int i = ControlIndex::of(&c);
    setWindowLeft(&c, asInt(i * GV::dispDX + GV::dispPosX + GV::sep + 4));
    setWindowTop(&c, asInt(GV::dispPosY));
    c.setTextColor(Qt::black);
    c.setBackgroundColor(QColor::fromRgb(kChannelBackgrounds[i]));
    c.setBold(true);
}

void Window1::XYZsp1box_Open(TextField& c) {
    c.resize(50, c.height());
    placeBox(c, 0, ControlIndex::of(&c), 1);
    displayBoxLook(c);
}

void Window1::XYZsp2box_Open(TextField& c) {
    c.resize(50, c.height());
    placeBox(c, 1, ControlIndex::of(&c), 1);
    displayBoxLook(c);
}

void Window1::LabBox_Open(TextField& c) {
    const int i = ControlIndex::of(&c);
    c.resize(50, c.height());
    placeBox(c, i < 3 ? 0 : 1, i % 3, 2);
    displayBoxLook(c);
}

void Window1::Sp1XYZlist_Open(PopupMenu& c) {
    placeRowMenu(c, 0, 1);
    fillXYZlist(0);
}

void Window1::Sp2XYZlist_Open(PopupMenu& c) {
    placeRowMenu(c, 1, 1);
    fillXYZlist(1);
}

void Window1::Sp1LabList_Open(PopupMenu& c) {
    placeRowMenu(c, 0, 2);
    fillLabList(0);
}

void Window1::Sp2LabList_Open(PopupMenu& c) {
    placeRowMenu(c, 1, 2);
    fillLabList(1);
}

void Window1::Sp1D50_Open(CheckBox& c) {
    placeCheck(c, 0, 28);
}

void Window1::Sp2D50_Open(CheckBox& c) {
    placeCheck(c, 1, 28);
}

void Window1::Sp1LabIn_Open(CheckBox& c) {
    placeCheck(c, 0, 48);
}

void Window1::Sp2LabIn_Open(CheckBox& c) {
    placeCheck(c, 1, 48);
}

// ---- GO buttons and their connectors ----

void Window1::GoButtonSp1_Open(BevelButton& c) {
    setWindowLeft(&c, asInt(2 * GV::dispDX + GV::dispPosX + 1));
    setWindowTop(&c, asInt(2 * GV::dispDY + GV::dispPosY + 31));
    c.setBold(false);
    GoButtonState(1, false);
}

void Window1::GoButtonSp2_Open(BevelButton& c) {
    setWindowLeft(&c, asInt(2 * GV::dispDX + GV::dispPosX + 1 + GV::sep));
    setWindowTop(&c, asInt(2 * GV::dispDY + GV::dispPosY + 31));
    c.setBold(false);
    GoButtonState(2, false);
}

namespace {

// The connector's end points: member 0 the horizontal arm, 1 the vertical.
bool goLineEnds(int member, GV::Integer shift, int ends[4]) {
    const GV::Integer x0 = GV::dispPosX + 92 + shift;
    const GV::Integer xc = 2 * GV::dispDX + GV::dispPosX + 22 + shift;
    const GV::Integer yb = 2 * GV::dispDY + GV::dispPosY + 60;
    const GV::Integer yt = 2 * GV::dispDY + GV::dispPosY + 53;
    if (member == 0) {
        ends[0] = int(x0), ends[1] = int(yb), ends[2] = int(xc), ends[3] = int(yb);
    } else if (member == 1) {
        ends[0] = int(xc), ends[1] = int(yt), ends[2] = int(xc), ends[3] = int(yb);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void Window1::Sp1GoLine_Open(LineControl& c) {
    int e[4];
    if (goLineEnds(ControlIndex::of(&c), 0, e)) setWindowLine(&c, e[0], e[1], e[2], e[3]);
}

void Window1::Sp2GoLine_Open(LineControl& c) {
    int e[4];
    if (goLineEnds(ControlIndex::of(&c), GV::sep, e)) setWindowLine(&c, e[0], e[1], e[2], e[3]);
}

// An idle GO button has no caption, the grey face and is disabled; an armed
// one reads "GO !" on red. Side 1 is the left button, any other the right.
void Window1::GoButtonState(int side, bool armed) {
    BevelButton* b = side == 1 ? GoButtonSp1 : GoButtonSp2;
    GV::GObutton[side == 1 ? 0 : 1] = armed ? 1 : 0;
    b->setEnabled(armed);
    b->setCaption(armed ? QStringLiteral("GO !") : QString());
    if (const Pictures::Picture face = armed ? Pictures::red_45x21() : Pictures::gray_45x21()) b->setIcon(*face);
}

// ---- Deck pages: both sides, told apart by the shift ----

namespace {
GV::Integer shiftY(int designTop) { return designTop - 7 * GV::SM_CYshift; }
}  // namespace

void Window1::D1illumLabel_Open(QLabel& c) { setWindowTop(&c, asInt(82 - 6 * GV::SM_CYshift)); }
void Window1::D2illumLabel_Open(QLabel& c) { setWindowTop(&c, asInt(82 - 6 * GV::SM_CYshift)); }
void Window1::D1chipLabel_Open(QLabel& c) { setWindowTop(&c, asInt(shiftY(403))); }
void Window1::D2chipLabel_Open(QLabel& c) { setWindowTop(&c, asInt(shiftY(403))); }

void Window1::D1chipName_Open(TextField& c) {
    setWindowTop(&c, asInt(shiftY(400)));
    c.setTextColor(QColor(0x67, 0xFF, 0x47));
    c.setBackgroundColor(QColor(0x4D, 0x4D, 0x4D));
}

void Window1::D2chipName_Open(TextField& c) {
    setWindowTop(&c, asInt(shiftY(400)));
    c.setTextColor(QColor(0xFA, 0x91, 0x00));
    c.setBackgroundColor(QColor(0x4D, 0x4D, 0x4D));
}

void Window1::D1XYZlist_Open(PopupMenu& c) {
    placeRowMenu(c, 0, 1);
    fillDeckRowMenus(0, 1, c);
}

void Window1::D2XYZlist_Open(PopupMenu& c) {
    placeRowMenu(c, 1, 1);
    fillDeckRowMenus(1, 1, c);
}

void Window1::D1LabList_Open(PopupMenu& c) {
    placeRowMenu(c, 0, 2);
    fillDeckRowMenus(0, 2, c);
}

void Window1::D2LabList_Open(PopupMenu& c) {
    placeRowMenu(c, 1, 2);
    fillDeckRowMenus(1, 2, c);
}

void Window1::D1XYZbox_Open(TextField& c) {
    placeBox(c, 0, ControlIndex::of(&c) % 3, 1);
    displayBoxLook(c);
}

void Window1::D2XYZbox_Open(TextField& c) {
    placeBox(c, 1, ControlIndex::of(&c) % 3, 1);
    displayBoxLook(c);
}

void Window1::D1LabBox_Open(TextField& c) {
    placeBox(c, 0, ControlIndex::of(&c) % 3, 2);
    displayBoxLook(c);
}

void Window1::D2LabBox_Open(TextField& c) {
    placeBox(c, 1, ControlIndex::of(&c) % 3, 2);
    displayBoxLook(c);
}

void Window1::D1D50_Open(CheckBox& c) {
    placeCheck(c, 0, 28);
    c.setValue(GV::D50modeDeck[0] != 0);
}

void Window1::D2D50_Open(CheckBox& c) {
    placeCheck(c, 1, 28);
    c.setValue(GV::D50modeDeck[1] != 0);
}

void Window1::D1deckStrip_Open(Canvas& c) { setWindowTop(&c, asInt(shiftY(103))); }
void Window1::D2deckStrip_Open(Canvas& c) { setWindowTop(&c, asInt(shiftY(103))); }

// Members 0 and 2 go above the strip, 1 and 3 below it.
void Window1::D1deckArrows_Open(UpDownArrows& c) {
    setWindowTop(&c, asInt(shiftY(ControlIndex::of(&c) % 2 == 0 ? 79 : 366)));
}
void Window1::D2deckArrows_Open(UpDownArrows& c) {
    setWindowTop(&c, asInt(shiftY(ControlIndex::of(&c) % 2 == 0 ? 79 : 366)));
}

void Window1::D1deckView_Open(RadioButton& c) {
    setWindowTop(&c, asInt(shiftY(370)));
    c.setToolTip(QStringLiteral("Selects the mode in which you want to navigate in the deck"));
    // A panel already opened on the list keeps its list buttons.
    if (SpacePanel1->Value() != 2) D1deckView[0]->setValue(true);
}

void Window1::D2deckView_Open(RadioButton& c) {
    setWindowTop(&c, asInt(shiftY(370)));
    c.setToolTip(QStringLiteral("Selects the mode in which you want to navigate in the deck"));
    // A panel already opened on the list keeps its list buttons.
    if (SpacePanel2->Value() != 2) D2deckView[0]->setValue(true);
}

void Window1::D1PadText_Open(QLabel& c) { setWindowTop(&c, asInt(shiftY(ControlIndex::of(&c) <= 3 ? 117 : 342))); }
void Window1::D2PadText_Open(QLabel& c) { setWindowTop(&c, asInt(shiftY(ControlIndex::of(&c) <= 3 ? 117 : 342))); }

namespace {
const int kPadTops[7] = {197, 136, 136, 136, 239, 281, 239};
const int kPatchTops[7] = {220, 118, 152, 186, 259, 293, 327};
}  // namespace

void Window1::D1PadCan_Open(Canvas& c) { setWindowTop(&c, asInt(shiftY(kPadTops[ControlIndex::of(&c)]))); }
void Window1::D2PadCan_Open(Canvas& c) { setWindowTop(&c, asInt(shiftY(kPadTops[ControlIndex::of(&c)]))); }
void Window1::D1PatchCan_Open(Canvas& c) { setWindowTop(&c, asInt(shiftY(kPatchTops[ControlIndex::of(&c)]))); }
void Window1::D2PatchCan_Open(Canvas& c) { setWindowTop(&c, asInt(shiftY(kPatchTops[ControlIndex::of(&c)]))); }

// ---- Measurement groups, mouse-input and difference groups, swatch ----

void Window1::i1_LumCCT_Open(QLabel& c) {
    const int i = ControlIndex::of(&c);
    setWindowLeft(&c, asInt(GV::dispPosX + i * GV::sep - 68));
    setWindowTop(&c, asInt(GV::dispPosY - 33));
}

void Window1::MouseGroup_Open(RectangleBox& c) {
    c.setFillColor(QColor(0xC0, 0xC0, 0xC0));
    setWindowTop(&c, asInt(400 - 4 * GV::SM_CYshift));
}

void Window1::Sp1RadioButton_Open(RadioButton& c) {
    c.setToolTip(QStringLiteral("If enabled, clicking in the chromaticity diagram will assign a color to Space #1"));
}

void Window1::Sp2RadioButton_Open(RadioButton& c) {
    c.setToolTip(QStringLiteral("If enabled, clicking in the chromaticity diagram will assign a color to Space #2"));
}

void Window1::MouseINtext_Open(QLabel& c) {
    c.setToolTip(QStringLiteral("Select to which side (Left or Right), a mouse click will assign a color"));
}

void Window1::DeltaBox_Open(TextField& c) {
    c.setBackgroundColor(QColor(0xC0, 0xC0, 0xC0));
    c.setTextColor(Qt::black);
    c.setReadOnly(true);
}

void Window1::DeltaText_Open(QLabel& c) {
    if (ControlIndex::of(&c) > 4) return;
    QFont small = LayoutFonts::smallSystem();
    small.setBold(c.font().bold());
    c.setFont(small);
    c.setText(QString(QChar(0x0394)));
}

void Window1::w3_Open(Canvas& c) { setWindowTop(&c, asInt(400 - 4 * GV::SM_CYshift)); }

void Window1::Canvas1_Open(Canvas& c) {
    if (GV::hideCanvasMode == 1) c.hide();
}

void Window1::Canvas2_Open(Canvas& c) {
    if (GV::hideCanvasMode == 1) c.hide();
}

// ---- Focus behaviour of the space pages' boxes ----
// A box selects its text when the person enters it and drops the selection
// when the person leaves it; the focus that goes to a menu, a popup or
// another window and comes back keeps the person's caret and selection, on
// which the Edit menu's commands act.

void Window1::RGBboxSp1_GotFocus(TextField& c) {
    if (c.personEntered()) c.selectAll();
}
void Window1::RGBboxSp2_GotFocus(TextField& c) {
    if (c.personEntered()) c.selectAll();
}
void Window1::LabBox_GotFocus(TextField& c) {
    if (c.personEntered()) c.selectAll();
}

void Window1::RGBboxSp1_LostFocus(TextField& c) {
    if (!c.personLeft()) return;
    c.setAlignment(Qt::AlignCenter);
    c.setSelLength(0);
}

void Window1::RGBboxSp2_LostFocus(TextField& c) {
    if (!c.personLeft()) return;
    c.setAlignment(Qt::AlignCenter);
    c.setSelLength(0);
}

void Window1::LabBox_LostFocus(TextField& c) {
    if (!c.personLeft()) return;
    c.setSelLength(0);
}
void Window1::XYZsp1box_LostFocus(TextField& c) {
    if (c.personLeft()) c.setSelLength(0);
}
void Window1::XYZsp2box_LostFocus(TextField& c) {
    if (c.personLeft()) c.setSelLength(0);
}
