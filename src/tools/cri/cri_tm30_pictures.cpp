// The CRI window's TM-30 builders: each makes a new picture of its canvas's
// size, stores it, and draws the edition's results into it; one drawing per
// graph kind serves both editions. A builder never throws: a failure leaves
// the picture as far as it was drawn.
#include "state/GlobalVariables.h"
#include "tools/cri/cri_drawing.h"
#include "tools/cri/cri_tm30_graphs.h"
#include "tools/cri/cri_window.h"

using CRIDraw::silently;

namespace {

TM30Graphs::View view15(const CRI& w) { return {w.processed.TM3015, w.TM3015_RGB, w.TM3015_RGBbin}; }
TM30Graphs::View view18(const CRI& w) { return {w.processed.TM3018, w.TM3018_RGB, w.TM3018_RGBbin}; }

}  // namespace

void CRI::Build_Jab2CanvasBack() {
    silently([this] {
        Jab2CanvasBack = CRIDraw::newBackground(TM3015_JabCan->size());
        TM30Graphs::drawJabBackground(Jab2CanvasBack, 30, 30);
    });
}

void CRI::Build_CVGcanvasBack() {
    silently([this] {
        CVGcanvasBack = CRIDraw::newBackground(TM3015_CVGcan->size());
        TM30Graphs::drawCVGBackground(CVGcanvasBack);
    });
}

void CRI::Build_TM3015_PatchPict() {
    silently([this] {
        TM3015_PatchPict = display_.newBitmap(TM3015_PatchCan->size());
        TM30Graphs::drawPatches(TM3015_PatchPict, view15(*this), TM3015_ShowTypes->isChecked());
    });
}

void CRI::Build_TM3018_PatchPict() {
    silently([this] {
        TM3018_PatchPict = display_.newBitmap(TM3015_PatchCan->size());
        TM30Graphs::drawPatches(TM3018_PatchPict, view18(*this), TM3015_ShowTypes->isChecked());
    });
}

void CRI::Build_TM3015_JabPict() {
    silently([this] {
        TM3015_JabPict = display_.newBitmap(TM3015_JabCan->size());
        TM30Graphs::drawJab(TM3015_JabPict, Jab2CanvasBack, view15(*this));
    });
}

void CRI::Build_TM3018_JabPict() {
    silently([this] {
        TM3018_JabPict = display_.newBitmap(TM3015_JabCan->size());
        TM30Graphs::drawJab(TM3018_JabPict, Jab2CanvasBack, view18(*this));
    });
}

void CRI::Build_TM3015_BarPict() {
    silently([this] {
        TM3015_BarPict = display_.newBitmap(TM3015_BarCan->size());
        TM30Graphs::drawSampleBars(TM3015_BarPict, view15(*this));
    });
}

void CRI::Build_TM3018_BarPict() {
    silently([this] {
        TM3018_BarPict = display_.newBitmap(TM3015_BarCan->size());
        TM30Graphs::drawSampleBars(TM3018_BarPict, view18(*this));
    });
}

void CRI::Build_TM3015_BinBarPict() {
    silently([this] {
        TM3015_BinBarPict = display_.newBitmap(TM3015_BinBarCan->size());
        TM30Graphs::drawBinBars(TM3015_BinBarPict, view15(*this));
    });
}

void CRI::Build_TM3018_BinBarPict() {
    silently([this] {
        TM3018_BinBarPict = display_.newBitmap(TM3015_BinBarCan->size());
        TM30Graphs::drawBinBars(TM3018_BinBarPict, view18(*this));
    });
}

void CRI::Build_TM3015_ChromaPict() {
    silently([this] {
        TM3015_ChromaPict = display_.newBitmap(TM3015_BinBarCan->size());
        TM30Graphs::drawShift(TM3015_ChromaPict, view15(*this), TM30Graphs::Shift::Chroma, GlobalVariables::PrefCRI_ChromaScale);
    });
}

void CRI::Build_TM3018_ChromaPict() {
    silently([this] {
        TM3018_ChromaPict = display_.newBitmap(TM3015_BinBarCan->size());
        TM30Graphs::drawShift(TM3018_ChromaPict, view18(*this), TM30Graphs::Shift::Chroma, GlobalVariables::PrefCRI_ChromaScale);
    });
}

void CRI::Build_TM3015_HuePict() {
    silently([this] {
        TM3015_HuePict = display_.newBitmap(TM3015_BinBarCan->size());
        TM30Graphs::drawShift(TM3015_HuePict, view15(*this), TM30Graphs::Shift::Hue, GlobalVariables::PrefCRI_HueScale);
    });
}

void CRI::Build_TM3018_HuePict() {
    silently([this] {
        TM3018_HuePict = display_.newBitmap(TM3015_BinBarCan->size());
        TM30Graphs::drawShift(TM3018_HuePict, view18(*this), TM30Graphs::Shift::Hue, GlobalVariables::PrefCRI_HueScale);
    });
}

void CRI::Build_TM3015_CVGpict() {
    silently([this] {
        TM3015_CVGpict = display_.newBitmap(TM3015_CVGcan->size());
        TM30Graphs::drawCVG(TM3015_CVGpict, CVGcanvasBack, view15(*this));
    });
}

void CRI::Build_TM3018_CVGpict() {
    silently([this] {
        TM3018_CVGpict = display_.newBitmap(TM3015_CVGcan->size());
        TM30Graphs::drawCVG(TM3018_CVGpict, CVGcanvasBack, view18(*this), false);
    });
}

void CRI::Build_TM3015_RgRfPict() {
    silently([this] {
        TM3015_RgRfPict = display_.newBitmap(TM3015_RgRfCan->size());
        TM30Graphs::drawRgRf(TM3015_RgRfPict, view15(*this));
    });
}

void CRI::Build_TM3018_RgRfPict() {
    silently([this] {
        TM3018_RgRfPict = display_.newBitmap(TM3015_RgRfCan->size());
        TM30Graphs::drawRgRf(TM3018_RgRfPict, view18(*this));
    });
}
