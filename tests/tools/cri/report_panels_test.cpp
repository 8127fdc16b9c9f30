// The report panels and pages as drawn: bars in their hue-bin or sample
// colour at their place, no bar for a value that is not a number, bars past
// a fixed range drawn past the frame, the panel sizes, and the pages with
// each panel at its place and tagged with the resolution.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/cri/cri_report_pages.h"
#include "tools/cri/cri_report_panels.h"

namespace {

using namespace TM30Report;

bool near(QRgb a, QColor b, int tolerance = 2) {
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

QRgb at(const QImage& img, double x, double y) { return img.pixel(static_cast<int>(x), static_cast<int>(y)); }

TEST(ReportPanels, ShiftChartBarsNanAndUnclampedValues) {
    std::array<double, 16> v{};
    v.fill(2);
    v[3] = 20;     // past the ±4 % frame
    v[5] = NAN;    // no bar
    v[9] = -3;     // below the zero line
    const QImage img = shiftChart(150, Shift::Chroma, v, 4);
    const ShiftGeometry g{150, 8};
    ASSERT_EQ(img.size(), QSize(506, 225));
    const auto mid = [&](int j) { return g.a() + (j + 0.5) * g.binWidth(); };
    EXPECT_TRUE(near(at(img, mid(0), g.y0() - 1 * g.c()), HueBinColors()[0]));
    EXPECT_TRUE(near(at(img, mid(3), g.d() / 2), HueBinColors()[3])) << "drawn past the frame's top";
    EXPECT_TRUE(near(at(img, mid(9), g.y0() + 2 * g.c()), HueBinColors()[9]));
    EXPECT_TRUE(near(at(img, mid(5), g.y0() + 1.5 * g.c()), Qt::white)) << "no bar for a non-number";
    EXPECT_TRUE(near(at(img, mid(0), g.y0() + 1.5 * g.c()), Qt::white)) << "a positive bar stops at the zero line";
    EXPECT_FALSE(near(at(img, g.a() + 0.3, g.d() + 40), Qt::white, 40)) << "the frame's left edge";
}

TEST(ReportPanels, FidelityChartsColourTheirBars) {
    std::array<double, 16> rfh{};
    rfh.fill(87.4);
    rfh[2] = NAN;
    const QImage bin = binFidelityChart(96, rfh);
    const FidelityGeometry gb{96, Fidelity::ByBin};
    ASSERT_EQ(bin.size(), QSize(324, 156));
    const auto binMid = [&](int j) { return gb.a() + (j + 0.5) * gb.slot(); };
    EXPECT_TRUE(near(at(bin, binMid(0), gb.y0() - 45 * gb.c()), HueBinColors()[0]));
    EXPECT_TRUE(near(at(bin, binMid(0), gb.y0() - 87 * gb.c() + 2), HueBinColors()[0]));
    EXPECT_TRUE(near(at(bin, binMid(2), gb.y0() - 45 * gb.c()), Qt::white));
    EXPECT_TRUE(near(at(bin, gb.a() + 5, gb.u() + 5 * gb.c()), QColor(240, 240, 240))) << "the band 100-110";

    std::array<double, 101> ri{};
    ri.fill(90);
    CRIPatches::PatchColours<99> rgb;
    for (int s = 0; s < 99; ++s) {
        rgb.RGB[0][0][s] = 254.9;
        rgb.RGB[0][1][s] = 10.2;
        rgb.RGB[0][2][s] = s;
    }
    const QImage bar = sampleFidelityChart(300, ri, rgb);
    const FidelityGeometry gs{300, Fidelity::BySample};
    ASSERT_EQ(bar.size(), QSize(1950, 600));
    EXPECT_TRUE(near(at(bar, gs.a() + 40.5 * gs.slot(), gs.y0() - 45 * gs.c()), QColor(254, 10, 40), 0));
}

TEST(ReportPanels, SmallPanelsAndTheGraphicHaveTheirSizesAndInk) {
    const auto inked = [](const QImage& img) {
        int n = 0;
        for (int y = 2; y < img.height() - 2; ++y)
            for (int x = 2; x < img.width() - 2; ++x) n += img.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    EXPECT_EQ(chromaticityPanel(96, 1, 1, 1).size(), QSize(84, 81));
    EXPECT_EQ(cie13Panel(600, 100, -5).size(), QSize(540, 510));
    EXPECT_GT(inked(cie13Panel(150, 82, 12)), 200);
    CRIProcessing::Spectrum5nm s{};
    s.fill(1);
    const QImage spectrum = spectrumPanel(150, s, s, 1);
    EXPECT_EQ(spectrum.size(), QSize(468, 217));
    const SpectrumGeometry g{150, 1};
    EXPECT_TRUE(near(at(spectrum, g.x(500), g.y(1)), Qt::black, 60)) << "the reference drawn over the test";
    CRIProcessing::ProcessedRow row;
    const QImage cvg = colourVectorGraphic(96, row);
    EXPECT_EQ(cvg.size(), QSize(288, 288));
    EXPECT_GT(inked(cvg), 1000);
}

TEST(ReportPages, PanelsAtTheirPlacesAndTheResolutionTagged) {
    const auto solid = [](int w, int h, QColor c) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(c);
        return img;
    };
    const int r = 96;
    FullPanels p{solid(300, 139, Qt::red),   solid(288, 288, Qt::green), solid(324, 144, Qt::blue),
                 solid(324, 144, Qt::cyan),  solid(324, 156, Qt::magenta), solid(624, 192, Qt::yellow),
                 solid(84, 81, Qt::darkRed), solid(86, 81, Qt::darkBlue)};
    PageTexts t;
    t.version = "1.0 (build 1)";
    const QImage full = composeFull(r, t, p);
    ASSERT_EQ(full.size(), QSize(672, 864));
    EXPECT_EQ(std::lround(full.dotsPerMeterX() * 0.0254), r);
    EXPECT_TRUE(near(at(full, 0.25 * r + 5, 1.0 * r + 5), Qt::red));
    EXPECT_TRUE(near(at(full, 0.25 * r + 5, 2.54 * r + 5), Qt::green));
    EXPECT_TRUE(near(at(full, 3.375 * r + 100, 0.975 * r + 5), Qt::blue));
    EXPECT_TRUE(near(at(full, 3.375 * r + 100, 2.425 * r + 2), Qt::cyan)) << "the hue chart covers the chroma chart";
    EXPECT_TRUE(near(at(full, 3.375 * r + 100, 3.875 * r + 2), Qt::cyan)) << "the hue chart covers the fidelity chart";
    EXPECT_TRUE(near(at(full, 3.375 * r + 100, 3.875 * r + 10), Qt::magenta));
    EXPECT_TRUE(near(at(full, 0.25 * r + 5, 5.71875 * r + 5), Qt::yellow));
    EXPECT_TRUE(near(at(full, 452, 753), Qt::darkRed));
    EXPECT_TRUE(near(at(full, 562, 753), Qt::darkBlue));
    EXPECT_TRUE(near(at(full, 450, 753), Qt::white));

    const QImage mid = composeIntermediate(300, t, solid(900, 900, Qt::green), solid(1012, 450, Qt::blue),
                                           solid(1012, 450, Qt::cyan));
    ASSERT_EQ(mid.size(), QSize(2062, 1087));
    EXPECT_EQ(std::lround(mid.dotsPerMeterY() * 0.0254), 300);
    EXPECT_TRUE(near(at(mid, 57, 95), Qt::green));
    EXPECT_TRUE(near(at(mid, 55, 95), Qt::white));
    EXPECT_TRUE(near(at(mid, 3.3125 * 300 + 400, 0.2375 * 300 + 5), Qt::blue));
    EXPECT_TRUE(near(at(mid, 3.3125 * 300 + 400, 1.6875 * 300 + 2), Qt::cyan));

    const QImage simple = composeSimple(150, t, solid(450, 450, Qt::green));
    ASSERT_EQ(simple.size(), QSize(487, 543));
    EXPECT_TRUE(near(at(simple, 0.125 * 150 + 5, 0.3125 * 150 + 5), Qt::green));
}

TEST(ReportPages, HeaderTextsAndPerformanceLineDraw) {
    // The performance line leaves ink right of "Performance:" only when asked for.
    const auto ink = [](const QImage& img, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += img.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    FullPanels none;
    PageTexts t;
    t.levels = {"1", "-", "2"};
    t.showPerformance = false;
    const QRect row3(static_cast<int>(3.3 * 96), static_cast<int>(0.78 * 96), 200, static_cast<int>(0.15 * 96));
    EXPECT_EQ(ink(composeFull(96, t, none), row3), 0);
    t.showPerformance = true;
    EXPECT_GT(ink(composeFull(96, t, none), row3), 50);
}

// Typed texts keep to their boxes: set against the same page without them,
// a realistic model name, long source and manufacturer texts and a long note
// change pixels only inside their boxes (the left column up to the right
// column's label, the right column and the notes up to the page's margins).
TEST(ReportPages, TypedTextsKeepToTheirBoxes) {
    struct Span {
        int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
        bool empty() const { return x1 < 0; }
    };
    // The extent of the pixels that differ between two pages (or that are
    // not white in one, b null) inside a rectangle.
    const auto changed = [](const QImage& a, const QImage* b, QRectF area) {
        Span s;
        const QRect r = area.toAlignedRect().intersected(a.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (b ? a.pixel(x, y) != b->pixel(x, y) : a.pixel(x, y) != qRgb(255, 255, 255))
                    s.x0 = std::min(s.x0, x), s.x1 = std::max(s.x1, x), s.y0 = std::min(s.y0, y), s.y1 = std::max(s.y1, y);
        return s;
    };
    PageTexts bare;
    bare.levels = {"1", "-", "2"};
    bare.version = "1.0 (build 1)";
    PageTexts typed = bare;
    typed.source = "Integrating sphere 2 m, run 14 after 30 min warm-up, position B";
    typed.manufacturer = "Signify Netherlands B.V. (Philips Lighting)";
    typed.model = "MASTER LEDtube HF 1200mm UO 16.5W 865 T8";
    typed.date = "Wednesday, 24 December 2025 (second series)";
    typed.time = "23:22:55 local time, booth at 23.5 degrees";
    for (int i = 0; i < 30; ++i) typed.notes += "Measured on the production line with the diffuser fitted. ";
    FullPanels none;
    for (const int r : {96, 300}) {
        const QImage a = composeFull(r, bare, none), b = composeFull(r, typed, none);
        if (const char* keep = std::getenv("TM30_REPORT_PNG_DIR")) b.save(QString("%1/full_%2.png").arg(keep).arg(r));
        const double W = a.width(), H = a.height(), margin = W - 0.25 * r;
        const double rows[] = {0.57 * r, 0.74 * r, 0.91 * r};
        for (int row = 0; row < 3; ++row) {
            const QRectF band(0, rows[row] - 0.13 * r, W, 0.17 * r);
            // The right column's label, as the bare page shows it.
            const Span label = changed(a, nullptr, QRectF(2.5 * r, band.y(), 1.875 * r, band.height()));
            ASSERT_FALSE(label.empty()) << r << " dpi, row " << row;
            const Span left = changed(a, &b, QRectF(0, band.y(), 4.375 * r, band.height()));
            const Span right = changed(a, &b, QRectF(4.375 * r, band.y(), W - 4.375 * r, band.height()));
            ASSERT_FALSE(left.empty());
            EXPECT_GE(left.x0, 0.975 * r - 1) << r << " dpi, row " << row;
            EXPECT_LT(left.x1, label.x0 - 0.1 * r + 1) << r << " dpi, row " << row << ": clear of the right label";
            EXPECT_GT(left.x1 - left.x0, 0.8 * (label.x0 - 0.1 * r - 0.975 * r)) << "drawn no smaller than it must";
            if (row == 2) continue;  // the levels, the same on both pages
            ASSERT_FALSE(right.empty());
            EXPECT_GE(right.x0, 4.475 * r - 1);
            EXPECT_LT(right.x1, margin + 1) << r << " dpi, row " << row << ": inside the right margin";
            EXPECT_GT(right.x1 - right.x0, 0.8 * (margin - 4.475 * r));
        }
        const Span notes = changed(a, &b, QRectF(0, H - 1.175 * r, W, 1.175 * r));
        ASSERT_FALSE(notes.empty());
        EXPECT_GE(notes.x0, 0.975 * r - 1);
        EXPECT_LT(notes.x1, 3.975 * r + 1) << "wrapped at 3 in";
        EXPECT_LT(notes.y1, H - 0.25 * r + 1) << r << " dpi: above the footer";

        // The intermediate page's identification line, beside the levels or centred in its column.
        for (const bool levels : {true, false}) {
            PageTexts bareMid = bare, typedMid = typed;
            bareMid.showPerformance = typedMid.showPerformance = levels;
            const auto blank = [r] { return QImage(pixels(3, r), pixels(3, r), QImage::Format_RGB32); };
            QImage cvg = blank(), chart(pixels(3.375, r), pixels(1.5, r), QImage::Format_RGB32);
            cvg.fill(Qt::white), chart.fill(Qt::white);
            const QImage c = composeIntermediate(r, bareMid, cvg, chart, chart);
            const QImage d = composeIntermediate(r, typedMid, cvg, chart, chart);
            if (const char* keep = std::getenv("TM30_REPORT_PNG_DIR"))
                d.save(QString("%1/intermediate_%2_%3.png").arg(keep).arg(r).arg(levels));
            const QRectF band(0.1 * r, c.height() - 0.26 * r, 3.2 * r, 0.17 * r);
            const Span id = changed(c, &d, band);
            ASSERT_FALSE(id.empty());
            EXPECT_GE(id.x0, 0.1875 * r - 1);
            if (levels) {
                const Span shown = changed(c, nullptr, band);
                EXPECT_LT(id.x1, shown.x0 - 0.1 * r + 1) << r << " dpi: clear of the levels";
            } else {
                EXPECT_LT(id.x1, 3.1875 * r + 1) << r << " dpi: inside the column";
                EXPECT_NEAR((id.x0 + id.x1) / 2.0, 1.6875 * r, 0.05 * r) << "centred in the column";
            }
        }
    }
}

}  // namespace
