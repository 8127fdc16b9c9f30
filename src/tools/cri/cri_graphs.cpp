// The CRI window's pictures of the CIE 13.3, CQS and CRI2012 results and the
// spectrum plot: each builder makes a new picture of its canvas's size,
// stores it and draws into it. A builder never throws: a failure leaves the
// picture as far as it was drawn, a value that is not a number draws no
// point, line or bar.
#include <cmath>

#include "app/pictures.h"
#include "app/widgets/layout_fonts.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_drawing.h"
#include "tools/cri/cri_tm30_graphs.h"
#include "tools/cri/cri_window.h"

using namespace CRIDraw;
using CRIPlot::BarChartGeometry;
using CRIPlot::PatchGrid;
using CRIPlot::PlotMapping;

namespace {

const QColor kGround(235, 235, 235), kGrid(192, 192, 192), kAxis(128, 128, 128);
const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kBlack(0, 0, 0), kWhite(255, 255, 255);


QString masked(double v, const char* m) { return QString::fromStdString(Text::formatMask(v, m)); }

int t(double v) { return static_cast<int>(v); }

// A set of samples (set, component, sample) as dots joined in order.
template <class Table>
void plotSet(QPainter& g, const PlotMapping& m, const Table& data, int set, int first, int last, bool closed,
             int ringAt, QColor colour) {
    std::vector<std::optional<CRIPlot::Point>> pts;
    for (int s = first; s <= last; ++s) pts.push_back(m.map(data[set][1][s], data[set][2][s]));
    const auto joined = [&](std::size_t a, std::size_t b) {
        if (pts[a] && pts[b]) line(g, pts[a]->x, pts[a]->y, pts[b]->x, pts[b]->y, colour);
    };
    for (std::size_t i = 1; i < pts.size(); ++i) joined(i - 1, i);
    if (closed && pts.size() > 1) joined(pts.size() - 1, 0);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (!pts[i]) continue;
        const int x = pts[i]->x, y = pts[i]->y;
        if (first + int(i) == ringAt) {
            dot(g, x - 3, y - 3, 7, colour);
            dot(g, x - 1, y - 1, 3, kWhite);
        } else {
            dot(g, x - 2, y - 2, 5, colour);
        }
    }
}

// A plot picture: ground, background, then reference (blue) and test (red).
template <class Table>
void plotPicture(QImage& picture, const QImage& back, const PlotMapping& m, const Table& data, int first, int last,
                 bool closed, int ringAt) {
    QPainter g(&picture);
    prepare(g);
    g.fillRect(picture.rect(), kGround);
    if (!back.isNull()) g.drawImage(0, 0, back);
    plotSet(g, m, data, 0, first, last, closed, ringAt, kBlue);
    plotSet(g, m, data, 1, first, last, closed, ringAt, kRed);
}

// What differs between the three bar charts.
struct BarFamily {
    const char* title;
    const char* prefix;
    int bars;           // sample bars
    int x0, pitch, barWidth;
    int summaryX;
    int labelX0;                  // anchor of the first label
    int firstRunDy, secondRunDy;  // label rows above the bottom edge
    int summaryDx, summaryDy;
    const char* summary;
    bool summaryBetween;  // the summary label between the two runs
    bool signedBars;      // negative values below the zero line
    int firstRun;         // labels in the first run
};

