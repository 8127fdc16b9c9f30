// The "Math" tab: gamma model, chromatic adaptation, clipping, the
// colour-difference reference, the CIECAT02 gamut and the interpolation.
#include "app/desktop.h"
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

// The existing windows of one tool, front to back.
std::vector<ToolWindow*> windowsOf(std::initializer_list<int> rows) {
    std::vector<ToolWindow*> out;
    for (ToolWindow* w : OptionsLinks::toolWindowsFrontToBack())
        for (int r : rows)
            if (w->toolRow() == r) out.push_back(w);
    return out;
}

}  // namespace

void Options::gammaOption_Open() {
    gammaOption->setEnabled(false);
    gammaOption->setValue(GV::gammaMode == 0);
    gammaOption->setEnabled(true);
}

void Options::gammaOption_Action() {
    if (!gammaOption->isEnabled()) return;
    GV::gammaMode = gammaOption->Value() ? 0 : 1;
    UpdateOpenedTools("All");
}

void Options::CAToptionButton_Open() {
    if (GV::PrefRGBvsRGB_CAT != "Bradford") {
        GV::PrefRGBvsRGB_CAT = "CIECAT02";
        CAToptionButton[1]->setValue(true);
    } else {
        CAToptionButton[0]->setValue(true);
    }
}

void Options::CAToptionButton_Action(int index) {
    const std::string before = GV::PrefRGBvsRGB_CAT;
    GV::PrefRGBvsRGB_CAT = index == 0 ? "Bradford" : "CIECAT02";
    if (GV::PrefRGBvsRGB_CAT != before) UpdateOpenedTools("All");
}

void Options::clipZeroOption_Open() {
    clipZeroOption->setEnabled(false);
    clipZeroOption->setValue(GV::PrefRGBvsRGB_clipXYZ != "0");
    clipZeroOption->setEnabled(true);
}

void Options::clipZeroOption_Action() {
    if (!clipZeroOption->isEnabled()) return;
    GV::PrefRGBvsRGB_clipXYZ = clipZeroOption->Value() ? "1" : "0";
    UpdateOpenedTools("Window1");
}

void Options::DeltaE_refButton_Open() { DeltaE_refButton[GV::RefSampleMode == 1 ? 1 : 0]->setValue(true); }

void Options::DeltaE_refButton_Action(int index) {
    if ((index == 0 && GV::RefSampleMode == 0) || (index == 1 && GV::RefSampleMode == 1)) return;
    GV::RefSampleMode = index == 1 ? 1 : 0;
    OptionsLinks::ToolServices* s = OptionsLinks::services();
    if (!s) return;
    OptionsLinks::forEachGuarded(
        windowsOf({ToolTable::RGB, ToolTable::FC, ToolTable::Graph, ToolTable::MI}), [s](ToolWindow& w) {
            switch (w.toolRow()) {
            case ToolTable::RGB: {
                if (GV::GUImode != 0) return;  // the Convert modes take the source side anyway
                const bool left = GV::space1mode == 1, right = GV::space2mode == 1;
                if (left) s->run(w, Op::recalcLeft);
                if (right) s->run(w, Op::recalcRight);
                if (!left && !right) {
                    s->run(w, Op::DeltaCalc);
                    s->run(w, Op::displayDelta);
                }
                break;
            }
            case ToolTable::FC: s->run(w, Op::FC_FIcompute); break;
            case ToolTable::Graph: s->run(w, Op::GRAPH_DeltaE); break;
            case ToolTable::MI:
                s->run(w, Op::MI_CIIcompute, 0);
                s->run(w, Op::MI_CIIcompute, 1);
                s->run(w, Op::MI_deltaE);
                break;
            default: break;
            }
        });
}

void Options::CIECAT02gamutButton_Open(int index) {
    if (index == 0 && GV::PrefCRI_stdCAT02 == 1) CIECAT02gamutButton[1]->setValue(true);
}

void Options::CIECAT02gamutButton_Action(int index) {
    GV::PrefCRI_stdCAT02 = index;
    OptionsLinks::ToolServices* s = OptionsLinks::services();
    if (!s) return;
    OptionsLinks::forEachGuarded(windowsOf({ToolTable::CRI}), [s](ToolWindow& w) {
        if (s->samplesNumber(w) == 0) return;
        const int checked = s->firstCheckedRow(w);
        s->run(w, Op::input_PROCESS, checked < 0 ? 0 : checked);  // a refused row is shown all the same
        s->run(w, Op::displayUpdate);
    });
}

void Options::InterpolationButton_Open(int index) {
    if (index == 0 && GV::Pref_Interpolation == 1) InterpolationButton[1]->setValue(true);
}

void Options::InterpolationButton_Action(int index) {
    if (index == GV::Pref_Interpolation) return;
    GV::Pref_Interpolation = index;
    OptionsLinks::ToolServices* s = OptionsLinks::services();
    if (!s) return;
    bool criData = false, isoData = false;
    ToolWindow* iso = nullptr;
    for (ToolWindow* w : OptionsLinks::toolWindowsFrontToBack()) {
        if (w->toolRow() == ToolTable::CRI && s->samplesNumber(*w) != 0) criData = true;
        if (w->toolRow() == ToolTable::ISO3664) {
            for (int t = 0; t < 3 && !isoData; ++t)
                for (int p = 0; p < 9 && !isoData; ++p) isoData = s->ISO_testStatus(*w, t, p);
            if (isoData) iso = w;
        }
    }
    if (!criData && !isoData) return;
    std::string message;
    if (criData)
        message = "CRI tools: The interpolation setting will apply only to NEW measurements and NEW files with a 10 nm "
                  "bandwidth!\nIf you wish to re-interpolate the current spectrums, you should export them in CGATS "
                  "format with a 10 nm bandwith and reopen them with the new setting.\nImportant: This option does "
                  "not affect files with 5 nm bandwidth spectrums!";
    if (isoData)
        message += std::string(criData ? "\n\n" : "") +
                   "ISO3664+ tools: The CRI and MI values of current measurements will be recomputed.";
    Desktop::beep();
    const int answer = Messages::ask(Messages::Icon::Caution,
                                     message, "Click on \"Revert\" to go back to the previous setting.",
                                     {"Change", "Revert"}, 0, 1, "Spectral interpolation (Math tab)");
    if (answer == 1) {
        // The preference first, so the selection's own run stops at once.
        GV::Pref_Interpolation = index == 0 ? 1 : 0;
        InterpolationButton[GV::Pref_Interpolation]->setValue(true);
        return;
    }
    if (iso) {
        OptionsLinks::forEachGuarded({iso}, [s](ToolWindow& w) {
            const int shown = s->ISO_test(w);
            if (shown < 0 || shown > 2) return;
            s->run(w, Op::ISO_testSel, 3);  // "Color monitors" and back: the test is evaluated again
            s->run(w, Op::ISO_testSel, shown);
        });
    }
}
