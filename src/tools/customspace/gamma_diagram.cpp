// The "Gamma" tab: encoded output (0-255) against linear input (0-1) for the
// template and the current space, the simple power curve as a line and the
// detailed curve as dots, drawn into GammaPict. Values are mapped unrounded
// and unclipped: the diagram shows what the curve gives.
#include <QPainter>
#include <cmath>

#include "app/output_fonts.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/space_define.h"

namespace GV = GlobalVariables;

namespace CustomSpace {
namespace {

const QColor kAxis(0x00, 0x00, 0xFD);
const QColor kNegative(0xFF, 0xEB, 0xEB);
const QColor kTemplate(0xC0, 0xC0, 0xC0);
const QColor kCurrent(0xFA, 0x91, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

void pen(QPainter& g, const QColor& c) {
    g.setPen(QPen(c, 1));
    g.setBrush(Qt::NoBrush);
}

void setGraphFont(QPainter& g, const std::string& name, long long size, bool bold) {
    QFont f = OutputFonts::captions(QString::fromStdString(name), int(std::max<long long>(1, size)), bold);
    f.setStyleStrategy(QFont::NoAntialias);
    g.setFont(f);
}

void text(QPainter& g, double x, double y, const char* t) { g.drawText(QPointF(x, y), QString::fromUtf8(t)); }

void dot(QPainter& g, QPointF c, double d, const QColor& colour) {
    g.setPen(QPen(colour, 1));
    g.setBrush(colour);
    g.drawEllipse(c, d / 2, d / 2);
    g.setBrush(Qt::NoBrush);
}

void cross(QPainter& g, double xL, double yR) {
    pen(g, kRed);
    g.drawLine(QLineF(xL - 18, yR - 5, xL - 8, yR + 5));
    g.drawLine(QLineF(xL - 18, yR + 5, xL - 8, yR - 5));
}

bool showsSimple(int display) { return display == 0 || display == 2; }
bool showsDetailed(int display) { return display == 1 || display == 2; }

}  // namespace

double ToneCurve::simple(double x) const { return 255 * std::pow(x, p); }

double ToneCurve::detailed(double x) const {
    // The linear segment only strictly below the transition.
    if (t > x) return 255 * s * x;
    return 255 * ((1 + a) * std::pow(x, g) - a);
}

double SpaceDefine::gammaX(double v) const { return double(D_ox + sBorder) + (v - double(x_min)) * double(pix_px); }
double SpaceDefine::gammaY(double w) const { return double(D_oy + y_pix) - (w - double(y_min)) * double(pix_py); }

ToneCurve SpaceDefine::currentCurve() const {
    const auto read = [this](const EntryField* f) { return numbers_.read(f->text().toStdString()); };
    return {read(gammaInfo[0]), read(gammaInfo[1]), read(gammaInfo[2]), read(gammaInfo[3]), read(gammaSimple)};
}

std::optional<ToneCurve> SpaceDefine::templateCurve() const {
    const int t = templateRow();
    if (t < 0) return std::nullopt;
    const auto& r = tables.gammaParam[std::size_t(tables.spaceGamma[std::size_t(t)])];
    return ToneCurve{r[0], r[1], r[2], r[3], r[4]};
}

void SpaceDefine::drawGammaAxes() {
    GammaPict = QImage(gammaWin->size(), QImage::Format_RGB32);
    GammaPict.fill(Qt::white);
    QPainter g(&GammaPict);
    const double x0 = double(D_ox + sBorder), y0 = double(D_oy) + double(y_pix) / 2;
    const double bottom = double(D_oy + y_pix), xi = double(x_int), yi = double(y_int);
    g.fillRect(QRectF(x0 + 1, y0 + 1, double(DWidth - D_ox - 1), double(y_pix) / 2 - 1), kNegative);
    pen(g, kAxis);
    g.drawLine(QLineF(x0 - 8, y0, x0 + double(x_pix), y0));
    g.drawLine(QLineF(x0, bottom, x0, double(D_oy)));
    for (int i = 1; i <= 5; ++i) {
        const double x = x0 + i * xi - xi / 2;
        g.drawLine(QLineF(x, y0, x, y0 + 5));
    }
    for (int j = 1; j <= 10; ++j) {
        const double y = bottom - j * yi + yi / 2;
        g.drawLine(QLineF(x0, y, x0 - 5, y));
    }
    for (int k = 1; k <= 5; ++k) g.drawLine(QLineF(x0 + k * xi, y0, x0 + k * xi, y0 + 8));
    for (int m = 0; m <= 10; ++m)
        if (m != 5) g.drawLine(QLineF(x0, bottom - m * yi, x0 - 8, bottom - m * yi));

    setGraphFont(g, GV::fontGrScale, GV::FS_GrScale, GV::FW_GrScale);
    for (int z = 1; z <= 5; ++z) {
        const std::string label = Text::formatMask(double(x_min) + z * double(x_range) / 5, "#.0");
        g.drawText(QPointF(x0 + z * xi - 7, y0 + 21), QString::fromStdString(label));
    }
    for (int n = 0; n <= 10; ++n) {
        // "-#": the lower half of the scale is negative and keeps its sign.
        const std::string label = Text::formatMask(double(y_min) + n * double(y_range) / 10, "-#");
        g.drawText(QPointF(x0 - 27, bottom - n * yi + 4), QString::fromStdString(label));
    }
    setGraphFont(g, GV::fontGrAxis, GV::FS_GrAxis, GV::FW_GrAxis);
    text(g, x0 + 3.75 * xi, y0 - 6, "in (R,G,B)");
    text(g, x0 + 7, bottom - 9.75 * yi + 3, "out");
    text(g, x0 + 7, bottom - 9.25 * yi + 3, "(R',G',B')");
}

void SpaceDefine::drawGammaLegend() {
    QPainter g(&GammaPict);
    const double x0 = double(D_ox + sBorder), y0 = double(D_oy) + double(y_pix) / 2;
    pen(g, kAxis);
    setGraphFont(g, GV::fontGrSmText, GV::FS_GrSmText, GV::FW_GrSmText);
    text(g, x0 + 0.2 * double(x_pix), y0 + 42, "Negative values will be clipped to zero.");
    text(g, x0 + 0.2 * double(x_pix), y0 + 57, "Values over 255 will be clipped to 255.");

    setGraphFont(g, GV::fontGrLegend, GV::FS_GrLegend, false);
    const double xL = x0 + 0.15 * double(x_pix);
    const auto row = [this](double f) { return double(D_oy) + f * double(y_pix); };
    const int display = gammaDisplay->ListIndex();
    const std::optional<ToneCurve> tpl = templateCurve();
    const ToneCurve cur = currentCurve();
    const auto entry = [&](double yR, const QColor& colour, bool detailed, bool crossed, const char* label) {
        if (detailed) {
            dot(g, {xL - 13, yR}, 6, colour);
            if (crossed) cross(g, xL, yR);
        } else {
            pen(g, colour);
            g.drawLine(QLineF(xL - 19, yR, xL - 7, yR));
            g.drawLine(QLineF(xL - 19, yR + 1, xL - 7, yR + 1));
        }
        pen(g, kAxis);
        text(g, xL, yR + 5, label);
    };
    if (showsDetailed(display)) {
        if (tpl) entry(row(0.80), kTemplate, true, tpl->g == 0, "Template (detailed gamma)");
        entry(row(0.85), kCurrent, true, cur.g == 0, "Current space (detailed gamma)");
    }
    if (showsSimple(display)) {
        if (tpl) entry(row(0.90), kTemplate, false, false, "Template (simple gamma)");
        entry(row(0.95), kCurrent, false, false, "Current space (simple gamma)");
    }
}

void SpaceDefine::drawGamma() {
    QPainter g(&GammaPict);
    const int display = gammaDisplay->ListIndex();
    const auto curve = [&](const ToneCurve& c, const QColor& colour, double dotSize) {
        const bool dots = showsDetailed(display) && c.g != 0;
        for (int i = 0; i < 50; ++i) {
            const double x1 = i / 50.0, x2 = (i + 1) / 50.0;
            if (showsSimple(display)) {
                pen(g, colour);
                g.drawLine(QLineF(gammaX(x1), gammaY(c.simple(x1)), gammaX(x2), gammaY(c.simple(x2))));
            }
            if (dots) dot(g, {gammaX(x2), gammaY(c.detailed(x2))}, dotSize, colour);
        }
    };
    if (const std::optional<ToneCurve> tpl = templateCurve()) curve(*tpl, kTemplate, 4);
    curve(currentCurve(), kCurrent, 3);
}

}  // namespace CustomSpace