template <std::size_t N, std::size_t M>
void drawBars(QPainter& g, const BarChartGeometry& geo, const BarFamily& f, const std::array<double, N>& values,
              const CRIPatches::PatchColours<M>& colours) {
    const int W = geo.width, H = geo.height;
    g.fillRect(QRect(0, 0, W, H), kGround);
    const int n = geo.scale.lines;
    for (int i = 1; i <= n - 2; ++i) line(g, 22, geo.lineY(i), W - 4, geo.lineY(i), kGrid);
    outline(g, 22, 29, W - 25, H - 57, kBlack);
    if (f.signedBars && geo.scale.span > 100) line(g, 22, geo.zeroY(), W - 4, geo.zeroY(), kBlack);
    for (int i = 1; i <= n - 2; ++i) line(g, 22, geo.lineY(i), 25, geo.lineY(i), kBlack);
    for (int j = 0; j < n; ++j) {
        const int v = geo.labelValue(j);
        g.setFont(graphFont(9, v == 80));
        text(g, 14 - BarChartGeometry::labelShift(v), geo.labelBaseline(j), masked(v, "-#"), kBlack);
    }
    g.setFont(graphFont(9));
    const auto label = [&](int i, int dy) {
        rotatedText(g, f.labelX0 + f.pitch * i, H - dy, QString("%1%2").arg(f.prefix).arg(i + 1), kBlack);
    };
    const auto summaryLabel = [&] {
        g.setFont(graphFont(9, true));
        rotatedText(g, f.summaryDx, H - f.summaryDy, f.summary, kBlack);
        g.setFont(graphFont(9));
    };
    for (int i = 0; i < f.firstRun; ++i) label(i, f.firstRunDy);
    if (f.summaryBetween) summaryLabel();
    for (int i = f.firstRun; i < f.bars; ++i) label(i, f.secondRunDy);
    if (!f.summaryBetween) summaryLabel();
    g.setFont(graphFont(11));
    const int w = g.fontMetrics().horizontalAdvance(f.title);
    text(g, 7 + (W - w) / 2.0, 21.75, f.title, kBlack);

    const int y0 = geo.zeroY();
    for (int i = 0; i < f.bars; ++i) {
        const auto h = geo.barHeight(values[i]);
        if (!h) continue;
        const QColor c = truncatedColour(colours.RGB[0][0][i], colours.RGB[0][1][i], colours.RGB[0][2][i]);
        const int x = f.x0 + f.pitch * i;
        if (!f.signedBars || *h >= 0) {
            fill(g, x, y0 - *h, f.barWidth, *h, c);
        } else {
            const auto rows = geo.barRows(*h);
            fill(g, x, rows.top, f.barWidth, rows.count, c);
        }
    }
    if (const auto h = geo.barHeight(values[f.bars])) {
        fill(g, f.summaryX, y0 - *h, 7, *h, QColor(254, 254, 254));
        outline(g, f.summaryX, y0 - *h, 7, *h + 1, kBlack);
    }
}

}  // namespace

double CRI::input_Yrange() const { return CRIPlot::input_Yrange(processed.REF_spectrum5nm, processed.TEST_spectrum5nm); }

void CRI::Build_spectrumPict() {
    silently([this] {
        const int W = spectrumCanvas->width(), H = spectrumCanvas->height();
        spectrumPict = newBackground(QSize(W, H));
        QPainter g(&spectrumPict);
        prepare(g);
        const CRIPlot::SpectrumMapping m{W, H, input_Yrange()};
        const double sx = m.sx(), sy = m.sy(), R = m.range;
        for (int j = 1; j <= 4; ++j) {
            const int y = t((H - 15) - j * sy * R / 5);
            line(g, 0, y, W - 1, y, kGrid);
        }
        for (int j = 1; j <= 7; ++j) {
            const int x = t(j * sx * 400 / 8);
            line(g, x, H - 15, x, 0, kGrid);
        }
        outline(g, 0, 0, t(400 * sx + 1), t(R * sy + 1), kAxis);
        for (int j = 1; j <= 39; ++j) {
            const int x = t(j * sx * 400 / 40);
            line(g, x, H - 15, x, H - 18, kAxis);
        }
        g.setFont(graphFont(9));
        for (int j = 0; j <= 3; ++j) text(g, t(50 * sx + 100 * j * sx - 7), H - 3, masked(400 + 100 * j, "#"), kBlack);

        std::string& pref = GlobalVariables::PrefCRI_RefSpectrum;
        const CRIProcessing::Spectrum5nm* ref = &processed.REF_spectrum5nm;
        if (pref == "TM-30-15") {
            ref = &processed.TM3015.REF_spectrum;
        } else if (pref == "TM-30-18" || pref == "TM-30-20") {
            pref = "TM-30-20";
            ref = &processed.TM3018.REF_spectrum;
        } else {
            pref = "CRI/CQS";
        }
        text(g, 6, 10, QString::fromStdString("Ref. " + pref), kBlue);
        const bool sample = !RefPatch_Name.empty();
        if (sample) text(g, 6, 21, QString::fromStdString(RefPatch_Name), kBlack);
        const auto curve = [&](const CRIProcessing::Spectrum5nm& s, bool unit, QColor c) {
            for (int k = 1; k <= 70; ++k) {
                const auto a = unit ? m.yUnit(s[k - 1]) : m.y(s[k - 1]);
                const auto b = unit ? m.yUnit(s[k]) : m.y(s[k]);
                if (a && b) line(g, m.x(k - 1), *a, m.x(k), *b, c);
            }
        };
        curve(*ref, false, kBlue);
        curve(processed.TEST_spectrum5nm, false, kRed);
        if (sample) curve(RefPatch_spectra, true, kAxis);
    });
}

