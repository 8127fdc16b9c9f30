// The monitor grid canvases of the ISO 3664 window: painting from the store,
// cell selection by mouse, and the tone and view radios beside them.
#include "app/exception_text.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_grid_canvas.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;

void ISO3664::wireGrids() {
    ISO_can->Paint = [this](QPainter& g, const QRegion&) { ISO_can_Paint(g); };
    MonitorBU_Canvas->DoubleBuffer = true;
    ColorTone_Canvas->DoubleBuffer = true;
    MonitorBU_Canvas->Paint = [this](QPainter& g, const QRegion&) {
        const Integer tone = MonitorBU_ToneSel[0]->Value() ? 0 : MonitorBU_ToneSel[1]->Value() ? 1 : 2;
        ISOGrid::paint3x3(g, MonitorBU_Canvas->width(), MonitorBU_Canvas->height(), store, tone);
        paintKeysFrame(*MonitorBU_Canvas, g, MonitorBU_Canvas->rect());
    };
    ColorTone_Canvas->Paint = [this](QPainter& g, const QRegion&) {
        const Integer tone = ColorTone_ToneSel[0]->Value() ? 0 : ColorTone_ToneSel[1]->Value() ? 1 : 2;
        ISOGrid::paint5x5(g, ColorTone_Canvas->width(), ColorTone_Canvas->height(), store, tone,
                          ColorTone_TestSel[0]->Value());
        paintKeysFrame(*ColorTone_Canvas, g, ColorTone_Canvas->rect());
    };
    // A press answers true so that its release comes back as MouseUp.
    MonitorBU_Canvas->MouseDown = [](int, int) { return true; };
    ColorTone_Canvas->MouseDown = [](int, int) { return true; };
    // A position chosen on a grid is a step of the window's history, as one chosen by its button.
    MonitorBU_Canvas->MouseUp = [this](int x, int y) {
        WindowHistory::of(this).step(MonitorBU_Canvas, [&] {
            Errors::guarded(Errors::kHandlerHeadline, [this, x, y] { MonitorBU_Canvas_MouseUp(x, y); });
        });
    };
    ColorTone_Canvas->MouseUp = [this](int x, int y) {
        WindowHistory::of(this).step(ColorTone_Canvas, [&] {
            Errors::guarded(Errors::kHandlerHeadline, [this, x, y] { ColorTone_Canvas_MouseUp(x, y); });
        });
    };
    auto guardedRadio = [this](RadioButton* r, auto handler) {
        connect(r, &RadioButton::Action, this, [this, handler] { Errors::guarded(Errors::kHandlerHeadline, handler); });
    };
    for (RadioButton* r : MonitorBU_ToneSel) guardedRadio(r, [this] { MonitorBU_ToneSel_Action(); });
    for (RadioButton* r : ColorTone_ToneSel) guardedRadio(r, [this] { ColorTone_ToneSel_Action(); });
    for (int i = 0; i < 2; ++i) guardedRadio(ColorTone_TestSel[i], [this, i] { ColorTone_TestSel_Action(i); });
}

void ISO3664::MonitorBU_Canvas_MouseUp(int x, int y) {
    const auto p = ISOGrid::positionAt(x, y, MonitorBU_Canvas->width(), MonitorBU_Canvas->height(), 9);
    if (!p) return;  // released outside the canvas
    if (store.ISO_TFmode > 0 && *p != store.ISO_TFposition) {
        store.ISO_TFposition = *p;
        ISO_TakeAllUpdate(1);
        return;
    }
    store.ISO3x3_position = *p;
    showPosition();
}

void ISO3664::ColorTone_Canvas_MouseUp(int x, int y) {
    const auto p = ISOGrid::positionAt(x, y, ColorTone_Canvas->width(), ColorTone_Canvas->height(), 25);
    if (!p) return;
    if (store.ISO_TFmode > 0 && *p != store.ISO_TFposition) {
        store.ISO_TFposition = *p;
        ISO_TakeAllUpdate(1);
        return;
    }
    store.ISO5x5_position = *p;
    showPosition();
}

void ISO3664::MonitorBU_ToneSel_Action() { ISO_PassFail_Unif(store.ISO_test); }

void ISO3664::ColorTone_ToneSel_Action() { ISO_PassFail_Unif(store.ISO_test); }

void ISO3664::ColorTone_TestSel_Action(int index) {
    // The tonality view compares grey with white: dark grey has no view.
    if (index != 0 && ColorTone_ToneSel[2]->Value()) ColorTone_ToneSel[1]->setValue(true);
    showToneTestGoal(index == 0);
    ISO_PassFail_Unif(store.ISO_test);
}

void ISO3664::showToneTestGoal(bool colour) {
    ColorTone_specText->setText(colour ? QStringLiteral("Goal (Color): DE00 <= 4 relative to center")
                                       : QStringLiteral("Goal (Tone): Deviation from center G/W ratio < 10%"));
    ColorTone_ToneSel[2]->setEnabled(colour);
}
