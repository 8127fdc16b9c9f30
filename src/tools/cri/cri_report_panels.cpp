#include "tools/cri/cri_report_panels.h"

#include <QPainterPath>
#include <cmath>

#include "app/pictures.h"
#include "colour/tm30/catmull_rom.h"
#include "platform/number_format.h"
#include "tools/cri/cri_drawing.h"
#include "tools/cri/cri_grading.h"
#include "tools/cri/cri_report_painter.h"
#include "tools/cri/cri_tm30_geometry.h"

namespace TM30Report {

namespace {

const QColor kBlack(0, 0, 0), kGrid(160, 160, 160), kBand(240, 240, 240), kTestRed(240, 80, 70);

QString masked(double v, const char* mask) { return QString::fromStdString(Text::formatMask(v, mask)); }

}  // namespace

QImage shiftChart(int r, Shift kind, std::span<const double, 16> values, int preference) {
    const ShiftGeometry geo{r, shiftRange(kind, preference, values)};
    QImage picture = newPicture(geo.W(), geo.H());
    ReportPainter p(picture, r);
    const double a = geo.a(), b = geo.b(), H = geo.H(), w = geo.binWidth(), y0 = geo.y0(), c = geo.c();
    p.setPen();
    for (int k = 1; k <= 7; ++k) p.line(a, geo.levelY(k), b, geo.levelY(k), kGrid);
    p.frame(a, geo.d(), geo.frameWidth(), geo.frameHeight(), kBlack);
    p.line(a, y0, b, y0, kBlack);
    for (int k = 1; k <= 7; ++k) p.line(a, geo.levelY(k), a + 0.04 * r, geo.levelY(k), kBlack);
    p.setFont(kChartText);
    for (int k = 0; k <= 8; ++k) {
        const QString label = shiftScaleLabel(kind, geo.levelValue(k));
        p.text(a - geo.labelGap(kind) - p.width(label), geo.levelY(k) + 0.02 * H, label);
    }
    p.setBold(true);
    p.rotatedText(0.17 * r, H / 2,
                  kind == Shift::Chroma ? QStringLiteral("Local Chroma Shift (Rcs,h)")
                                        : QStringLiteral("Local Hue Shift (Rhs,h) (radian)"));
    p.setBold(false);
    for (int j = 0; j < 16; ++j) {
        const double v = values[static_cast<std::size_t>(j)];
        const QString label = shiftValueLabel(kind, v);
        const bool isNan = label == QLatin1String("nan");
        p.rotatedText(a + (j + 0.65) * w, geo.valueLabelY(v, isNan, p.width(label)), label);
    }
    for (int j = 0; j < 16; ++j) {
        const double v = values[static_cast<std::size_t>(j)];
        if (std::isnan(v)) continue;
        const QColor colour = HueBinColors()[static_cast<std::size_t>(j)];
        if (v < 0)
            p.fill(a + (j + 0.1) * w, y0 + 1, 0.8 * w, -v * c, colour);
        else
            p.fill(a + (j + 0.1) * w, y0 - v * c, 0.8 * w, v * c, colour);
    }
    return picture;
}

QImage binFidelityChart(int r, std::span<const double, 16> rfh) {
    const FidelityGeometry geo{r, Fidelity::ByBin};
    QImage picture = newPicture(geo.W(), geo.H());
    ReportPainter p(picture, r);
    const double a = geo.a(), b = geo.b(), H = geo.H(), w = geo.slot(), y0 = geo.y0(), c = geo.c(), u = geo.u();
    p.setPen();
    p.fill(a, u, geo.W() - a - geo.m(), 10 * c, kBand);
    for (int i = 1; i <= 10; ++i) p.line(a, y0 - 10 * i * c, b, y0 - 10 * i * c, kGrid);
    p.frame(a, u, geo.frameWidth(), geo.frameHeight(), kBlack);
    for (int i = 1; i <= 10; ++i) p.line(a, y0 - 10 * i * c, a + 0.04 * r, y0 - 10 * i * c, kBlack);
    p.setFont(kChartText);
    for (int k = 1; k <= 11; ++k) {
        const QString label = masked(110 - 10 * k, "-#");
        p.text(a - 0.05 * r - p.width(label), u + 10 * k * c + 0.02 * H, label);
    }
    p.setBold(true);
    p.rotatedText(0.17 * r, H / 2, QStringLiteral("Local Color Fidelity (Rf,h)"));
    p.setBold(false);
    for (int j = 0; j < 16; ++j) {
        const auto v = TM30Plot::rounded(rfh[static_cast<std::size_t>(j)]);
        const QString label = binFidelityLabel(rfh[static_cast<std::size_t>(j)]);
        const double y = label == QLatin1String("nan") || !v ? y0 - 0.02 * H : y0 - *v * c - 0.02 * H;
        p.text(a + (j + 0.5) * w - p.width(label) / 2, y, label);
    }
    for (int j = 0; j < 16; ++j)
        if (const auto v = TM30Plot::rounded(rfh[static_cast<std::size_t>(j)]))
            p.fill(a + (j + 0.1) * w, y0 - *v * c, 0.8 * w, *v * c, HueBinColors()[static_cast<std::size_t>(j)]);
    return picture;
}

QImage sampleFidelityChart(int r, std::span<const double> Ri, const CRIPatches::PatchColours<99>& rgb) {
    const FidelityGeometry geo{r, Fidelity::BySample};
    QImage picture = newPicture(geo.W(), geo.H());
    ReportPainter p(picture, r);
    const double a = geo.a(), b = geo.b(), H = geo.H(), w = geo.slot(), y0 = geo.y0(), c = geo.c(), u = geo.u(),
                 d = geo.d();
    p.setPen();
    for (int i = 1; i <= 9; ++i) p.line(a, y0 - 10 * i * c, b, y0 - 10 * i * c, kGrid);
    p.frame(a, u, geo.frameWidth(), geo.frameHeight(), kBlack);
    for (int i = 1; i <= 9; ++i) p.line(a, y0 - 10 * i * c, a + 0.04 * r, y0 - 10 * i * c, kBlack);
    for (int i = 0; i <= 99; ++i) p.line(a + i * w, y0, a + i * w, y0 + 0.04 * r, kBlack);
    p.setFont(kChartText);
    for (int k = 0; k <= 10; ++k) {
        const QString label = masked(100 - 10 * k, "-#");
        p.text(a - 0.045 * r - p.width(label), u + 10 * k * c + 0.02 * H, label);
    }
    p.setBold(true);
    p.rotatedText(0.09 * r, u + (H - d - u) / 2, QStringLiteral("Color Sample Fidelity (Rf,ces)"));
    p.setBold(false);
    for (int i = 0; i <= 96; i += 3) {
        const QString label = sampleLabel(i);
        p.rotatedText(a + (i + 1) * w, (H - d) + 0.31 * r - p.width(label) / 2, label);
    }
    const auto& ref = rgb.RGB[0];
    for (int i = 0; i < 99 && i < static_cast<int>(Ri.size()); ++i)
        if (const auto v = TM30Plot::rounded(Ri[static_cast<std::size_t>(i)]))
            p.fill(a + (i + 0.125) * w, y0 - *v * c, 0.75 * w, *v * c,
                   CRIDraw::truncatedColour(ref[0][static_cast<std::size_t>(i)], ref[1][static_cast<std::size_t>(i)],
                                            ref[2][static_cast<std::size_t>(i)]));
    return picture;
}

QImage spectrumPanel(int r, const CRIProcessing::Spectrum5nm& test, const CRIProcessing::Spectrum5nm& reference,
                     double Y) {
    const SpectrumGeometry geo{r, Y};
    QImage picture = newPicture(geo.W(), geo.H());
    ReportPainter p(picture, r);
    const double ml = geo.ml(), mt = geo.mt(), mb = geo.mb(), mr = geo.mr(), xr = geo.xr(), yb = geo.yb(),
                 kx = geo.kx(), P = geo.P(), W = geo.W(), H = geo.H();
    p.setPen();
    for (int j = 1; j <= 4; ++j) p.line(ml, yb - j * P / 5, xr, yb - j * P / 5, kGrid);
    for (int i = 1; i <= 7; ++i) p.line(ml + 50 * i * kx, yb, ml + 50 * i * kx, mt, kGrid);
    p.frame(ml, mt, xr - ml + 1, yb - mt + 1, kBlack);
    for (int k = 1; k <= 39; ++k) {
        const double x = ml + 10 * k * kx;
        if (k % 10 == 5)
            p.line(x, yb + 0.04 * r, x, yb - 0.04 * r, kBlack);
        else
            p.line(x, yb, x, yb - 0.04 * r, kBlack);
    }
    p.setFont(kChartText);
    for (const int nm : {400, 500, 600, 700}) {
        const QString s = masked(nm, "#");
        p.text(geo.x(nm) - p.width(s) / 2, H - mb + 0.13 * r, s);
    }
    const double mid = mt + (H - mb - mt) / 2;
    p.setBold(true);
    p.rotatedText(0.09 * r, mid, QStringLiteral("Radiant Power"));
    p.setBold(false);
    p.rotatedText(0.225 * r, mid, QStringLiteral("(Equal Luminous Flux)"));
    p.setBold(true);
    const QString axis = QStringLiteral("Wavelength (nm)");
    p.text(ml + (W - ml - mr - p.width(axis)) / 2, H - mb + 0.25 * r, axis);
    p.text(geo.x(605), mt + P / 10, QStringLiteral("Ref."));
    p.text(geo.x(705), mt + P / 10, QStringLiteral("Test"), kTestRed);
    const auto curve = [&](const CRIProcessing::Spectrum5nm& s, const SizeTable& pen, QColor colour) {
        p.setPen(pen);
        QPolygonF points;
        for (int n = 0; n <= 70; ++n) points << QPointF(ml + (30 + 5 * n) * kx, geo.y(s[static_cast<std::size_t>(n)]));
        for (int n = 0; n < 70; ++n) p.line(points[n].x(), points[n].y(), points[n + 1].x(), points[n + 1].y(), colour);
    };
    const double legendY = mt + 0.065 * P;
    curve(test, {2, 3, 6, 12}, kTestRed);
    p.line(geo.x(655), legendY, geo.x(695), legendY, kTestRed);
    curve(reference, {1, 1.5, 3, 6}, kBlack);
    p.line(geo.x(555), legendY, geo.x(595), legendY, kBlack);
    return picture;
}

QImage chromaticityPanel(int r, double X, double Y, double Z) {
    QImage picture = newPicture(pixels(0.875, r), pixels(0.85, r));
    ReportPainter p(picture, r);
    p.setPen();
    p.frame(0, 0, picture.width(), picture.height(), kBlack);
    p.setFont({11, 17, 34, 68}, true, true);
    const QString labels[] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("u'"), QStringLiteral("v'")};
    for (int row = 0; row < 4; ++row) p.text(0.17 * r - p.width(labels[row]) / 2, panelBaseline(row, r), labels[row]);
    p.setItalic(false);
    const auto values = chromaticityTexts(X, Y, Z);
    for (int row = 0; row < 4; ++row) p.text(0.37 * r, panelBaseline(row, r), values[static_cast<std::size_t>(row)]);
    return picture;
}

