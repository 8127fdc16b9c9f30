// Window1: the side tabs ("Space #1" / "Deck #1", "Space #2" / "Deck #2")
// that turn a side between its RGB space and a colour deck, and the side
// page panels (page 0 RGB space, 1 deck as L*C*h pad, 2 deck as list) with
// the mouse-input pair and the deck view buttons that depend on the page.
#include "app/widgets/window_history.h"
#include "tools/rgb/deck_side.h"

namespace GV = GlobalVariables;

// The tab's two rows; the caption and menu value say what the side shows.
void Window1::spaceTabOpened(int s, BevelButton& c) {
    c.AddRow(s == 0 ? QStringLiteral("Space #1") : QStringLiteral("Space #2"));
    c.AddRow(s == 0 ? QStringLiteral("Deck #1") : QStringLiteral("Deck #2"));
    c.setToolTip(QStringLiteral("Click, and hold, then select either the RGB Space or the Deck mode"));
    const int row = side(s).spaceMode != 0 ? 1 : 0;
    c.setCaption(c.List(row));
    c.setMenuValue(row);
}

void Window1::spaceTabChosen(int s, BevelButton& c) {
    using namespace GlobalVariables;
    const SpaceSide sd = side(s);
    DeckSide d = deckSide(s);
    const int v = c.MenuValue();
    if (v == sd.spaceMode || v < 0) return;
    c.setCaption(c.List(v));
    const bool destination = d.destination();
    const auto recalcOwn = [this, s] { s == 0 ? recalcLeft() : recalcRight(); };
    const auto recalcOther = [this, s] { s == 0 ? recalcRight() : recalcLeft(); };
    if (v == 0) {
        sd.spaceMode = 0;
        d.panel->setValue(0);
        if (!destination) {
            recalcOwn();
        } else {
            s == 0 ? resetD1Compare() : resetD2Compare();
            d.panel->repaint();
            if (InputMode[std::size_t(s)] == 1) {
                InputMode[std::size_t(s)] = 0;
                disableLab(3 * s);
            }
            disableRGB(s, kDestinationBoxes);
            sd.labIn->setEnabled(false);
            sd.labIn->setValue(false);
            sd.radio->setValue(false);
            sd.radio->setEnabled(false);
            recalcOther();
        }
    } else {
        // A deck that could not be loaded leaves the side on its RGB space.
        const auto loaded = [&] {
            if (destination ? (s == 0 ? D1ConvertLoaded : D2ConvertLoaded) : (s == 0 ? D1CompareLoaded : D2CompareLoaded))
                return true;
            c.setCaption(c.List(0));
            c.setMenuValue(0);
            return false;
        };
        if (!destination) {
            if (InputMode[std::size_t(s)] == 1) dropPendingLab(s);
            s == 0 ? loadD1Compare() : loadD2Compare();
            if (!loaded()) return;
            sd.spaceMode = d.view[0]->Value() ? 1 : 2;
            d.panel->setValue(int(sd.spaceMode));
            recalcOwn();
        } else {
            s == 0 ? loadD1Convert() : loadD2Convert();
            if (!loaded()) return;
            sd.spaceMode = 1;
            d.panel->setValue(1);
            enableRGB(s);
            sd.labIn->setEnabled(true);
            recalcOther();
        }
    }
    updateFlags(inputSideNext_ == 0 ? 1 : 0, true);
}

void Window1::SpaceTab1_Action(BevelButton& c) { spaceTabChosen(0, c); }
void Window1::SpaceTab2_Action(BevelButton& c) { spaceTabChosen(1, c); }

// ---- Page panels ----

void Window1::panelOpened(int s) {
    const SpaceSide sd = side(s);
    DeckSide d = deckSide(s);
    for (int i = 0; i < 4; ++i) d.view[i]->setEnabled(false);
    const GV::Integer entryConvert = s == 0 ? 1 : 2;
    if (sd.spaceMode == 0) {
        d.panel->setValue(0);
    } else if (GV::GUImode == 0 || GV::GUImode == entryConvert) {
        const int first = sd.spaceMode == 1 ? 0 : 1;
        d.view[first]->setValue(true);
        d.view[first + 2]->setValue(true);
        d.panel->setValue(sd.spaceMode == 1 ? 1 : 2);
    } else {
        sd.spaceMode = 1;
        d.panel->setValue(1);
        d.view[0]->setValue(true);
        d.view[2]->setValue(true);
    }
    for (int i = 0; i < 4; ++i) d.view[i]->setEnabled(true);
}

// After every page change: the mouse-input pair and the view buttons follow
// what the side now shows.
void Window1::panelChanged(int s) {
    using namespace GlobalVariables;
    if (WindowHistory::of(this).restoring()) return;  // the restore puts the inputs back itself
    const SpaceSide own = side(s), other = side(1 - s);
    DeckSide d = deckSide(s);
    if (d.panel->Value() == 0) {
        if (InputMode[std::size_t(s)] != 0) return;
        own.radio->setEnabled(true);
        if (!other.radio->isEnabled()) own.radio->setValue(true);
        return;
    }
    own.radio->setValue(false);
    own.radio->setEnabled(false);
    if (InputMode[std::size_t(1 - s)] == 0 && GUImode != other.destinationMode() && other.spaceMode == 0)
        other.radio->setValue(true);
    if (!d.destination() && (GUImode == 0 || GUImode == other.destinationMode())) {
        d.view[1]->setEnabled(true);
        d.view[3]->setEnabled(true);
        return;
    }
    for (int i = 0; i < 4; ++i) d.view[i]->setEnabled(false);
    d.view[0]->setValue(true);
    d.view[2]->setValue(true);
    d.view[0]->setEnabled(true);
    d.view[2]->setEnabled(true);
}

void Window1::SpacePanel1_Open(PagePanel&) { panelOpened(0); }
void Window1::SpacePanel2_Open(PagePanel&) { panelOpened(1); }
void Window1::SpacePanel1_Change(PagePanel&) { panelChanged(0); }
void Window1::SpacePanel2_Change(PagePanel&) { panelChanged(1); }
