// The colour-managed preview: the swatches of the current test and
// measurement painted into a bitmap tagged with the display profile, from
// colours computed through the window's display transforms; rebuilt when
// the window comes onto a display with another profile.
#include <QPainter>

#include "app/widgets/layout_fonts.h"
#include "tools/density/density_window.h"

void Density::setPatchHelpTag() {
    PatchCanvas->setToolTip(QString::fromStdString(display_.helpTagLine()) +
                            QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
}

void Density::ICCdisplayTransform_create() { display_.rebuildTransforms(); }

bool Density::DisplayProfileChanged() {
    // The refresh rebuilds the transforms when the description differs.
    if (!display_.refresh(*this)) return false;
    setPatchHelpTag();
    if (DM3_mode) DM3_RECOMP(true);
    else D_RECOMP(true);
    return true;
}

QImage Density::patchImage() const {
    const int n = DensityData::lastPatch(test_);
    const int W = PatchCanvas->width(), H = PatchCanvas->height();
    QImage image = display_.newBitmap(QSize(W, H));
    image.fill(Qt::white);
    QPainter g(&image);
    const auto& set = active();
    const bool valid = test_ >= 0 && test_ < 5 && D_meas >= 0 && D_meas < 5;
    g.setFont(LayoutFonts::smallSystem());
    for (int i = 0; i <= n; ++i) {
        const int x = 90 * i;
        if (valid && set.testStatus[test_][D_meas][i]) {
            g.fillRect(x, 0, 91, 70, QColor::fromRgb(patches.color[test_][D_meas][i]));
            g.setPen(QColor::fromRgb(patches.clipColor[test_][D_meas][i]));
            g.drawText(x + 4, 65, QString::fromStdString(patches.clip[test_][D_meas][i]));
        } else {
            g.fillRect(x, 0, 91, 70, QColor::fromRgb(DensityData::kEmptyPatch));
        }
        if (i > 0) {
            g.setPen(Qt::black);
            g.drawLine(QPointF(x, 0), QPointF(x, H / 4.0));
            g.drawLine(QPointF(x, H - H / 4.0), QPointF(x, H));
        }
    }
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, W - 1, H - 1);
    return image;
}

void Density::PatchCanvas_Paint(QPainter& g) { g.drawImage(0, 0, patchImage()); }
