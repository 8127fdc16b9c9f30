#include "tools/whiteness/whiteness_graph_draw.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "app/output_fonts.h"
#include "platform/number_format.h"

namespace WhitenessGraph {

namespace {

class Painter {
public:
    Painter(QImage& image, const Layout& layout) : g_(&image), image_(image), L_(layout) {
        g_.setRenderHint(QPainter::Antialiasing, false);
        g_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    void colour(QRgb c) {
        QPen pen(QColor::fromRgb(c));
        pen.setWidth(L_.scale == 1 ? 1 : 2);
        pen.setCapStyle(Qt::SquareCap);
        g_.setPen(pen);
    }
    void line(double x1, double y1, double x2, double y2) {
        g_.drawLine(L_.at(x1), L_.at(y1), L_.at(x2), L_.at(y2));
    }
    void font(const QString& family, int pixelSize, bool bold) {
        g_.setFont(OutputFonts::captions(family, pixelSize, bold));
    }
    // Width and wrapped height of a text in pixels, in the current font.
    int width(const std::string& t) const {
        return QFontMetrics(g_.font(), &image_).horizontalAdvance(QString::fromStdString(t));
    }
    int height(const std::string& t) const {
        return QFontMetrics(g_.font(), &image_)
            .boundingRect(QRect(0, 0, 200, 10000), Qt::TextWordWrap, QString::fromStdString(t))
            .height();
    }
    // Text with its left end at x and its baseline at y.
    void text(double x, double y, const std::string& t) {
        g_.drawText(QPoint(L_.at(x), L_.at(y)), QString::fromStdString(t));
    }
    void textColour(QRgb c) { g_.setPen(QColor::fromRgb(c)); }
    // The legend swatch: w × h pixels centred on a layout point, thin black border.
    void swatch(double cx, double cy, QRgb fill) {
        const int w = static_cast<int>(roundHalfAway(10 * L_.scale)), h = static_cast<int>(roundHalfAway(3 * L_.scale));
        const QRect r(L_.at(cx) - w / 2, L_.at(cy) - h / 2, w, h);
        g_.fillRect(r, QColor::fromRgb(fill));
        g_.setPen(QPen(Qt::black, 1));
        g_.setBrush(Qt::NoBrush);
        g_.drawRect(r.adjusted(0, 0, -1, -1));
    }
    void picture(double x, double y, const QImage& p) {
        if (!p.isNull()) g_.drawImage(QPoint(L_.at(x), L_.at(y)), p);
    }

private:
    QPainter g_;
    QImage& image_;
    const Layout& L_;
};

void drawPlot(Painter& p, const Scene& s, const Layout& L) {
    const double left = kPlotLeft, right = L.plotRight(), bottom = L.plotBottom();
    const double sx = L.wavelengthScale(), sy = L.reflectanceScale();
    // Running positions are single precision, as the grid steps add up.
    const float division = static_cast<float>(kCeiling * sy / kDivisions);
    p.colour(kSecondaryGridColour);
    if (s.grids.Wh_gridHorSecond)
        for (int j = 0; j <= 5; ++j) {
            const float y = static_cast<float>(bottom) - division / 2 - static_cast<float>(j) * division;
            p.line(left, y, right, y);
        }
    p.colour(kGridColour);
    if (s.grids.Wh_gridHor) {
        for (int j = 0; j <= kDivisions; ++j) {
            const float y = static_cast<float>(bottom) - static_cast<float>(j) * division;
            p.line(left, y, right, y);
        }
    } else {
        p.line(left, bottom, right, bottom);
        p.line(left, bottom - kCeiling * sy, right, bottom - kCeiling * sy);
    }
    if (s.grids.Wh_gridVer) {
        for (int i = 0; i <= 8; ++i) {
            const float x = static_cast<float>(left + i * 400 * sx / 8);
            p.line(x, bottom, x, kPlotTop);
        }
    } else {
        p.line(left, bottom, left, kPlotTop);
        p.line(left + 400 * sx, bottom, left + 400 * sx, kPlotTop);
    }
    for (int i = 1; i <= 39; ++i) {
        const float x = static_cast<float>(left + i * 400 * sx / 40);
        p.line(x, bottom, x, bottom - 3);
    }
    if (!s.grids.Wh_gridHor)
        for (int j = 1; j < kDivisions; ++j) {
            const float y = static_cast<float>(bottom) - static_cast<float>(j) * division;
            p.line(left, y, 41, y);
        }

    p.textColour(0x000000);
    p.font(s.fontFamily, L.scale == 1 ? s.labelSize : static_cast<int>(roundHalfAway(10 * L.scale)), s.bold);
    const int halfWidth = static_cast<int>(p.width(Text::formatMask(350, "#")) / (2 * L.scale));
    for (int i = 0; i <= 8; ++i)
        p.text(left + i * 400 * sx / 8 - halfWidth, L.xLabelBaseline(), Text::formatMask(350 + 400 * i / 8, "#"));
    const int indent = static_cast<int>(p.width(Text::formatMask(kCeiling / kUnit, "#.0")) / L.scale + 3);
    for (int j = 1; j <= kDivisions; ++j)
        p.text(left - indent, (L.canvasHeight - kCanvasOffset) - j * sy * kCeiling / kDivisions + 4 + kCanvasOffset,
               Text::formatMask(j * kCeiling / (kDivisions * kUnit), "#.0"));
    p.text(left - indent, L.canvasHeight + 4, "0");

    if (s.grids.Wh_gridY1) {
        p.colour(kUnitLineColour);
        p.line(left, bottom - sy * kUnit, right, bottom - sy * kUnit);
    }
    for (int k : kShowOrder) {
        if (!s.drawn[static_cast<std::size_t>(k)]) continue;
        p.colour(s.colours[static_cast<std::size_t>(k)]);
        const auto& pts = s.points[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < 35; ++i)
            p.line(static_cast<double>(pts[0][i]), static_cast<double>(pts[1][i]), static_cast<double>(pts[0][i + 1]),
                   static_cast<double>(pts[1][i + 1]));
    }
    p.picture(left, bottom, L.scale == 1 ? s.strip : s.strip2X);
}

// Title, axis titles, legend, result lines and footer of a saved image.
void drawTexts(Painter& p, const Scene& s, const Layout& L) {
    const int size = static_cast<int>(roundHalfAway(10 * L.scale));
    const float middle = static_cast<float>(kPlotLeft + (L.canvasWidth - kPlotLeft - kPlotRightMargin) / 2.0);
    auto halfWidth = [&](const std::string& t) { return static_cast<int>(p.width(t) / (2 * L.scale)); };
    p.textColour(0x000000);
    p.font(s.fontFamily, size, true);
    const std::string title = "PAPER WHITENESS ANALYSIS";
    p.text(middle - halfWidth(title), 16.25, title);
    p.font(s.fontFamily, size, s.bold);
    const std::string xTitle = "wavelength (nm)";
    const int h = static_cast<int>(std::floor(p.height(xTitle) / L.scale));
    p.text(middle - halfWidth(xTitle), L.canvasHeight + 25 + h, xTitle);
    p.text(48, 25, "Reflectance");

    const int columns[2] = {15, 275};
    for (int c = 0; c < 2; ++c) {
        int baseline = L.canvasHeight + 55;
        for (const LegendEntry& e : s.legend[static_cast<std::size_t>(c)]) {
            p.swatch(columns[c] + 5, baseline - 4, s.colours[static_cast<std::size_t>(e.curve)]);
            p.textColour(0x000000);
            p.text(columns[c] + 15, baseline, e.text);
            baseline += kLineStep;
        }
    }
    int baseline = L.canvasHeight + 55 + 4 * kLineStep;
    for (const TextLine& line : s.results) {
        p.text(38, baseline, line.text);
        p.text(260, baseline, line.note);
        baseline += kLineStep;
    }
    baseline = static_cast<int>(L.canvasHeight + 55 + 8.8 * kLineStep);
    p.textColour(kGridColour);
    p.text(15, baseline, dateLine(s.date, s.time));
    const std::string version = versionLine(s.version);
    const int versionWidth = static_cast<int>(p.width(version) / L.scale);
    p.text(L.canvasWidth - 15 - versionWidth, baseline, version);
}

}  // namespace

QImage draw(const Scene& s, double scale, bool full) {
    Layout L;
    L.canvasWidth = s.canvasWidth;
    L.canvasHeight = s.canvasHeight;
    L.scale = full ? scale : 1;
    QImage image(L.pictureWidth(), L.pictureHeight(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    // On the canvas the empty parts let the window show through.
    image.fill(full ? Qt::white : Qt::transparent);
    Painter p(image, L);
    drawPlot(p, s, L);
    if (full) drawTexts(p, s, L);
    return image;
}

}  // namespace WhitenessGraph
