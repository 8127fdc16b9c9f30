// The Munsell window's colour management: the display transforms of the
// display under the window, the patch colour and gamut mark of each typed
// colour and of each measured condition, the profile help tags, the rebuild
// after a move onto another profile, and the four patches painted into
// bitmaps tagged with the display profile.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/widgets/layout_fonts.h"
#include "colour/chromatic_adaptation.h"
#include "colour/display_colour.h"
#include "colour/munsell_drivers.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_window.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kNotMeasured = 0xDADADA;

// A display channel for the colour type: truncated, then held to 0-255.
int channel(double v) {
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(std::trunc(v), 0.0, 255.0));
}

}  // namespace

bool Munsell::hasDisplayTransform() const { return display_.transforms().colour.isValid(); }

void Munsell::ICCdisplayTransform_create() { display_.rebuildTransforms(); }

void Munsell::setPatchHelpTag() {
    const QString tag = QString::fromStdString(display_.helpTagLine()) +
                        QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF");
    for (Canvas* c : {PatchCanvas, PatchCanvas1, PatchCanvas2, PatchCanvas3}) c->setToolTip(tag);
}

bool Munsell::DisplayProfileChanged() {
    // The refresh rebuilds the transforms when the description differs.
    const bool first = !hasDisplayTransform();
    if (!display_.refresh(*this)) return false;
    setPatchHelpTag();
    if (first) {
        // The conversions wait for the first transforms.
        Munsell_HVC2Lab();
        Lab2HVC();
        RGBprime2HVC();
    } else {
        // Another screen changes only what is drawn: the notations stay, and
        // so does the window's history.
        patchesAfresh();
    }
    for (int j = 0; j < 3; ++j)
        if (Munsell_MeasCond.find("M" + std::to_string(j)) != std::string::npos)
            Munsell_COMPcolor(SPECTRUMin[std::size_t(j)], RGB_displayMx[std::size_t(j)], RGB_clipMx[std::size_t(j)],
                              RGB_clipColorMx[std::size_t(j)]);
    for (Canvas* c : {PatchCanvas, PatchCanvas1, PatchCanvas2, PatchCanvas3}) c->update();
    return true;
}

// XYZvector (D50) through the display transforms; without a usable
// proofing transform the colour is shown unmarked.
void Munsell::displayStep() const {
    const Lcms::DisplayTransforms& tr = display_.transforms();
    GlobalVariables::XYZ2RGBprime_Display(tr.colour, tr.alarm);
}

void Munsell::applyPatch(int canvas, const std::array<double, 3>& xyz, const std::string& white) {
    const auto p = Colour::MunsellDrivers::patchOf(xyz, white, [this] { displayStep(); });
    std::array<double, 3>& rgb = canvas == 1 ? RGB_display1 : canvas == 2 ? RGB_display2 : RGB_display3;
    std::string& mark = canvas == 1 ? RGB_clip1 : canvas == 2 ? RGB_clip2 : RGB_clip3;
    QRgb& markColour = canvas == 1 ? RGB_clipColor1 : canvas == 2 ? RGB_clipColor2 : RGB_clipColor3;
    rgb = p.rgb;
    mark = p.clipped ? " ! " : "";
    if (p.clipped) markColour = p.whiteMark ? kWhite : kBlack;  // kept otherwise
    (canvas == 1 ? PatchCanvas1 : canvas == 2 ? PatchCanvas2 : PatchCanvas3)->update();
}

void Munsell::Munsell_COMPcolor(const std::array<double, 36>& spectrum, QRgb& colour, std::string& mark,
                                QRgb& markColour) {
    using namespace GlobalVariables;
    for (std::size_t i = 0; i < 36; ++i) spectrumVector[i] = spectrum[i];
    spectrumCOMP("C", 2, "XYZ");
    CAT_makeST("C", "D50", 2, true);
    displayStep();
    colour = qRgb(channel(RGBprime[0]), channel(RGBprime[1]), channel(RGBprime[2]));
    mark = CLIPstatus[3] == 1 ? " ! " : "";
    markColour = XYZvector[1] < 18.4 ? kWhite : kBlack;
}

QImage Munsell::patchImage(int canvas) const {
    const Canvas* c = canvas == 0 ? PatchCanvas : canvas == 1 ? PatchCanvas1 : canvas == 2 ? PatchCanvas2 : PatchCanvas3;
    const int W = c->width(), H = c->height();
    QImage image = display_.newBitmap(QSize(W, H));
    QPainter g(&image);
    g.setFont(LayoutFonts::smallSystem());
    if (canvas != 0) {
        const std::array<double, 3>& rgb = canvas == 1 ? RGB_display1 : canvas == 2 ? RGB_display2 : RGB_display3;
        const std::string& mark = canvas == 1 ? RGB_clip1 : canvas == 2 ? RGB_clip2 : RGB_clip3;
        const QRgb markColour = canvas == 1 ? RGB_clipColor1 : canvas == 2 ? RGB_clipColor2 : RGB_clipColor3;
        g.fillRect(0, 0, W, H, QColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
        g.setPen(QColor::fromRgb(markColour));
        if (!mark.empty()) g.drawText(4, H - 5, QString::fromStdString(mark));
        return image;
    }
    for (int i = 0; i < 3; ++i) {
        const bool measured = Munsell_MeasCond.find("M" + std::to_string(i)) != std::string::npos;
        g.fillRect(100 * i, 0, 101, 100, QColor::fromRgb(measured ? RGB_displayMx[std::size_t(i)] : kNotMeasured));
        if (measured && !RGB_clipMx[std::size_t(i)].empty()) {
            g.setPen(QColor::fromRgb(RGB_clipColorMx[std::size_t(i)]));
            g.drawText(100 * i + 4, 95, QString::fromStdString(RGB_clipMx[std::size_t(i)]));
        }
        if (i > 0) {
            g.setPen(QColor::fromRgb(RGB_clipColorMx[std::size_t(i)]));
            g.drawLine(QPointF(100 * i, 0), QPointF(100 * i, H / 4.0));
            g.drawLine(QPointF(100 * i, H - H / 4.0), QPointF(100 * i, H));
        }
    }
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, W - 1, H - 1);
    return image;
}
