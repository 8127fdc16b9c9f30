// Window1: the values of a deck side's current chip. The chip name, the two
// value rows in the notations of their pop-ups (with the D50 variant), the
// repaint of the strip and of the pad or list, and the rows' copy menus.
// Each deck page has its own pop-ups and D50 box: only the one on the shown
// page stores a choice, its twin on the hidden page is mirrored.
#include <QAction>
#include <QMenu>

#include "app/widgets/copy_menu.h"
#include "platform/number_format.h"
#include "tools/rgb/deck_copy.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/deck_side.h"
#include "tools/rgb/value_text.h"

namespace GV = GlobalVariables;

namespace {

QString qs(const std::string& t) { return QString::fromStdString(t); }

// The name of a chip, empty for a cell without one.
std::string chipName(const std::vector<std::string>& names, GV::Integer chip) {
    return chip >= 0 && std::size_t(chip) < names.size() ? names[std::size_t(chip)] : std::string();
}

}  // namespace

void Window1::displayDeck1() { displayDeck(0); }
void Window1::displayDeck2() { displayDeck(1); }
void Window1::displayXYZ_D1() { displayDeckXYZ(0); }
void Window1::displayXYZ_D2() { displayDeckXYZ(1); }
void Window1::displayLab_D1() { displayDeckLab(0); }
void Window1::displayLab_D2() { displayDeckLab(1); }

void Window1::displayDeck(int s) {
    DeckSide d = deckSide(s);
    const bool pad = d.mode == 1;
    displayDeckXYZ(s);
    displayDeckLab(s);
    d.strip[pad ? 0 : 1]->update();
    for (int k = 0; k < 7; ++k) (pad ? d.padCan : d.patchCan)[k]->update();
    std::string name;
    if (!pad) {
        name = chipName(d.compareN, d.patchIndex[0][0]);
    } else if (d.destination()) {
        const GV::Integer k = d.padIndex[0][0];
        name = chipName(d.convertN, k);
        if (!name.empty()) name += "- " + RgbDecks::deckNameFromChip(s, long(k));
    } else {
        name = chipName(d.compareN, d.padIndex[0][0]);
    }
    TextField* box = d.chipName[pad ? 0 : 1];
    box->setText(qs(name));
    box->setCursorPosition(0);  // a name wider than the box shows from its start
}

// The XYZ row: Munsell HVC, L*C*h (of the L*a*b* row's choice), xyY or XYZ.
void Window1::displayDeckXYZ(int s) {
    using namespace GlobalVariables;
    using RgbValueText::twoStep;
    DeckSide d = deckSide(s);
    const int o = d.mode == 1 ? 0 : 3;
    const Integer n = XYZmodeDeck[std::size_t(s)];
    const bool luv = LabModeDeck[std::size_t(s)] != 0, d50 = D50modeDeck[std::size_t(s)] != 0;
    const auto& lch = luv ? (d50 ? d.LCHuvD50 : d.LCHuv) : (d50 ? d.LCHabD50 : d.LCHab);
    std::array<std::string, 3> t;
    switch (n) {
        case 0: t = {d.HVC[0], d.HVC[1], "/ " + d.HVC[2]}; break;
        case 1: for (int i = 0; i < 3; ++i) t[std::size_t(i)] = RgbValueText::display(lch[std::size_t(i)]); break;
        case 2: t = {Text::formatMask(d.xyY[0], "#.000"), Text::formatMask(d.xyY[1], "#.000"), twoStep(d.xyY[2])}; break;
        case 3: t = {twoStep(d.XYZ[0]), twoStep(d.XYZ[1]), twoStep(d.XYZ[2])}; break;
        default: return;
    }
    for (int i = 0; i < 3; ++i) d.xyzBox[o + i]->setText(qs(t[std::size_t(i)]));
}

void Window1::displayDeckLab(int s) {
    using namespace GlobalVariables;
    DeckSide d = deckSide(s);
    const int o = d.mode == 1 ? 0 : 3;
    const bool luv = LabModeDeck[std::size_t(s)] != 0, d50 = D50modeDeck[std::size_t(s)] != 0;
    const auto& v = luv ? (d50 ? d.LuvD50 : d.Luv) : (d50 ? d.LabD50 : d.Lab);
    for (int i = 0; i < 3; ++i) d.labBox[o + i]->setText(qs(RgbValueText::display(v[std::size_t(i)])));
}

