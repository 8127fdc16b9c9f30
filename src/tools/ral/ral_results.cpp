// One delivered condition's result cells (L*a*b*, L*C*h, HLC), the lamp and
// the condition's colour-managed patch; the patch strip painted into a
// bitmap tagged with the display profile; rebuilt when the window comes onto
// a display with another profile.
#include <QPainter>
#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "colour/display_colour.h"
#include "colour/lab_inverse.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "app/widgets/layout_fonts.h"
#include "instruments/feedback.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/ral/ral_notation.h"
#include "tools/ral/ral_window.h"

namespace {

namespace GV = GlobalVariables;

QString joined(double a, double b, double c) {
    return QString::fromStdString(Text::formatMask(a, "-#.00") + "  /  " + Text::formatMask(b, "-#.00") + "  /  " +
                                  Text::formatMask(c, "-#.00"));
}

// A display value as a channel: truncated toward zero, kept within 0-255.
unsigned truncatedChannel(double v) {
    if (!(v > 0)) return 0;
    return v >= 255 ? 255u : static_cast<unsigned>(v);
}

}  // namespace

void RAL::RAL_input(int c) {
    const auto& lab = RAL_Lab.at(static_cast<std::size_t>(c));
    RALdata[c + 3]->setText(joined(lab[0], lab[1], lab[2]));
    GV::LabVector = {lab[0], lab[1], lab[2]};
    GV::Lab2LCh();
    const auto lch = GV::LCHabVector;
    RALdata[c + 6]->setText(joined(lch[0], lch[1], lch[2]));
    RALdata[c]->setText(QString::fromStdString(RalNotation::cellText(RalNotation::fromLCh(lch[0], lch[1], lch[2]))));
    setStatus(kGreen);
    RAL_COMPcolor(c);
    PatchCanvas->update();
    Feedback::beep();
}

void RAL::setPatchHelpTag() {
    PatchCanvas->setToolTip(QString::fromStdString(display_.helpTagLine()) +
                            QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
}

void RAL::ICCdisplayTransform_create() { display_.rebuildTransforms(); }

bool RAL::DisplayProfileChanged() {
    // The refresh rebuilds the transforms when the description differs.
    if (!display_.refresh(*this)) return false;
    setPatchHelpTag();
    for (int c = 0; c < 3; ++c)
        if (conditionMeasured(c)) RAL_COMPcolor(c);
    PatchCanvas->update();
    return true;
}

void RAL::RAL_COMPcolor(int c) {
    const auto& spectrum = RALspectrum.at(static_cast<std::size_t>(c));
    std::copy(spectrum.begin(), spectrum.end(), GV::spectrumVector.begin());
    GV::spectrumCOMP("D65", 10, "XYZ");
    GV::CAT_makeST("D65", "D50", 10, true);
    const Lcms::DisplayTransforms& tr = display_.transforms();
    unsigned colour = 0x808080;  // no transform: a neutral grey without a mark
    bool outOfGamut = false;
    if (tr.colour.isValid()) {
        GV::XYZ2RGBprime_Display(tr.colour, tr.alarm);
        colour = (truncatedChannel(GV::RGBprime[0]) << 16) | (truncatedChannel(GV::RGBprime[1]) << 8) |
                 truncatedChannel(GV::RGBprime[2]);
        outOfGamut = GV::CLIPstatus[3] == 1;
    }
    RAL_patchColor[c] = colour;
    RAL_clip[c] = outOfGamut ? " ! " : "";
    RAL_clipColor[c] = !outOfGamut ? colour : GV::XYZvector[1] < 18.4 ? 0xFFFFFF : 0x000000;
}

QImage RAL::patchImage() const {
    const int W = PatchCanvas->width(), H = PatchCanvas->height();
    QImage image = display_.newBitmap(QSize(W, H));
    image.fill(Qt::white);
    QPainter g(&image);
    g.setFont(LayoutFonts::smallSystem());
    for (int i = 0; i < 3; ++i) {
        if (conditionMeasured(i)) {
            g.fillRect(i * 100, 0, 101, 100, QColor::fromRgb(RAL_patchColor[i]));
            g.setPen(QColor::fromRgb(RAL_clipColor[i]));
            g.drawText(i * 100 + 4, 95, QString::fromStdString(RAL_clip[i]));
        } else {
            g.fillRect(i * 100, 0, 101, 100, QColor(0xDA, 0xDA, 0xDA));
        }
        if (i > 0) {
            g.setPen(Qt::black);
            const double q = H / 4.0;
            g.drawLine(QPointF(i * 100, 0), QPointF(i * 100, q));
            g.drawLine(QPointF(i * 100, H - q), QPointF(i * 100, H));
        }
    }
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, W - 1, H - 1);
    return image;
}