void CRI::Build_LabCanvasBack() {
    silently([this] {
        const int W = CRI_LabCan->width(), H = CRI_LabCan->height();
        LabCanvasBack = newBackground(QSize(W, H));
        QPainter g(&LabCanvasBack);
        prepare(g);
        const double sx = (W - 21) / 160.0, sy = (H - 21) / 180.0;
        if (const auto image = Pictures::LabCanvas())
            drawPlane(g, *image, Pictures::kLabCanvasPlane, {10 + 80 * sx, (H - 11) - 80 * sy, sx, sy},
                      QRect(10, 10, t(160 * sx + 1), t(180 * sy + 1)));
        const auto gy = [&](int i) { return t((H - 11) - i * sy * 180 / 9); };
        const auto gx = [&](int i) { return t(10 + i * sx * 160 / 8); };
        for (int i = 1; i <= 8; ++i) line(g, 10, gy(i), W - 11, gy(i), kGrid);
        for (int i = 1; i <= 7; ++i) line(g, gx(i), H - 11, gx(i), 10, kGrid);
        outline(g, 10, 10, t(160 * sx + 1), t(180 * sy + 1), kAxis);
        const double yA = (H - 11) - 4 * sy * 180 / 9, xB = 10 + 4 * sx * 160 / 8;
        line(g, 10, t(yA), t(10 + 160 * sx), t(yA), kAxis);
        line(g, t(xB), H - 11, t(xB), 10, kAxis);
        for (int i = 1; i <= 7; ++i) line(g, gx(i), t(yA), gx(i), t(yA) + 3, kAxis);
        for (int i = 1; i <= 8; ++i) line(g, t(xB) - 3, gy(i), t(xB), gy(i), kAxis);
        g.setFont(graphFont(8));
        std::vector<AxisNumber> aNumbers, bNumbers;
        for (int k = 0; k <= 8; ++k) {
            const QString n = k == 4 ? QStringLiteral("0") : masked(20 * k - 80, "-#");
            const int ax = k < 4 ? t(10 + k * sx * 160 / 8 - 7) : k == 4 ? t(xB - 1) : t(10 + k * sx * 160 / 8 - 4);
            aNumbers.push_back({n, {ax, t(yA + 13)}});
            const int bx = k < 4 ? t(xB - 16) : k == 4 ? t(xB - 8) : t(xB - 13);
            bNumbers.push_back({n, {bx, t((H - 8) - k * sy * 180 / 9)}});
        }
        bNumbers.push_back({QStringLiteral("100"), {t(xB - 16), t((H - 8) - 180 * sy)}});
        axisNumbers(g, aNumbers, bNumbers, QRect(10, 10, t(160 * sx + 1), t(180 * sy + 1)), t(yA));
        g.setFont(graphFont(11, false, true));
        text(g, t(10 + 160 * sx - 15), t((H - 8) - 4 * sy * 180 / 9 - 6), QStringLiteral("a*"), kBlack);
        text(g, t(xB + 4), H - 14, QStringLiteral("b*"), kBlack);
        g.setFont(graphFont(9));
        text(g, 13, 23, QStringLiteral("CIELAB"), kBlack);
    });
}

void CRI::Build_JabCanvasBack() {
    silently([this] {
        JabCanvasBack = newBackground(CRI2012_JabCan->size());
        TM30Graphs::drawJabBackground(JabCanvasBack, 60, 10);
    });
}

void CRI::Build_CRI_LabPict() {
    silently([this] {
        CRI_LabPict = display_.newBitmap(CRI_LabCan->size());
        const int first = CRI_LabButton[0]->isChecked() ? 0 : CRI_LabButton[1]->isChecked() ? 8 : 0;
        const int last = CRI_LabButton[0]->isChecked() ? 7 : 13;
        plotPicture(CRI_LabPict, LabCanvasBack, CRIPlot::labMapping(CRI_LabPict.width(), CRI_LabPict.height()),
                    processed.CRI_Lab, first, last, false, 8);
    });
}