QImage cie13Panel(int r, double Ra, double R9) {
    const SizeTable main{11, 17, 34, 68}, sub{9, 13, 26, 52};
    QImage picture = newPicture(pixels(0.9, r), pixels(0.85, r));
    ReportPainter p(picture, r);
    const double W = picture.width();
    p.setPen();
    p.frame(0, 0, W, picture.height(), kBlack);
    p.setFont(main);
    for (const auto& [text, row] : {std::pair{QStringLiteral("CIE 13.3-1995"), 0}, {QStringLiteral("(CRI)"), 1}})
        p.text((W - p.width(text)) / 2, panelBaseline(row, r), text);
    p.setFont(main, true, true);
    const double wR = p.width(QStringLiteral("R"));
    p.text(0.175 * r, panelBaseline(2, r), QStringLiteral("R"));
    p.text(0.175 * r, panelBaseline(3, r), QStringLiteral("R"));
    p.setFont(sub, true, false);
    const double h = p.lineHeight();
    p.text(0.175 * r + 1.2 * wR, panelBaseline(2, r) + 0.25 * h, QStringLiteral("a"));
    p.text(0.175 * r + 1.2 * wR, panelBaseline(3, r) + 0.25 * h, QStringLiteral("9"));
    p.setFont(main, true, false);
    for (const auto& [value, row] : {std::pair{Ra, 2}, {R9, 3}}) {
        const QString s = masked(value, "-#");
        p.text(0.625 * r - p.width(s) / 2, panelBaseline(row, r), s);
    }
    return picture;
}

