// The colour-managed patches: the display profile under the window, its two
// transforms, the conversion of a patch's XYZ (D50) to its display colour
// and gamut mark, and the canvas painted whole into a bitmap tagged with the
// display profile: frame, quadrants, then cross and ticks in the cross
// colour of the selected condition.
#include <QPainter>

#include "tools/mi/mi_canvas.h"
#include "tools/mi/mi_window.h"

void MI::setPatchHelpTag() {
    MI_Canvas->setToolTip(QString::fromStdString(display_.helpTagLine()) +
                          QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
}

void MI::ICCdisplayTransform_create() { display_.rebuildTransforms(); }

bool MI::DisplayProfileChanged() {
    // The refresh rebuilds the transforms when the description differs.
    if (!display_.refresh(*this)) return false;
    setPatchHelpTag();
    MI_CIIcompute(0);
    MI_CIIcompute(1);
    return true;
}

MiModel::PatchConverter MI::patchConverter() const {
    return [this] {
        const DisplayColour::PatchLook l = display_.patchLook();
        return MiModel::PatchLook{l.colour, l.mark, l.markColour};
    };
}

QImage MI::patchImage() const {
    const int W = MI_Canvas->width(), H = MI_Canvas->height();
    QImage image = display_.newBitmap(QSize(W, H));
    image.fill(Qt::white);
    QPainter g(&image);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, W - 1, H - 1);
    for (const MiCanvas::Rect& r : MiCanvas::patches())
        g.fillRect(r.x, r.y, r.w, r.h, QColor::fromRgb(data.PatchColor[r.patch]));
    int condition = 0;
    for (int c = 0; c < 3; ++c)
        if (MeasCondButton[c]->Value()) condition = c;
    g.setPen(QColor::fromRgb(MiModel::crossColour(data, condition)));
    for (const MiCanvas::Line& l : MiCanvas::crossLines(W, H)) g.drawLine(l.x1, l.y1, l.x2, l.y2);
    return image;
}

void MI::MI_Canvas_Paint(QPainter& g) { g.drawImage(0, 0, patchImage()); }