// ---- Pop-ups and D50 boxes ----

void Window1::fillDeckRowMenus(int s, int row, PopupMenu& c) {
    if (row == 1) {
        for (const char* r : {"HVC        Munsell", "L*C*h", "xyY", "XYZ"}) c.AddRow(r);
        c.setListIndex(int(GV::XYZmodeDeck[std::size_t(s)]));
    } else {
        for (const char* r : {"L*a*b*", "L*u*v*"}) c.AddRow(r);
        c.setListIndex(int(GV::LabModeDeck[std::size_t(s)]));
    }
}

void Window1::deckRowMenuChanged(int s, int row, PopupMenu& c) {
    DeckSide d = deckSide(s);
    const int i = ControlIndex::of(&c);
    const int p = d.panel->Value();
    ControlArray<PopupMenu>& twins = row == 1 ? d.xyzList : d.labList;
    if (((p == 1 && i == 0) || (p == 2 && i == 1)) && c.ListIndex() >= 0) {
        (row == 1 ? GV::XYZmodeDeck : GV::LabModeDeck)[std::size_t(s)] = c.ListIndex();
        twins[1 - i]->setListIndex(c.ListIndex());
    }
    if (row == 2) displayDeckLab(s);
    displayDeckXYZ(s);
}

void Window1::deckD50Changed(int s, CheckBox& c) {
    DeckSide d = deckSide(s);
    const int i = ControlIndex::of(&c);
    const int p = d.panel->Value();
    if ((p == 1 && i == 0) || (p == 2 && i == 1)) {
        GV::D50modeDeck[std::size_t(s)] = c.Value() ? 1 : 0;
        d.d50[1 - i]->setValue(c.Value());
    }
    displayDeckLab(s);
    displayDeckXYZ(s);
}

void Window1::D1XYZlist_Change(PopupMenu& c) { deckRowMenuChanged(0, 1, c); }
void Window1::D2XYZlist_Change(PopupMenu& c) { deckRowMenuChanged(1, 1, c); }
void Window1::D1LabList_Change(PopupMenu& c) { deckRowMenuChanged(0, 2, c); }
void Window1::D2LabList_Change(PopupMenu& c) { deckRowMenuChanged(1, 2, c); }
void Window1::D1D50_Action(CheckBox& c) { deckD50Changed(0, c); }
void Window1::D2D50_Action(CheckBox& c) { deckD50Changed(1, c); }

// ---- Copy menus ----

void Window1::deckCopyMenu(int s, bool labRow, QMenu& base) {
    DeckSide d = deckSide(s);
    const std::string text = (labRow ? d.labList : d.xyzList)[0]->Text().toStdString();
    const std::string caption = labRow ? RgbDeckCopy::labCaption(s, text) : RgbDeckCopy::xyzCaption(s, text);
    if (!caption.empty()) base.addAction(qs(caption));
}

void Window1::deckCopy(int s, QAction* item) {
    if (!item) return;
    const std::string t = RgbDeckCopy::text(s, item->text().toStdString());
    if (!t.empty()) CopyMenu::toClipboard(qs(t));
}

bool Window1::D1XYZbox_ConstructContextualMenu(TextField&, QMenu& base, int, int) {
    deckCopyMenu(0, false, base);
    return true;
}
bool Window1::D2XYZbox_ConstructContextualMenu(TextField&, QMenu& base, int, int) {
    deckCopyMenu(1, false, base);
    return true;
}
bool Window1::D1LabBox_ConstructContextualMenu(TextField&, QMenu& base, int, int) {
    deckCopyMenu(0, true, base);
    return true;
}
bool Window1::D2LabBox_ConstructContextualMenu(TextField&, QMenu& base, int, int) {
    deckCopyMenu(1, true, base);
    return true;
}
bool Window1::D1XYZbox_ContextualMenuAction(TextField&, QAction* item) {
    deckCopy(0, item);
    return false;
}
bool Window1::D2XYZbox_ContextualMenuAction(TextField&, QAction* item) {
    deckCopy(1, item);
    return false;
}
bool Window1::D1LabBox_ContextualMenuAction(TextField&, QAction* item) {
    deckCopy(0, item);
    return false;
}
bool Window1::D2LabBox_ContextualMenuAction(TextField&, QAction* item) {
    deckCopy(1, item);
    return false;
}
