// The "RGB vs RGB" tab: the display flags of the RGB vs RGB window and the
// two limits of its L*C*h pad search, kept at least one unit apart.
#include <QTimer>
#include <cmath>

#include "app/tool_table.h"
#include "app/tool_window.h"
#include "dialogs/options/options.h"
#include "dialogs/options/tool_refresh.h"
#include "dialogs/options/tool_services.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;
using OptionsLinks::Op;

namespace {

constexpr const char* kEM31 =
    "(EM-31) The 'sensitivity' value has to be SMALLER than the 'hue search extent' by at least 1 unit.";
constexpr const char* kEM32 =
    "(EM-32) The 'hue search extent' value has to be LARGER than the 'sensitivity' by at least 1 unit.";

// Runs f on the RGB vs RGB window when it exists (hidden or not).
void onRgbWindow(const std::function<void(ToolWindow&, OptionsLinks::ToolServices&)>& f) {
    OptionsLinks::ToolServices* s = OptionsLinks::services();
    if (!s) return;
    std::vector<ToolWindow*> rgb;
    for (ToolWindow* w : OptionsLinks::toolWindowsFrontToBack())
        if (w->toolRow() == ToolTable::RGB) rgb.push_back(w);
    OptionsLinks::forEachGuarded(rgb, [&](ToolWindow& w) { f(w, *s); });
}

// The guarded Open of a flag box: ticked for any value but 0.
void openFlag(CheckBox* box, GlobalVariables::Integer flag) {
    box->setEnabled(false);
    box->setValue(flag != 0);
    box->setEnabled(true);
}

}  // namespace

void Options::dimOption_Open() { openFlag(dimOption, GV::DIMmode); }
void Options::hideCanvasOption_Open() { openFlag(hideCanvasOption, GV::hideCanvasMode); }
void Options::ListBorderOption_Open() { openFlag(ListBorderOption, GV::ListBorderMode); }
void Options::LChBorderOption_Open() { openFlag(LChBorderOption, GV::LChBorderMode); }
void Options::printOption_Open() { printOption->setValue(GV::printMode != 0); }

void Options::dimOption_Action() {
    if (!dimOption->isEnabled()) return;
    GV::DIMmode = dimOption->Value() ? 1 : 0;
    GV::grColor = GV::DIMmode ? GV::grColorDim : GV::Color(0xFFFFFF);
    onRgbWindow([](ToolWindow& w, OptionsLinks::ToolServices& s) {
        if (GV::GUImode == 0) s.run(w, Op::modeFaces);
        s.run(w, Op::w2_Invalidate);
    });
}

void Options::hideCanvasOption_Action() {
    if (!hideCanvasOption->isEnabled()) return;
    GV::hideCanvasMode = hideCanvasOption->Value() ? 1 : 0;
    onRgbWindow([](ToolWindow& w, OptionsLinks::ToolServices& s) {
        s.run(w, Op::displayCanvas);
        s.run(w, Op::DisplayInvalidate);
    });
}

void Options::printOption_Action() {
    if (!printOption->isEnabled()) return;
    GV::printMode = printOption->Value() ? 1 : 0;  // read by the printing itself
}

void Options::ListBorderOption_Action() {
    if (!ListBorderOption->isEnabled()) return;
    GV::ListBorderMode = ListBorderOption->Value() ? 1 : 0;
    onRgbWindow([](ToolWindow& w, OptionsLinks::ToolServices& s) {
        if (GV::space1mode == 2) s.run(w, Op::displayDeck1);
        if (GV::space2mode == 2) s.run(w, Op::displayDeck2);
    });
}

void Options::LChBorderOption_Action() {
    if (!LChBorderOption->isEnabled()) return;
    GV::LChBorderMode = LChBorderOption->Value() ? 1 : 0;
    onRgbWindow([](ToolWindow& w, OptionsLinks::ToolServices& s) {
        if (GV::space1mode == 1) s.run(w, Op::displayDeck1);
        if (GV::space2mode == 1) s.run(w, Op::displayDeck2);
    });
}

void Options::LChPadScroll_ValueChanged(int index) {
    ScrollBar* bar = LChPadScroll[index];
    const int p = bar->Value();
    if (index == 0) {
        if (double(p) == 10 * GV::DeltaPad) return;
        GV::DeltaPad = p / 10.0;
        if (GV::DeltaPad > GV::DeltaExtent - 1) {
            // A message box would break the thumb's grab: it waits for the release.
            if (bar->isSliderDown()) {
                pendingCorrection_[0] = true;
                return;
            }
            Messages::show(kEM31);
            correctSensitivity();
        }
        pendingCorrection_[0] = false;
        DeltaPadBox->setText(ReferenceTables::masked(GV::DeltaPad, "#.0"));
    } else {
        if (double(p) == GV::DeltaExtent - 5) return;
        GV::DeltaExtent = p + 5;
        if (GV::DeltaPad + 1 > GV::DeltaExtent) {
            if (bar->isSliderDown()) {
                pendingCorrection_[1] = true;
                return;
            }
            Messages::show(kEM32);
            correctExtent();
        }
        pendingCorrection_[1] = false;
        DeltaExtentBox->setText(ReferenceTables::masked(GV::DeltaExtent, "#"));
    }
    UpdateOpenedTools("Window1");
}

void Options::correctSensitivity() {
    GV::DeltaPad = GV::DeltaExtent - 1;
    LChPadScroll[0]->setValue(int(10 * GV::DeltaPad));  // its own run stops at once
}

void Options::correctExtent() {
    GV::DeltaExtent = std::ceil(GV::DeltaPad) + 1;
    LChPadScroll[1]->setValue(int(GV::DeltaExtent - 5));
}

// After the thumb is let go, a limit crossed during the drag is told and
// corrected by a queued call, from the values in force then.
void Options::flushLimitMessages() {
    if (!pendingCorrection_[0] && !pendingCorrection_[1]) return;
    QTimer::singleShot(0, this, [this] {
        for (int i = 0; i < 2; ++i) {
            if (!pendingCorrection_[std::size_t(i)]) continue;
            pendingCorrection_[std::size_t(i)] = false;
            const bool still = i == 0 ? GV::DeltaPad > GV::DeltaExtent - 1 : GV::DeltaPad + 1 > GV::DeltaExtent;
            if (!still) continue;
            Messages::show(i == 0 ? kEM31 : kEM32);
            if (i == 0) {
                correctSensitivity();
                DeltaPadBox->setText(ReferenceTables::masked(GV::DeltaPad, "#.0"));
            } else {
                correctExtent();
                DeltaExtentBox->setText(ReferenceTables::masked(GV::DeltaExtent, "#"));
            }
            UpdateOpenedTools("Window1");
        }
    });
}

bool Options::LChPadScroll_MouseWheel(int index, int, int, int, int deltaY) {
    ScrollBar* bar = LChPadScroll[index];
    bar->setValue(bar->Value() - int(std::lround(deltaY / 4.0)));
    return false;
}