void CRI::Build_CQS_LabPict() {
    silently([this] {
        CQS_LabPict = display_.newBitmap(CQS_LabCan->size());
        plotPicture(CQS_LabPict, LabCanvasBack, CRIPlot::labMapping(CQS_LabPict.width(), CQS_LabPict.height()),
                    processed.CQS_Lab, 0, 14, true, -1);
    });
}

void CRI::Build_CRI2012_JabPict() {
    silently([this] {
        CRI2012_JabPict = display_.newBitmap(CRI2012_JabCan->size());
        plotPicture(CRI2012_JabPict, JabCanvasBack, CRIPlot::jabMapping(CRI2012_JabPict.width(), CRI2012_JabPict.height()),
                    processed.CRI2012_JabM, 0, 16, false, -1);
    });
}

namespace {

// What differs between the three patch pictures.
struct PatchFamily {
    const PatchGrid& grid;
    const char* legend;  // after Δ
    int valueDx;
    bool whiteTicksFirst;
    std::function<QString(int column, int row)> name;  // text over a column
    std::function<int(int column, int row)> nameX;
    std::function<QColor(int column, int row)> markColour;
};

template <std::size_t N, std::size_t D>
void drawPatches(QImage& picture, const PatchFamily& f, const CRIPatches::PatchColours<N>& colours,
                 const std::array<double, D>& deltaE) {
    const PatchGrid& grid = f.grid;
    QPainter g(&picture);
    prepare(g);
    g.fillRect(picture.rect(), kGround);
    g.setFont(markFont());
    for (int s = 0; s < grid.columns(); ++s) {
        const CRIPlot::Point o = grid.origin(s);
        const int row = s < grid.row1 ? 0 : 1, column = row == 0 ? s : s - grid.row1;
        for (int k = 0; k < 2; ++k) {
            const QColor c(DisplayColour::channel(colours.RGB[k][0][s]), DisplayColour::channel(colours.RGB[k][1][s]),
                           DisplayColour::channel(colours.RGB[k][2][s]));
            fill(g, o.x, o.y + k * PatchGrid::kHalf, grid.width, PatchGrid::kHalf, c);
        }
        const QColor mark = f.markColour(column, row);
        text(g, o.x + 3, o.y + PatchGrid::kHalf - 3, QString::fromStdString(colours.Clip[0][s]), mark);
        text(g, o.x + 3, o.y + 2 * PatchGrid::kHalf - 3, QString::fromStdString(colours.Clip[1][s]), mark);
    }
    for (int s = 0; s < grid.columns(); ++s) {
        const CRIPlot::Point o = grid.origin(s);
        const int mid = o.y + PatchGrid::kHalf, right = o.x + grid.width - 1;
        const auto ticks = [&](QColor c) {
            line(g, o.x, mid, o.x + grid.tick, mid, c);
            line(g, right, mid, right - grid.tick, mid, c);
        };
        if (f.whiteTicksFirst) ticks(kWhite);
        outline(g, o.x, o.y, grid.width, PatchGrid::kFrame, kBlack);
        if (!f.whiteTicksFirst) ticks(kBlack);
    }
    g.setFont(graphFont(9));
    for (int s = 0; s < grid.columns(); ++s) {
        const int row = s < grid.row1 ? 0 : 1, column = row == 0 ? s : s - grid.row1;
        text(g, f.nameX(column, row), row == 0 ? 17 : 143, f.name(column, row), kBlack);
    }
    g.setFont(graphFont(9, true));
    for (const int top : {PatchGrid::kTop1, PatchGrid::kTop2}) {
        text(g, 5, top + 0.3 * PatchGrid::kFrame, QStringLiteral("Ref."), kBlack);
        text(g, 5, top + 0.8 * PatchGrid::kFrame, QStringLiteral("Test"), kBlack);
    }
    for (const int top : {PatchGrid::kTop1, PatchGrid::kTop2}) {
        const int y = top + PatchGrid::kFrame + 11;
        QFont system = LayoutFonts::system();
        system.setPixelSize(10);
        g.setFont(system);
        text(g, 2, y, QString(QChar(0x0394)), kBlack);
        g.setFont(graphFont(10));
        text(g, 9, y, QString::fromUtf8(f.legend), kBlack);
    }
    for (int s = 0; s < grid.columns(); ++s) {
        const CRIPlot::Point o = grid.origin(s);
        text(g, o.x + f.valueDx, o.y + PatchGrid::kFrame + 11, masked(deltaE[s], "#.0"), kBlack);
    }
}

}  // namespace

