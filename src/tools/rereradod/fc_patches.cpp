// The colour-managed patches: each L*a*b* row adapted to D50 and converted
// through the window's display transforms into its patch colour, with the
// out-of-gamut mark, and the canvas painted into a bitmap tagged with the
// display profile in the layout's fixed order; rebuilt when the window
// comes onto a display with another profile.
#include <QPainter>

#include "colour/chromatic_adaptation.h"
#include "colour/display_colour.h"
#include "state/GlobalVariables.h"
#include "tools/rereradod/fc_window.h"

void FC::setPatchHelpTag() {
    FC_Canvas->setToolTip(QString::fromStdString(display_.helpTagLine()) +
                          QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
}

void FC::ICCdisplayTransform_create() { display_.rebuildTransforms(); }

bool FC::DisplayProfileChanged() {
    // The refresh rebuilds the transforms when the description differs.
    if (!display_.refresh(*this)) return false;
    setPatchHelpTag();
    for (int side = 0; side < 2; ++side)
        if (sideMeasured(side)) FC_input(side);
    return true;
}

void FC::FC_COMPcolor(int row, const std::string& illuminant) {
    using namespace GlobalVariables;
    CAT_makeST(illuminant, "D50", observer(), true);
    const Lcms::DisplayTransforms& tr = display_.transforms();
    const bool transformed = tr.colour.isValid();
    if (transformed) XYZ2RGBprime_Display(tr.colour, tr.alarm);
    FcModel::setPatch(data, row, transformed, {RGBprime[0], RGBprime[1], RGBprime[2]}, CLIPstatus[3] == 1,
                      XYZvector[1]);
    FC_Canvas->update();
}

QImage FC::patchImage() const {
    const int W = FC_Canvas->width(), H = FC_Canvas->height();
    QImage image = display_.newBitmap(QSize(W, H));
    image.fill(Qt::white);
    QPainter g(&image);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, W - 1, H - 1);
    // Sample first, so that the reference covers the shared column x = 91.
    struct Fill { int row, x, y, w, h; };
    static constexpr Fill kFills[8] = {{4, 91, 1, 91, 91}, {6, 91, 92, 91, 45}, {7, 91, 137, 91, 45},
                                       {5, 91, 182, 91, 91}, {0, 1, 1, 91, 91},  {2, 1, 92, 91, 45},
                                       {3, 1, 137, 91, 45},  {1, 1, 182, 91, 91}};
    for (const Fill& f : kFills) g.fillRect(f.x, f.y, f.w, f.h, QColor::fromRgb(data.patchColor[f.row]));
    g.setPen(QColor::fromRgb(FcModel::markColour(data)));
    const int lines[10][4] = {{71, 91, 111, 91},        {91, 71, 91, 111},  {1, 91, 19, 91},
                              {W - 20, 91, W - 2, 91},  {71, 182, 111, 182}, {91, 162, 91, 202},
                              {1, 182, 19, 182},        {W - 20, 182, W - 2, 182}, {91, 1, 91, 19},
                              {91, H - 20, 91, H - 2}};
    for (const auto& l : lines) g.drawLine(l[0], l[1], l[2], l[3]);
    return image;
}

void FC::FC_Canvas_Paint(QPainter& g) { g.drawImage(0, 0, patchImage()); }
