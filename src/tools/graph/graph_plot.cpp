// The Graph window's plots and patches: both plots drawn into one picture
// from which the two canvases paint their parts, saved as an image file by
// "Save image...", the readout of wavelength
// and values under the pointer over the sample plot, and the patch canvas.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <filesystem>

#include "app/image_save.h"
#include "app/output_fonts.h"
#include "app/report_save.h"
#include "platform/message_service.h"

#include "app/widgets/layout_fonts.h"
#include "platform/number_format.h"
#include "tools/graph/graph_window.h"

namespace {

constexpr QRgb kGrid = 0xC8C8C8;
constexpr QRgb kGridSecond = 0xE6E6E6;

// The label of an axis value: as many decimals as its size needs.
QString axisLabel(double v) {
    const char* mask = v >= 10 ? "#" : v >= 1 ? "#.0" : v >= 0.1 ? "#.00" : "#.000";
    return QString::fromStdString(Text::formatMask(v, mask));
}

struct PlotFrame {
    QRect area;  // the canvas in window coordinates
    bool hor, horSecond, ver;
};

// Axes, wavelength labels, grids and the y labels of one plot.
void drawFrame(QPainter& g, const PlotFrame& f, double leftTop, double rightTop, bool rightAxis) {
    const int W = f.area.width(), H = f.area.height();
    g.save();
    g.translate(f.area.topLeft());
    g.fillRect(0, 0, W, H, Qt::white);
    const double xs = (W - GraphModel::kLeft - GraphModel::kRight) / 400.0;
    const int top = GraphModel::kTop, bottom = H - 1;
    g.setFont(OutputFonts::system(11));  // the plots are saved as a picture too
    for (int nm = 350; nm <= 750; nm += 50) {
        const int x = static_cast<int>(GraphModel::kLeft + (nm - 350) * xs);
        if (f.ver || nm == 350 || nm == 750) {
            g.setPen(QColor::fromRgb(nm == 350 || nm == 750 ? 0x000000 : kGrid));
            g.drawLine(x, top, x, bottom);
        }
        g.setPen(Qt::black);
        g.drawText(QRect(x - 20, top - 16, 40, 14), Qt::AlignCenter, QString::number(nm));
    }
    const int x0 = GraphModel::kLeft, x1 = W - GraphModel::kRight;
    for (int q = 0; q <= 8; ++q) {
        const bool major = q % 2 == 0;
        if (q == 0 || q == 8 || (major && f.hor) || (!major && f.horSecond)) {
            const int y = static_cast<int>(top + (bottom - top) * q / 8.0);
            g.setPen(QColor::fromRgb(q == 0 || q == 8 ? 0x000000 : major ? kGrid : kGridSecond));
            g.drawLine(x0, y, x1, y);
        }
    }
    g.setPen(Qt::black);
    g.drawText(QRect(0, top - 6, x0 - 3, 12), Qt::AlignRight | Qt::AlignVCenter, axisLabel(leftTop));
    g.drawText(QRect(0, bottom - 11, x0 - 3, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    if (rightAxis) {
        g.setPen(QColor::fromRgb(0xFF0000));
        g.drawText(QRect(x1 + 3, top - 6, GraphModel::kRight - 3, 12), Qt::AlignLeft | Qt::AlignVCenter, axisLabel(rightTop));
    }
    g.restore();
}

void drawCurve(QPainter& g, const QRect& area, const std::array<std::array<int, 36>, 2>& points, QRgb colour) {
    QPainterPath path;
    for (int i = 0; i < GraphModel::kPoints; ++i) {
        const QPointF p(area.left() + points[0][i], area.top() + std::min(points[1][i], area.height() - 1));
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    g.save();
    g.setClipRect(area);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor::fromRgb(colour), 1.5));
    g.drawPath(path);
    g.restore();
}

// The dashed line of reflectance 1 on a plot whose axis reaches above it.
void drawReflectanceOne(QPainter& g, const QRect& area, double range, double norm, double mag) {
    const int H = area.height();
    const double y = H - (H - GraphModel::kTop) / range * mag / norm;
    if (!std::isfinite(y) || y <= GraphModel::kTop || y >= H) return;
    g.save();
    g.translate(area.topLeft());
    g.setPen(QPen(QColor::fromRgb(0x0000FF), 1, Qt::DashLine));
    g.drawLine(QPointF(GraphModel::kLeft, y), QPointF(area.width() - GraphModel::kRight, y));
    g.restore();
}

}  // namespace

void Graph::spectrumDraw(int mode) {
    spectrumPict = QImage(design().content, QImage::Format_RGB32);  // the content may not be laid out yet
    spectrumPict.fill(Qt::white);
    QPainter g(&spectrumPict);
    const QRect sp = spCan->geometry(), math = mathCan->geometry();
    auto magOf = [&](int row) { return data.S_Ymag[row] > 0 ? data.S_Ymag[row] : 1; };
    auto axisTop = [&](int row) { return (data.S_Yrange[row] > 0 ? data.S_Yrange[row] : 1) / magOf(row); };
    drawFrame(g, {sp, Graph_gridSpHor, Graph_gridSpHorSecond, Graph_gridSpVer}, hasSample(0) ? axisTop(0) : axisTop(1),
              axisTop(1), hasSample(0) && hasSample(1));
    drawFrame(g, {math, Graph_gridMathHor, Graph_gridMathHorSecond, Graph_gridMathVer}, axisTop(2), axisTop(2), false);
    for (int side = 0; side < 2; ++side) {
        if (!hasSample(side)) continue;
        if (Graph_gridSpY1 && sideMode(side) == GraphModel::Reflectance)
            drawReflectanceOne(g, sp, data.S_Yrange[side], data.S_Ynorm[side], magOf(side));
        drawCurve(g, sp, data.GraphSpectrumCanvas[side], side == 0 ? 0x000000 : 0xFF0000);
    }
    const int op = mathChoice();
    const bool vs = op >= 6;
    const bool result = op != 0 && (vs ? hasSample(op - 6) : hasSample(0) && hasSample(1));
    if (result) {
        if (Graph_gridMathY1 && !vs && sideMode(0) == GraphModel::Reflectance && sideMode(1) == GraphModel::Reflectance)
            drawReflectanceOne(g, math, data.S_Yrange[2], data.S_Ynorm[2], magOf(2));
        if (vs) drawCurve(g, math, data.GraphSpectrumCanvas[3], 0x008000);
        drawCurve(g, math, data.GraphSpectrumCanvas[2], 0x0000FF);
    }
    g.end();
    spCan->update();
    mathCan->update();
    if (mode == 1) saveImage();
}

QImage Graph::plotsImage() const { return spectrumPict.copy(spCan->geometry().united(mathCan->geometry())); }

void Graph::saveImage() {
    Messages::SaveNaming naming;
    naming.name = ImageSave::savedName;
    const std::string path = Messages::saveFile("", "", "Graph_Plots.png", ImageSave::filter(), naming);
    if (path.empty()) return;
    Files::WriteError failure("", 0);
    if (!ImageSave::write(plotsImage(), path, &failure))
        Messages::show(ReportSave::fileErrorText("35", std::filesystem::path(path).filename().string()) +
                       ReportSave::reasonLine(failure));
}

void Graph::spCan_MouseMove(int x, int y) {
    (void)y;
    std::array<std::string, 2> texts;
    if (!GraphModel::readout(data, {hasSample(0), hasSample(1)}, x, spCan->width(), texts)) return;
    GraphText[4]->setText(QString::fromStdString(texts[0]));
    GraphText[5]->setText(QString::fromStdString(texts[1]));
}

void Graph::spCan_MouseExit() {
    for (int side = 0; side < 2; ++side)
        GraphText[4 + side]->setText(
            QString::fromStdString(GraphModel::summaryText(data, side, GraphModel::sideTitle(data, side))));
}

void Graph::paintPatches(QPainter& g) {
    // The math patch shows only under an operation that combines S1 and S2.
    const bool mathShown = !graphMath[0]->Value() && !graphMath[6]->Value() && !graphMath[7]->Value();
    const int H = mathShown ? 108 : 79;
    if (PatchCanvas->height() != H) PatchCanvas->resize(PatchCanvas->width(), H);
    const int W = PatchCanvas->width();
    QImage image = display_.newBitmap(QSize(W, H));
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(LayoutFonts::smallSystem());
    for (int side = 0; side < 2; ++side) {
        const int x = 39 * side;
        if (!hasSample(side)) {
            p.fillRect(x, 0, 40, 79, QColor::fromRgb(0xDADADA));
        } else {
            p.fillRect(x, 0, 40, 79, QColor::fromRgb(GraphPatchColor[side]));
            p.setPen(QColor::fromRgb(GraphClipColor[side]));
            p.drawText(side == 0 ? 3 : W - 12, 74, QString::fromStdString(Graph_clip[side]));
        }
        if (side == 1) {
            p.setPen(Qt::black);
            p.drawLine(QLineF(39, 0, 39, 19.75));
            p.drawLine(QLineF(39, 59.25, 39, 79));
        }
    }
    if (mathShown) {
        p.fillRect(0, 79, W, 30, QColor::fromRgb(GraphPatchColor[5]));
        p.setPen(QColor::fromRgb(GraphClipColor[5]));
        p.drawText(3, H - 5, QString::fromStdString(Graph_clip[5]));
        p.setPen(Qt::black);
        p.drawLine(QLineF(0, 79, W / 8.0, 79));
        p.drawLine(QLineF(3 * W / 8.0, 79, 5 * W / 8.0, 79));
        p.drawLine(QLineF(W - W / 8.0, 79, W, 79));
    }
    // The frame round the whole canvas: columns 0 … W − 1, rows 0 … H − 1.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, W - 1, H - 1);
    p.end();
    g.drawImage(0, 0, image);
}
