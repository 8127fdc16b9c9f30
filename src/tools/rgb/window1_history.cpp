// Window1 in its history: beside the kit controls' values, each step keeps
// the colour state the handlers computed from them and what the window shows
// outside them; an undo or redo writes that state back, computes the display
// values afresh for the screen the window is on, redraws the patches, the
// diagram and the deck canvases, and gives each side the looks of its mode
// and entry, without the handlers that rewrite boxes.
#include "app/widgets/window_history.h"

#include "state/GlobalVariables.h"
#include "tools/rgb/deck_side.h"
#include "tools/rgb/window1.h"
#include "tools/rgb/window_state.h"

namespace GV = GlobalVariables;
using RgbWindowState::State;

void Window1::keepHistory() {
    keptState_ = std::make_unique<State>();
    WindowHistory::of(this).setWindowState([this] { return captureWindowState(); },
                                           [this](const QVariant& kept) { restoreWindowState(kept); });
}

bool Window1::click(Canvas& c, const std::function<bool()>& handle) {
    bool consumed = true;
    WindowHistory::of(this).step(&c, [&] { consumed = handle(); });
    return consumed;
}

// The inputs whose enabling follows the side's mode, entry and measurement mode.
std::vector<QWidget*> Window1::enabledByHandlers() const {
    std::vector<QWidget*> w{Sp1RadioButton, Sp2RadioButton, Sp1LabIn, Sp2LabIn};
    for (int i = 0; i < 4; ++i) w.insert(w.end(), {D1deckView[i], D2deckView[i]});
    for (int i = 0; i < 3; ++i) w.insert(w.end(), {MeasCondButtonSp1[i], MeasCondButtonSp2[i]});
    return w;
}

QVariant Window1::captureWindowState() {
    State state = RgbWindowState::live(*keptState_);
    for (int i = 0; i < 6; ++i)
        state.clipMarks[std::size_t(i)] = SpClipDisplay[i]->lit();
    for (int s = 0; s < 2; ++s) state.readingLabels[std::size_t(s)] = i1_LumCCT[s]->text();
    for (QWidget* w : enabledByHandlers()) state.enabled.push_back(w->isEnabled());
    return RgbWindowState::parts(state);
}

Window1::SideLook Window1::sideLook(int s) const {
    using namespace GlobalVariables;
    if ((s == 0 ? space1mode : space2mode) != 0) return SideLook::Deck;
    if (GUImode == (s == 0 ? 2 : 1)) return SideLook::Destination;
    return InputMode[std::size_t(s)] != 0 ? SideLook::LabEntry : SideLook::RgbEntry;
}

// The space page of a side as its mode and entry leave it (a deck side's
// space page stays as it is, hidden behind the deck).
void Window1::applySideLook(int s, SideLook look) {
    switch (look) {
        case SideLook::RgbEntry:
            enableRGB(s);
            labBoxesLook(s, false);
            break;
        case SideLook::LabEntry:
            disableRGB(s, kLabEntryBoxes);
            labBoxesLook(s, true);
            break;
        case SideLook::Destination:
            disableRGB(s, kDestinationBoxes);
            labBoxesLook(s, false);
            break;
        case SideLook::Deck: break;
    }
}

void Window1::restoreWindowState(const QVariant& kept) {
    using namespace GlobalVariables;
    State state;
    if (!RgbWindowState::fromParts(kept, state)) return;
    const State now = RgbWindowState::live(*keptState_);
    const std::array<SideLook, 2> looksBefore{sideLook(0), sideLook(1)};
    RgbWindowState::put(state);
    displayValues();

    if (state.GUImode != now.GUImode) setModeLook(GUImode);
    const auto measureMode = [](const State& st, int s) { return s == 0 ? st.PrefMeasModeSp1 : st.PrefMeasModeSp2; };
    for (int s = 0; s < 2; ++s) {
        const SpaceSide sd = side(s);
        const DeckSide d = deckSide(s);
        const SideLook look = sideLook(s);
        if (look != looksBefore[std::size_t(s)]) applySideLook(s, look);
        if (state.InputMode[std::size_t(s)] != now.InputMode[std::size_t(s)])
            measurementGroupLook(s, InputMode[std::size_t(s)] != 0);
        if (InputMode[std::size_t(s)] != 0 &&
            (state.InputMode[std::size_t(s)] != now.InputMode[std::size_t(s)] || measureMode(state, s) != measureMode(now, s)))
            measureModeLook(s);
        if (sd.spaceMode != (s == 0 ? now.space1mode : now.space2mode)) {
            d.panel->setValue(int(sd.spaceMode));  // its page change handler waits for the restore's end
            d.tab->setCaption(d.tab->List(sd.spaceMode != 0 ? 1 : 0));
            updateFlags(inputSideNext_ == 0 ? 1 : 0, true);
        }
        if (sd.spaceID != (s == 0 ? now.space1ID : now.space2ID)) showSpaceWhite(s);
        GoButtonState(sd.goButton(), GObutton[std::size_t(s)] == 1);
        i1_LumCCT[s]->setText(state.readingLabels[std::size_t(s)]);
        if (!(state.decks == now.decks)) d.pict = QImage();  // the strip's ramp of other chips
        for (const auto& [k, c] : d.strip) c->update();
        for (const auto& [k, c] : d.padCan) c->update();
        for (const auto& [k, c] : d.patchCan) c->update();
    }
    for (int i = 0; i < 6; ++i) SpClipDisplay[i]->setLit(state.clipMarks[std::size_t(i)]);
    const std::vector<QWidget*> inputs = enabledByHandlers();
    for (std::size_t i = 0; i < inputs.size() && i < state.enabled.size(); ++i) inputs[i]->setEnabled(state.enabled[i]);
    if (state.PrefRGBvsRGB_DeltaEmode != now.PrefRGBvsRGB_DeltaEmode) showFormula(PrefRGBvsRGB_DeltaEmode);
    displayCanvas(true);
    DisplayInvalidate();
    w2->update();
}