QImage colourVectorGraphic(int r, const CRIProcessing::ProcessedRow& row) {
    const int S = pixels(3, r);
    QImage picture = newPicture(S, S);
    ReportPainter p(picture, r);
    if (const auto back = Pictures::CVGbackground())
        p.picture(0, 0, back->scaled(S, S, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // ±150 units over the panel, as on the screen's graphic.
    const double s = (S - 1) / 300.0, cx = 150 * s, cy = (S - 1) - 150 * s;
    const auto map = [&](double a, double b) { return QPointF(a * s + cx, cy - b * s); };
    const double unit = S / 235.0;  // the screen graphic's pixel at report size
    QPainter& g = p.g();
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(0, 0, 255), 2 * unit));
    g.drawEllipse(map(0, 0), 100 * s, 100 * s);

    const auto& cvg = row.TM3018.CVG;
    Array2D<double> P(2, 16), Q;
    bool complete = true;
    for (int b = 0; b < 16; ++b) {
        P(0, b) = cvg[1][0][static_cast<std::size_t>(b)];
        P(1, b) = cvg[1][1][static_cast<std::size_t>(b)];
        complete = complete && std::isfinite(P(0, b)) && std::isfinite(P(1, b));
    }
    if (complete) {
        GlobalVariables::InterpolPolyCatmullRom(P, 10, Q);
        QPainterPath path;
        for (std::size_t q = 0; q < Q.cols(); ++q) {
            const QPointF pt = map(Q(0, q), Q(1, q));
            q == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        path.closeSubpath();
        g.setPen(QPen(QColor(255, 0, 0), 2 * unit));
        g.drawPath(path);
    }
    g.setPen(QPen(Qt::black, 2 * unit, Qt::SolidLine, Qt::RoundCap));
    for (std::size_t b = 0; b < 16; ++b) {
        const double ta = cvg[0][0][b], tb = cvg[0][1][b], ha = cvg[1][0][b], hb = cvg[1][1][b];
        if (!std::isfinite(ta) || !std::isfinite(tb) || !std::isfinite(ha) || !std::isfinite(hb)) continue;
        const QPointF tail = map(ta, tb), tip = map(ha, hb);
        g.drawLine(tail, tip);
        const double dx = tip.x() - tail.x(), dy = tip.y() - tail.y(), len = std::hypot(dx, dy);
        if (len < unit) continue;
        const double ux = dx / len, uy = dy / len, barb = 6 * unit;
        for (const double side : {-1.0, 1.0}) {
            // Barbs at ±30° from the shaft.
            const double bx = -ux * 0.866 - side * uy * 0.5, by = -uy * 0.866 + side * ux * 0.5;
            g.drawLine(tip, tip + QPointF(bx * barb, by * barb));
        }
    }
    p.setFont({11, 17, 34, 68}, true);
    const double margin = 0.06 * r, top = margin + p.lineHeight() * 0.8, bottom = S - margin;
    const QString rf = "Rf " + masked(std::round(row.TM3018.Ri[99]) + 0.0, "-#");
    const QString rg = "Rg " + masked(std::round(row.TM3018.Ri[100]) + 0.0, "-#");
    const QString cct = "CCT " + QString::fromStdString(CRIGrading::headerFixed(0, row).text);
    const auto duvGraded = CRIGrading::headerSelectable(0, row, CRIGrading::SelectRule::Refresh);
    const QString duv = "Duv " + QString::fromStdString(duvGraded ? duvGraded->text : std::string());
    p.text(margin, top, rf);
    p.text(S - margin - p.width(rg), top, rg);
    p.text(margin, bottom, cct);
    p.text(S - margin - p.width(duv), bottom, duv);
    return picture;
}

}  // namespace TM30Report
