// The TM-30 graph pictures of the CRI window, one drawing per graph kind
// over a view of one edition's results (TM-30-15 or TM-30-18): the window's
// Build_TM3015_… and Build_TM3018_… methods make the picture of the
// canvas's size and hand it here with that edition's view. A drawing never
// throws and draws no bar, point or arrow for a value that is not a number.
#pragma once
#include <QImage>

#include "tools/cri/cri_patch_colours.h"
#include "tools/cri/cri_processing.h"

namespace TM30Graphs {

// One edition's results and display colours.
struct View {
    const CRIProcessing::TM30Results& results;
    const CRIPatches::PatchColours<99>& rgb;
    const CRIPatches::BinColours& bins;
};

enum class Shift { Chroma, Hue };

// Each draws the whole graph into `picture` (already of its canvas's size).
void drawRgRf(QImage& picture, const View& v);
// TM-30-15 colours its arrows by hue bin; the TM-30-20 graphic draws them black.
void drawCVG(QImage& picture, const QImage& back, const View& v, bool binColouredArrows = true);
void drawSampleBars(QImage& picture, const View& v);
void drawBinBars(QImage& picture, const View& v);
void drawShift(QImage& picture, const View& v, Shift kind, int preference);
void drawJab(QImage& picture, const QImage& back, const View& v);
void drawPatches(QImage& picture, const View& v, bool showTypes);

// The fixed backgrounds: the colour vector graphic's, and the a'b' plot's
// (a'/b' ±R over a bottom margin B, with the TM-30 caption when B is 30).
void drawCVGBackground(QImage& back);
void drawJabBackground(QImage& back, double R, int B);

}  // namespace TM30Graphs