void CRI::Build_CRI_PatchPict() {
    silently([this] {
        CRI_PatchPict = display_.newBitmap(CRI_PatchCan->size());
        const PatchFamily f{CRIPlot::kCRIPatches, "E*ab", 14, false,
                            [](int c, int row) {
                                if (row == 0) return QString("TCS0%1").arg(c + 1);
                                if (c == 0) return QStringLiteral("TCS09");
                                if (c == 6) return QStringLiteral("Source");
                                return QString("TCS1%1").arg(c - 1);
                            },
                            [](int c, int row) {
                                if (row == 1 && c == 0) return 37;
                                if (row == 1 && c == 6) return 324;
                                return 30 + 48 * c + 7;
                            },
                            [](int c, int row) { return row == 1 && (c == 1 || c == 4 || c == 6) ? kBlack : kWhite; }};
        drawPatches(CRI_PatchPict, f, CRI_RGB, processed.CRI_DeltaE);
    });
}

void CRI::Build_CQS_PatchPict() {
    silently([this] {
        CQS_PatchPict = display_.newBitmap(CQS_PatchCan->size());
        const PatchFamily f{CRIPlot::kCQSPatches, "E*ab", 14, false,
                            [](int c, int row) {
                                if (row == 0) return QString("VS%1").arg(c + 1);
                                if (c == 0) return QStringLiteral("VS9");
                                return QString("VS1%1").arg(c - 1);
                            },
                            [](int c, int row) {
                                if (row == 0) return 30 + 48 * c + 13;
                                return c == 0 ? 43 : 30 + 48 * c + 11;
                            },
                            [](int, int) { return kWhite; }};
        drawPatches(CQS_PatchPict, f, CQS_RGB, processed.CQS_DeltaE);
    });
}

void CRI::Build_CRI2012_PatchPict() {
    silently([this] {
        CRI2012_PatchPict = display_.newBitmap(CRI2012_PatchCan->size());
        const PatchFamily f{CRIPlot::kCRI2012Patches, "E'", 13, true,
                            [](int c, int row) { return row == 0 ? QString("HL%1").arg(c + 1) : QString("HL1%1").arg(c); },
                            [](int c, int row) { return 30 + 42 * c + (row == 0 ? 11 : 9); },
                            [](int, int) { return kWhite; }};
        drawPatches(CRI2012_PatchPict, f, CRI2012_RGB, processed.CRI2012_DeltaE);
    });
}

namespace {

// A bar chart drawn into its (already stored) picture.
template <std::size_t N, std::size_t M>
void drawBarPicture(QImage& picture, const CRIPlot::BarScale& scale, const BarFamily& f,
                    const std::array<double, N>& values, const CRIPatches::PatchColours<M>& colours) {
    QPainter g(&picture);
    prepare(g);
    drawBars(g, BarChartGeometry{picture.width(), picture.height(), scale}, f, values, colours);
}

}  // namespace

void CRI::Build_CRI_BarPict() {
    silently([this] {
        CRI_BarPict = display_.newBitmap(CRI_BarCan->size());
        CRIPlot::BarScale scale;
        scale.span = CRIProcessing::input_CRIrange(processed.CRI_Ri, scale.step, scale.lines);
        drawBarPicture(CRI_BarPict, scale,
                       {"Special CRI", "R", 14, 27, 13, 7, 222, 34, 20, 18, 229, 20, "Ra", true, true, 9},
                       processed.CRI_Ri, CRI_RGB);
    });
}

void CRI::Build_CQS_BarPict() {
    silently([this] {
        CQS_BarPict = display_.newBitmap(CQS_BarCan->size());
        drawBarPicture(CQS_BarPict, {},
                       {"Individual CQS", "VS", 15, 27, 13, 7, 222, 34, 16, 14, 229, 18, "Qa", false, false, 9},
                       processed.CQS_Qi, CQS_RGB);
    });
}

void CRI::Build_CRI2012_BarPict() {
    silently([this] {
        CRI2012_BarPict = display_.newBitmap(CRI2012_BarCan->size());
        drawBarPicture(CRI2012_BarPict, {},
                       {"Specific CRI", "HL", 17, 32, 11, 6, 219, 39, 16, 15, 226, 19, "Ra", false, false, 9},
                       processed.CRI2012_Ri, CRI2012_RGB);
    });
}
