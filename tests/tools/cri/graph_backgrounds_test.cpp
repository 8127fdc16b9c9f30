// The CRI window's graph backgrounds and shift charts read as a user reads
// them: each coloured background pixel shows the hue of the value that the
// axes give at that pixel (CIELAB, both CAM02-UCS plots, the colour vector
// graphic's hue-bin wedges), nothing coloured lies outside a plot's frame,
// every label of the shift charts is drawn whole, the axis numbers stand
// clear of the frames and the bold 80 of the bar charts reads cleanly.
#include <QFontMetrics>
#include <set>

#include "colour/cam02_ucs.h"
#include "colour/whites.h"
#include "colour/xyz_conversions.h"
#include "cri_fixture.h"
#include "tools/cri/cri_drawing.h"
#include "tools/cri/cri_plot_geometry.h"
#include "tools/cri/cri_tm30_geometry.h"
#include "tools/cri/cri_tm30_graphs.h"

namespace {

namespace GV = GlobalVariables;
constexpr double kPi = 3.14159265358979323846;

// XYZ (Y = 100) of a displayed colour, read as sRGB.
std::array<double, 3> xyzOf(QColor c) {
    const Tables::CsvTable& m = Tables::rgb_working_spaces_rgb_to_xyz;
    const Tables::CsvTable& t = Tables::rgb_working_spaces_transfer;
    const int row = 22;  // sRGB
    const double offset = t.at(row, t.column("offset")), exponent = t.at(row, t.column("exponent")),
                 transition = t.at(row, t.column("transition")), slope = t.at(row, t.column("slope"));
    const auto linear = [&](int v) {
        const double e = v / 255.0;
        return e <= transition * slope ? e / slope : std::pow((e + offset) / (1 + offset), 1 / exponent);
    };
    const double rgb[3] = {linear(c.red()), linear(c.green()), linear(c.blue())};
    std::array<double, 3> xyz{};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) xyz[std::size_t(r)] += 100 * m.at(row, 1 + 3 * r + k) * rgb[k];
    return xyz;
}

double degrees(double b, double a) {
    const double h = std::atan2(b, a) * 180 / kPi;
    return h < 0 ? h + 360 : h;
}

// CIELAB (D65) hue angle of a displayed colour.
double labHue(QColor c) {
    const auto xyz = xyzOf(c);
    GV::XYZvector = {xyz[0], xyz[1], xyz[2], 0};
    GV::XYZ2Lab("D65", 2);
    return degrees(GV::LabVector[2], GV::LabVector[1]);
}

// CAM02-UCS (D65 white) hue angle of a displayed colour.
double jabHue(QColor c) {
    double Xn = 0, Zn = 0;
    GV::XnYnZn("D65", 2, Xn, Zn);
    const std::array<double, 3> white{Xn, 100, Zn};
    const auto xyz = xyzOf(c);
    Array2D<double> sample(3, 1), jab(3, 1);
    for (int r = 0; r < 3; ++r) sample(std::size_t(r), 0) = xyz[std::size_t(r)];
    GV::CAM02_UCS(white, sample, jab, 0);
    return degrees(jab(2, 0), jab(1, 0));
}

double hueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

bool achromatic(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }

// The colour name a user would give a hue of the HSV wheel.
std::string hueName(QColor c) {
    const int h = c.hsvHue();
    if (h < 0) return "grey";
    if (h >= 300 || h <= 25) return "red";
    if (h >= 35 && h <= 75) return "yellow";
    if (h >= 80 && h <= 175) return "green";
    if (h >= 185 && h <= 260) return "blue";
    return "between";
}

struct Plane {
    const char* name;
    const QImage& back;
    CRIPlot::PlotMapping axes;
    QRect frame;
    double range;                             // the axes run over ±range (b* to +100)
    double (*hue)(QColor);                    // the plane's own hue angle
    std::array<double, 4> named;              // where the four named hues are tested
};

class CriBackgrounds : public CriTest::Fixture {
protected:
    std::vector<Plane> planes(CRI& w) {
        return {{"CIELAB", w.LabCanvasBack, CRIPlot::labMapping(181, 201), QRect(10, 10, 161, 181), 80, labHue, {60, 60, 60, 60}},
                {"CAM02-UCS", w.JabCanvasBack, CRIPlot::jabMapping(181, 181), QRect(10, 10, 161, 161), 60, jabHue, {60, 60, 60, 60}},
                {"TM-30 a'b'", w.Jab2CanvasBack, TM30Plot::tm30JabMapping(181, 201), QRect(10, 10, 161, 161), 30, jabHue,
                 {20, 20, 20, 20}}};
    }
};

TEST_F(CriBackgrounds, EachPixelShowsTheHueItsAxesGive) {
    CRI& w = window();
    for (const Plane& p : planes(w)) {
        SCOPED_TRACE(p.name);
        // A lattice off the grid lines, wherever the colour is clearly chromatic.
        int tested = 0;
        const double step = p.range / 8;
        for (double a = -p.range + step / 2; a < p.range; a += step)
            for (double b = -p.range + step / 2; b < p.range; b += step) {
                if (std::hypot(a, b) < p.range / 4) continue;
                const auto at = p.axes.map(a, b);
                ASSERT_TRUE(at && p.frame.contains(at->x, at->y));
                const QRgb px = p.back.pixel(at->x, at->y);
                if (px == qRgb(0, 0, 0) || px == qRgb(128, 128, 128) || px == qRgb(192, 192, 192)) continue;  // text, axes
                EXPECT_EQ(qAlpha(px), 255) << a << ", " << b;
                EXPECT_LT(hueDistance(p.hue(QColor(px)), degrees(b, a)), 8) << a << ", " << b << " shows " << QColor(px).name().toStdString();
                ++tested;
            }
        EXPECT_GT(tested, 150);
        // The four hues a user names, on the axes.
        const struct {
            double a, b;
            const char* name;
        } named[] = {{p.named[0], 0, "red"}, {-p.named[1], 0, "green"}, {0, p.named[2], "yellow"}, {0, -p.named[3], "blue"}};
        for (const auto& n : named) {
            const auto at = p.axes.map(n.a, n.b);
            // Two pixels inwards and off the axis line, which covers the axis's own pixels.
            const int dx = n.a > 0 ? -2 : 2, dy = n.b > 0 ? 2 : n.b < 0 ? -2 : 2;
            const QColor c(p.back.pixel(at->x + dx, at->y + dy));
            EXPECT_EQ(hueName(c), n.name) << n.a << ", " << n.b << " shows " << c.name().toStdString();
        }
        // Outside the frame only texts and nothing transparent turns coloured.
        for (int y = 0; y < p.back.height(); ++y)
            for (int x = 0; x < p.back.width(); ++x) {
                if (p.frame.contains(x, y)) continue;
                const QRgb px = p.back.pixel(x, y);
                ASSERT_TRUE(qAlpha(px) == 0 || achromatic(px)) << "margin pixel " << x << ", " << y;
            }
    }
}

// Mended fault: the end numbers of the axes (-80 and 80 of CIELAB) were
// drawn over the frame line.
TEST_F(CriBackgrounds, AxisNumbersStandClearOfTheFrame) {
    CRI& w = window();
    const auto black = [](const QImage& img, int x, int y) {
        return img.rect().contains(x, y) && (img.pixel(x, y) & 0xFFFFFF) == 0 && qAlpha(img.pixel(x, y)) == 255;
    };
    for (const Plane& p : planes(w)) {
        SCOPED_TRACE(p.name);
        const QRect f = p.frame;
        int touching = 0;
        // The frame's lines and the rows and columns on either side of them.
        for (int d = -1; d <= 1; ++d) {
            for (int x = f.left() - 1; x <= f.right() + 1; ++x)
                touching += black(p.back, x, f.top() + d) + black(p.back, x, f.bottom() + d);
            for (int y = f.top() - 1; y <= f.bottom() + 1; ++y)
                touching += black(p.back, f.left() + d, y) + black(p.back, f.right() + d, y);
        }
        EXPECT_EQ(touching, 0);
        // Each end of each axis still carries its number, just inside the frame.
        const auto inkNear = [&](QRect box) {
            int n = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) n += black(p.back, x, y);
            return n;
        };
        const auto left = p.axes.map(-p.range, 0), right = p.axes.map(p.range, 0);
        const auto bottom = p.axes.map(0, -p.range);
        EXPECT_GT(inkNear(QRect(f.left() + 2, left->y - 12, 16, 26)), 0) << "left end";
        EXPECT_GT(inkNear(QRect(f.right() - 17, right->y - 12, 16, 26)), 0) << "right end";
        EXPECT_GT(inkNear(QRect(bottom->x - 20, f.bottom() - 10, 20, 9)), 0) << "bottom end";
        EXPECT_GT(inkNear(QRect(bottom->x - 20, f.top() + 2, 20, 9)), 0) << "top end";
    }
}

TEST_F(CriBackgrounds, EachHueBinWedgeHasItsBinsHue) {
    CRI& w = window();
    const QImage& back = w.CVGcanvasBack;
    const TM30Plot::CVGGeometry geo{back.width(), back.height()};
    const auto offGrid = [](double v) {
        for (const double g : {-100.0, -50.0, 0.0, 50.0, 100.0})
            if (std::abs(v - g) < 4) return false;
        return true;
    };
    for (int bin = 0; bin < 16; ++bin)
        for (const double offset : {-8.0, 0.0, 8.0}) {
            const double angle = (bin + 0.5) * 22.5 + offset;
            // Behind the arrows' reach, clear of grid lines and the outer ring.
            std::optional<CRIPlot::Point> at;
            for (const double r : {70.0, 80.0, 90.0, 110.0, 120.0, 130.0}) {
                const double a = r * std::cos(angle * kPi / 180), b = r * std::sin(angle * kPi / 180);
                if (offGrid(a) && offGrid(b)) {
                    const auto p = geo.map(a, b);
                    at = CRIPlot::Point{p->x, p->y};
                    break;
                }
            }
            ASSERT_TRUE(at) << bin;
            const QRgb px = back.pixel(at->x, at->y);
            ASSERT_EQ(qAlpha(px), 255) << "bin " << bin << " at " << angle;
            const double h = jabHue(QColor(px));
            EXPECT_EQ(int(h / 22.5), bin) << "bin " << bin << " at " << angle << " shows hue " << h;
        }
}

// A label is whole when its ink in the chart equals its ink drawn alone at
// one of the sizes the chart may set it in.
using Ink = std::vector<QPoint>;
Ink inkIn(const QImage& img, QRect box) {
    Ink ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0) ink.emplace_back(x, y);
    if (ink.empty()) return ink;
    int x0 = ink[0].x(), y0 = ink[0].y();
    for (const QPoint& p : ink) {
        x0 = std::min(x0, p.x());
        y0 = std::min(y0, p.y());
    }
    for (QPoint& p : ink) p -= QPoint(x0, y0);
    std::sort(ink.begin(), ink.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    return ink;
}

Ink inkAlone(const QString& label, int size, bool bold = false) {
    QImage img(120, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    CRIDraw::prepare(g);
    g.setFont(CRIDraw::graphFont(size, bold));
    CRIDraw::text(g, 20, 25, label, Qt::black);
    g.end();
    return inkIn(img, img.rect());
}

TEST_F(CriBackgrounds, ShiftChartLabelsKeepTheirSigns) {
    CRI& w = window();
    addRow(CriTest::illuminant("A", 400));
    const struct {
        TM30Graphs::Shift kind;
        int preference;
        double half;
    } charts[] = {{TM30Graphs::Shift::Chroma, 0, 40}, {TM30Graphs::Shift::Chroma, 4, 4},   {TM30Graphs::Shift::Chroma, 12, 12},
                  {TM30Graphs::Shift::Chroma, 20, 20}, {TM30Graphs::Shift::Chroma, 60, 60}, {TM30Graphs::Shift::Hue, 4, 0.4},
                  {TM30Graphs::Shift::Hue, 16, 1.6}};
    for (const auto& c : charts) {
        const bool chroma = c.kind == TM30Graphs::Shift::Chroma;
        SCOPED_TRACE((chroma ? "chroma " : "hue ") + std::to_string(c.preference));
        QImage chart = w.displayColour().newBitmap(w.TM3015_BinBarCan->size());
        TM30Graphs::drawShift(chart, {w.processed.TM3015, w.TM3015_RGB, w.TM3015_RGBbin}, c.kind, c.preference);
        const TM30Plot::ShiftChartGeometry geo{chart.width(), chart.height(), c.half};
        for (int k = 0; k <= 8; ++k) {
            const double v = c.half - k * c.half / 4;
            const QString label = QString::fromStdString(Text::formatMask(v, chroma ? "-#" : "-#.0")) + (chroma ? "%" : "");
            // The label's band left of the frame, between its neighbours.
            const Ink shown = inkIn(chart, QRect(0, geo.levelY(k) - 9, 22, 14));
            bool whole = false;
            for (int size = 6; size <= 9 && !whole; ++size) whole = shown == inkAlone(label, size);
            EXPECT_TRUE(whole) << label.toStdString();
        }
    }
}

// Mended fault: the bold 80 of the bar charts looked smeared, as if drawn
// twice: the fallback face's bold ran its two digits into one another.
TEST_F(CriBackgrounds, TheBoldEightyIsDrawnOnceWithItsDigitsApart) {
    CRI& w = window();
    const struct {
        const char* chart;
        const QImage& picture;
    } charts[] = {{"Special CRI", w.CRI_BarPict}, {"Color Fidelity by Sample", w.TM3015_BarPict}};
    for (const auto& c : charts) {
        SCOPED_TRACE(c.chart);
        // The label's band left of the frame: baseline 73, between 90 and 70.
        const Ink shown = inkIn(c.picture, QRect(0, 63, 22, 13));
        EXPECT_EQ(shown, inkAlone(QStringLiteral("80"), 9, true)) << "drawn once, in the bold face";
        std::set<int> columns;
        for (const QPoint& p : shown) columns.insert(p.x());
        int groups = 0;
        for (auto it = columns.begin(); it != columns.end(); ++it) groups += it == columns.begin() || *it != *std::prev(it) + 1;
        EXPECT_EQ(groups, 2) << "each digit stands apart";
    }
}

}  // namespace
