// The Whiteness graph: layout quantities, the read-out under the pointer,
// the grid menu, the texts of a saved image, and pixel probes of the canvas
// picture and of a 2X picture.
#include <gtest/gtest.h>

#include <QTest>

#include "app/file_types.h"
#include "app/widgets/contextual_menu.h"
#include "support/desktop_palettes.h"
#include "tools/whiteness/whiteness_graph_draw.h"
#include "tools/whiteness/whiteness_window.h"
#include "whiteness_fixture.h"

using namespace WhitenessGraph;

namespace {

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Whether any pixel of the row span x0..x1 (inclusive) has the colour.
bool rowHas(const QImage& img, int y, int x0, int x1, QRgb colour) {
    for (int x = x0; x <= x1; ++x)
        if (img.pixelColor(x, y).alpha() == 255 && rgb(img, x, y) == colour) return true;
    return false;
}

// Whether a dark (text) pixel lies in the box.
bool inkIn(const QImage& img, QRect box) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() >= 128 && c.red() < 128 && c.green() < 128 && c.blue() < 128) return true;
        }
    return false;
}

// The leftmost and rightmost columns of the box that hold ink of the colour test.
template <class Ink>
std::pair<int, int> inkColumns(const QImage& img, QRect box, Ink ink) {
    int first = -1, last = -1;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (ink(img.pixelColor(x, y))) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The lowest row of the box that holds ink: a text's baseline (its last row or the one under it).
int lowestInk(const QImage& img, QRect box) {
    for (int y = box.bottom(); y >= box.top(); --y)
        if (inkIn(img, QRect(box.left(), y, box.width(), 1))) return y;
    return -1;
}

}  // namespace

TEST(WhitenessGraphLayout, QuantitiesAtTheDesignCanvas) {
    Layout one;
    EXPECT_EQ(one.pictureWidth(), 453);
    EXPECT_EQ(one.pictureHeight(), 367);
    EXPECT_DOUBLE_EQ(one.wavelengthScale(), 0.95);
    EXPECT_DOUBLE_EQ(one.reflectanceScale(), 120);
    EXPECT_DOUBLE_EQ(one.plotRight(), 418);
    EXPECT_DOUBLE_EQ(one.xOf(750), 418);
    EXPECT_DOUBLE_EQ(one.yOf(1), 54);
    EXPECT_EQ(one.xLabelBaseline(), 198);
    Layout two;
    two.scale = 2;
    EXPECT_EQ(two.pictureWidth(), 906);
    EXPECT_EQ(two.pictureHeight(), 734);
    EXPECT_EQ(two.xLabelBaseline(), 196);
    EXPECT_EQ(two.at(two.xLabelBaseline()), 392);
    EXPECT_EQ(two.at(16.25), 33) << "halves away from zero";
    EXPECT_EQ(roundHalfAway(-2.5), -3);
}

TEST(WhitenessGraphLayout, ReadoutBandsAndTexts) {
    struct Case {
        int x;
        std::optional<int> nm;
        int band;
    };
    const Case cases[] = {{37, std::nullopt, -1}, {419, std::nullopt, -1}, {38, 350, -1}, {42, 350, -1},
                          {61, 370, -1},          {62, 380, 0},            {71, 380, 0},  {72, 390, 1},
                          {80, 390, 1},           {395, 730, 35},          {403, 730, 35}, {404, 740, -1},
                          {413, 740, -1},         {414, 750, -1},          {418, 750, -1}};
    for (const Case& c : cases) {
        const auto r = readoutAt(c.x, 448);
        ASSERT_EQ(r.has_value(), c.nm.has_value()) << c.x;
        if (!r) continue;
        EXPECT_EQ(r->wavelength, *c.nm) << c.x;
        EXPECT_EQ(r->band, c.band) << c.x;
    }
    const std::pair<double, const char*> texts[] = {{0.85, ".85"},     {0.05, ".050"},       {0.005, ".0050"},
                                                    {0.0095, ".009"},  {-0.003, "(-.0030)"}, {1.25, "1.25"},
                                                    {-0.2, "(-.20)"}};
    for (const auto& [v, t] : texts) EXPECT_EQ(readoutText(v), t) << v;
    EXPECT_EQ(wavelengthText(740), "740 nm");
}

TEST(WhitenessGraphLayout, GridMenuOffersTheOppositeOfEachFlag) {
    GridFlags f;
    const std::vector<std::string> initial = {"Do not show a colored line for R=1", "-", "Show the Horizontal grids",
                                              "Hide the Vertical grid", "-", "Hide ALL grids", "Show ALL grids"};
    EXPECT_EQ(menuEntries(f), initial);
    applyEntry("Show the Horizontal grids", f);
    EXPECT_EQ(menuEntries(f), (std::vector<std::string>{"Do not show a colored line for R=1", "-",
                                                        "Hide the Secondary Horizontal grid",
                                                        "Hide the Horizontal grid(s)", "Hide the Vertical grid", "-",
                                                        "Hide ALL grids"}));
    applyEntry("Hide the Secondary Horizontal grid", f);
    EXPECT_TRUE(f.Wh_gridHor);
    EXPECT_EQ(menuEntries(f)[2], "Show the Secondary Horizontal grid");
    applyEntry("Hide ALL grids", f);
    EXPECT_FALSE(f.Wh_gridHor || f.Wh_gridHorSecond || f.Wh_gridVer);
    EXPECT_TRUE(f.Wh_gridY1) << "the R = 1 line is no grid";
    const std::vector<std::string> none = menuEntries(f);
    EXPECT_EQ(none.back(), "Show ALL grids");
    EXPECT_EQ(std::count(none.begin(), none.end(), "Hide ALL grids"), 0);
    applyEntry("Do not show a colored line for R=1", f);
    applyEntry("something else", f);
    EXPECT_FALSE(f.Wh_gridY1);
    EXPECT_EQ(menuEntries(f)[0], "Show a colored line for R=1");
}

TEST(WhitenessGraphLayout, LegendAndResultTexts) {
    LegendInputs in;
    in.shown = {false, true, false, true, true, true};
    in.lab50[1] = {95.21, 1.5, -4.2};
    in.backingFailed = {true, false};
    in.filterName = "(no name)";
    const auto cols = legend(in);
    ASSERT_EQ(cols[0].size(), 1u);
    EXPECT_EQ(cols[0][0].text, "Paper, white backing (L*a*b*: 95.2 / 1.5 / -4.2)");
    ASSERT_EQ(cols[1].size(), 3u);
    EXPECT_EQ(cols[1][0].text, "White backing (compliant)");
    EXPECT_EQ(cols[1][1].text, "UV filter ((no name))");
    EXPECT_EQ(cols[1][2].text, "Black backing (non-compliant)");
    EXPECT_EQ(cols[1][2].curve, 3);

    ResultInputs r;
    r.present = {true, true, true};
    r.formulaText = "CIE-GANZ 82";
    r.whiteness = 85.26;
    r.tint = -1.234;
    r.brightness = {92.34, 88.1};
    r.opacity = 91.27;
    const std::vector<TextLine> all = resultLines(r);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].text, "Whiteness/Tint: 85.3 / -1.23");
    EXPECT_EQ(all[0].note, "(CIE-GANZ 82)");
    EXPECT_EQ(all[1].text, "Brightness: 92.3 no-filter / 88.1 w-UV filter");
    EXPECT_EQ(all[1].note, "(TAPPI T452, ASTM D985)");
    EXPECT_EQ(all[2].text, "Fluorescence: 4.2");
    EXPECT_EQ(all[3].text, "Opacity: 91.3%");
    EXPECT_EQ(all[3].note, "(CGATS.5, ISO 2471)");
    r.present = {false, false, true};
    r.brightness = {0, 88.1};
    EXPECT_EQ(resultLines(r).size(), 1u);
    EXPECT_EQ(resultLines(r)[0].text, "Brightness: 88.1 w/UV filter");
    r.present = {true, true, false};
    r.brightness = {88.1, 0};
    const auto noFilter = resultLines(r);
    ASSERT_EQ(noFilter.size(), 3u);
    EXPECT_EQ(noFilter[1].text, "Brightness: 88.1 no-filter");
    EXPECT_EQ(noFilter[2].text.rfind("Opacity: ", 0), 0u);
    r.present = {true, false, false};
    EXPECT_TRUE(resultLines(r).empty());
    EXPECT_EQ(dateLine("2026-12-18", "04:05:06"), "Date: 2026-12-18   Time: 04:05:06");
}

TEST(WhitenessGraphLayout, ImageFormatFollowsTheFilterAndTheNameGetsItsExtension) {
    const std::string png = FileTypes::qtFilter("image/png"), bmp = FileTypes::qtFilter("image/bmp"),
                      jpg = FileTypes::qtFilter("image/jpg");
    EXPECT_EQ(imageFilter(), png + ";;" + bmp + ";;" + jpg);
    EXPECT_EQ(formatOf(png, "a.jpg"), ImageFormat::PNG);
    EXPECT_EQ(formatOf(bmp, "a"), ImageFormat::BMP);
    EXPECT_EQ(formatOf(jpg, "a.png"), ImageFormat::JPEG);
    EXPECT_EQ(formatOf("", "a.PNG"), ImageFormat::PNG);
    EXPECT_EQ(formatOf("", "a.bmp"), ImageFormat::BMP);
    EXPECT_EQ(formatOf("", "a.tif"), ImageFormat::JPEG);
    EXPECT_EQ(withExtension("/d/a.tif", ImageFormat::JPEG), "/d/a.tif.jpg");
    EXPECT_EQ(withExtension("/d/a.JPEG", ImageFormat::JPEG), "/d/a.JPEG");
    EXPECT_EQ(withExtension("/d/Whiteness_Image_2X-scale", ImageFormat::PNG), "/d/Whiteness_Image_2X-scale.png");
    EXPECT_EQ(suggestedName(1), "Whiteness_Image_1X-scale");
    EXPECT_EQ(suggestedName(2), "Whiteness_Image_2X-scale");
}

namespace {

class WhGraphTest : public WhitenessTestSupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window().gridFlags = {};
    }
    void TearDown() override {
        ContextualMenu::setChooser({});
        WindowTest::TearDown();
    }
    // Paper on white 0.85 (a lamp green), a white backing 0.90.
    Whiteness& measured() {
        Whiteness& w = window();
        GlobalVariables::spectrumVector.fill(0.85);
        w.Wh_input(1);
        GlobalVariables::spectrumVector.fill(0.90);
        w.Wh_inputBacking(1);
        return w;
    }
    QImage canvasPicture() {
        Whiteness& w = window();
        w.spectrumDraw(0);
        return w.spectrumPict;
    }
};

}  // namespace

TEST_F(WhGraphTest, CanvasPictureCarriesGridsLineAndCurvesOnATransparentGround) {
    Whiteness& w = measured();
    w.WhShowBox[5]->setValue(false);
    const QImage img = canvasPicture();
    ASSERT_EQ(img.size(), QSize(453, 367));
    EXPECT_EQ(img.devicePixelRatio(), 1.0);
    EXPECT_EQ(img.pixelColor(300, 100).alpha(), 0) << "white is transparent";
    // Frame lines at R 0 and 1.2, the R = 1 line at 54, the vertical grid at 350 nm and 750 nm.
    EXPECT_TRUE(rowHas(img, 174, 100, 110, kGridColour)) << "the strip's clear top row keeps it";
    EXPECT_TRUE(rowHas(img, 30, 100, 110, kGridColour));
    EXPECT_EQ(rgb(img, 100, 54), kUnitLineColour);
    EXPECT_EQ(rgb(img, 38, 100), kGridColour);
    EXPECT_EQ(rgb(img, 418, 100), kGridColour);
    // No horizontal grid by default: the 0.2 level has its tick mark only.
    EXPECT_EQ(rgb(img, 40, 150), kGridColour);
    EXPECT_EQ(img.pixelColor(100, 150).alpha(), 0);
    // Wavelength ticks 3 up from plot bottom (370 nm at 38 + 19).
    EXPECT_EQ(rgb(img, 57, 172), kGridColour);
    EXPECT_EQ(img.pixelColor(57, 168).alpha(), 0);
    // The red curve of paper on white at 0.85 (row 72), the orange white backing at 0.90 (row 66).
    EXPECT_EQ(rgb(img, 200, 72), 0xFF0000u);
    EXPECT_EQ(rgb(img, 200, 66), 0xE07000u);
    // The strip under the plot and the labels: "0" beside plot bottom, wavelength labels on 198.
    // The strip lines up with the axis: green at 520 nm (x 199.5), red at 620 nm (x 294.5), black at 360 nm.
    const QColor green = img.pixelColor(199, 180), red = img.pixelColor(294, 180), dark = img.pixelColor(48, 180);
    EXPECT_TRUE(green.green() > green.red() && green.green() > green.blue()) << green.name().toStdString();
    EXPECT_TRUE(red.red() > red.green() && red.red() > red.blue()) << red.name().toStdString();
    EXPECT_EQ(dark, QColor(Qt::black));
    // Label baselines: "0" at 178, ".2" at 154 ... "1.2" at 34 (left of the plot), wavelengths at 198.
    const std::pair<QRect, int> baselines[] = {{{15, 168, 22, 14}, 178}, {{15, 144, 22, 14}, 154},
                                               {{15, 48, 22, 14}, 58},   {{15, 24, 22, 14}, 34},
                                               {{25, 186, 400, 16}, 198}};
    for (const auto& [box, baseline] : baselines) {
        const int low = lowestInk(img, box);
        EXPECT_TRUE(low == baseline || low == baseline - 1) << baseline << ": " << low;
    }
    EXPECT_FALSE(inkIn(img, QRect(0, 0, 453, 25))) << "no title on the canvas";
    EXPECT_FALSE(inkIn(img, QRect(0, 200, 453, 167))) << "no legend, results or footer on the canvas";

    // A paper curve whose lamp is red is not drawn, whatever its box.
    w.Wh_ClearInput(1);
    w.WhShowBox[1]->setEnabled(true);
    w.WhShowBox[1]->setValue(true);
    EXPECT_NE(rgb(canvasPicture(), 200, 72), 0xFF0000u);
}

TEST_F(WhGraphTest, GridFlagsDrawTheirLines) {
    Whiteness& w = window();
    w.gridFlags.Wh_gridHorSecond = true;
    QImage img = canvasPicture();
    for (int y : {162, 138, 114, 90, 66, 42}) EXPECT_EQ(rgb(img, 100, y), kSecondaryGridColour) << y;
    EXPECT_EQ(rgb(img, 40, 150), kGridColour) << "ticks stay without the main grid";
    w.gridFlags.Wh_gridHor = true;
    w.gridFlags.Wh_gridY1 = false;
    w.gridFlags.Wh_gridVer = false;
    img = canvasPicture();
    for (int y : {174, 150, 126, 102, 78, 54, 30}) EXPECT_EQ(rgb(img, 400, y), kGridColour) << y;
    EXPECT_EQ(img.pixelColor(228, 100).alpha(), 0) << "the 500 nm grid line is off";
    EXPECT_EQ(rgb(img, 418, 100), kGridColour) << "the frame stays";
}

TEST_F(WhGraphTest, ContextMenuSetsTheFlagsAndRedraws) {
    Whiteness& w = window();
    w.show();
    AppTestSupport::processEvents();
    std::vector<QString> offered;
    ContextualMenu::setChooser([&](QMenu& menu) -> QAction* {
        offered.clear();
        QAction* pick = nullptr;
        for (QAction* a : menu.actions()) {
            offered.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->text() == QLatin1String("Show the Horizontal grids")) pick = a;
        }
        return pick;
    });
    ASSERT_TRUE(w.WhCanvas->menu.raise(*w.WhCanvas, QPoint(100, 50)));
    EXPECT_EQ(offered.size(), 7u);
    EXPECT_TRUE(w.gridFlags.Wh_gridHor && w.gridFlags.Wh_gridHorSecond);
    EXPECT_EQ(rgb(w.spectrumPict, 100, 150), kGridColour) << "redrawn at once";
}

TEST_F(WhGraphTest, ReadoutUnderThePointerAndOnLeaving) {
    Whiteness& w = measured();
    w.WhSpectrum[1][0] = -0.003;
    w.WhSpectrum[1][35] = 1.25;
    // Paper on black: checked but disabled, so never read out.
    w.WhShowBox[0]->setValue(true);
    w.WhShowBox[0]->setEnabled(false);
    w.WhShowText[0]->setText("kept");
    // The black backing: checked and disabled, read out all the same.
    w.WhShowBox[3]->setValue(true);
    w.WhShowBox[3]->setEnabled(false);
    w.WhCanvas_MouseMove(62, 10);
    EXPECT_EQ(w.WhShowText[6]->text(), "380 nm");
    EXPECT_EQ(w.WhShowText[1]->text(), "(-.0030)");
    EXPECT_EQ(w.WhShowText[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(w.WhShowColor[1]->isHidden());
    EXPECT_EQ(w.WhShowText[4]->text(), ".90");
    EXPECT_EQ(w.WhShowText[3]->text(), ".0000");
    EXPECT_EQ(w.WhShowText[0]->text(), "kept");
    w.WhCanvas_MouseMove(400, 120);
    EXPECT_EQ(w.WhShowText[1]->text(), "1.25") << "as stored, above the plot top";
    w.WhCanvas_MouseMove(37, 120);
    EXPECT_EQ(w.WhShowText[6]->text(), "730 nm") << "outside the plot nothing changes";
    w.WhCanvas_MouseMove(410, 120);
    EXPECT_EQ(w.WhShowText[6]->text(), "740 nm");
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w.WhShowText[k]->text(), "") << k;
    EXPECT_FALSE(w.WhShowColor[1]->isHidden());
    w.WhCanvas_MouseMove(200, 10);
    w.WhCanvas_MouseExit();
    EXPECT_EQ(w.WhShowText[6]->text(), "");
    EXPECT_EQ(w.WhShowText[1]->text(), "");
    EXPECT_FALSE(w.WhShowColor[1]->isHidden());
    EXPECT_EQ(w.WhShowText[3]->text(), ".0000") << "a disabled box's label is left alone";
}

TEST(WhitenessGraphDraw, TwiceScalePictureWithTitleLegendResultsAndFooter) {
    Scene s;
    s.fontFamily = "Arial";
    s.labelSize = 11;
    s.drawn[1] = true;
    s.colours = {0x000000, 0xFF0000, 0x0000FF, 0x48AC48, 0xE07000, 0xBE52E0};
    for (int j = 0; j < 36; ++j) {
        s.points[1][0][j] = 38 + roundHalfAway((10.0 * j + 30) * 0.95);
        s.points[1][1][j] = 72;
    }
    s.legend[0] = {{1, "Paper, white backing (L*a*b*: 95.2 / 1.5 / -4.2)"}};
    s.legend[1] = {{4, "White backing (compliant)"}};
    s.results = {{"Whiteness/Tint: 85.3 / -1.23", "(CIE-GANZ 82)"}, {"Brightness: 92.3 no-filter", "(TAPPI T452, ASTM D985)"}};
    s.date = "2026-12-18";
    s.time = "04:05:06";
    s.version = "1.0";
    // At 1X the title is centred on the plot (x 228) and the version line ends at 448 − 15.
    const QImage one = draw(s, 1, true);
    auto dark = [](QColor c) { return c.red() < 128 && c.green() < 128 && c.blue() < 128; };
    auto greyInk = [](QColor c) { return c.red() < 200 && c.red() > 60 && c.red() == c.green() && c.green() == c.blue(); };
    const auto [titleLeft, titleRight] = inkColumns(one, QRect(0, 4, 453, 13), dark);
    EXPECT_NEAR((titleLeft + titleRight) / 2.0, 228, 2.5) << titleLeft << " " << titleRight;
    EXPECT_NEAR(inkColumns(one, QRect(230, 350, 223, 12), greyInk).second, 433, 2);
    EXPECT_NEAR(inkColumns(one, QRect(0, 350, 200, 12), greyInk).first, 15, 2) << "the date line";

    const QImage img = draw(s, 2, true);
    ASSERT_EQ(img.size(), QSize(906, 734));
    EXPECT_EQ(img.pixelColor(600, 200), QColor(Qt::white)) << "opaque";
    EXPECT_EQ(rgb(img, 200, 108), kUnitLineColour) << "R = 1 at row 2 × 54";
    EXPECT_TRUE(rowHas(img, 144, 300, 320, 0xFF0000)) << "curve at 2 × 72, 2 pixels wide";
    EXPECT_TRUE(rowHas(img, 2 * 174, 300, 320, kGridColour) || rowHas(img, 2 * 174 - 1, 300, 320, kGridColour));
    // Legend swatches 20 × 6 centred on (2 × 20, 2 × 225) and (2 × 280, 2 × 225).
    EXPECT_EQ(rgb(img, 40, 450), 0xFF0000u);
    EXPECT_EQ(rgb(img, 560, 450), 0xE07000u);
    // Title above the plot, legend and result texts on their baselines, footer at 2 × 361.
    EXPECT_TRUE(inkIn(img, QRect(380, 10, 150, 24)));
    EXPECT_TRUE(inkIn(img, QRect(60, 440, 200, 18)));
    EXPECT_TRUE(inkIn(img, QRect(76, 560, 200, 18)));
    EXPECT_TRUE(inkIn(img, QRect(520, 560, 200, 18))) << "the note at 2 × 260";
    EXPECT_TRUE(inkIn(img, QRect(76, 590, 200, 18)));
    EXPECT_FALSE(inkIn(img, QRect(76, 620, 400, 80))) << "nothing between results and footer";
    bool grey = false;
    for (int y = 700; y <= 722 && !grey; ++y) grey = rowHas(img, y, 30, 300, kGridColour);
    EXPECT_TRUE(grey) << "the grey date line";
    // The version line ends near 2 × (448 − 15).
    bool right = false, beyond = false;
    for (int y = 700; y <= 725; ++y) {
        right = right || rowHas(img, y, 840, 866, kGridColour);
        beyond = beyond || rowHas(img, y, 870, 905, kGridColour);
    }
    EXPECT_TRUE(right);
    EXPECT_FALSE(beyond);
}

// Mended fault: the canvas picture lets the window show through, and on a
// dark palette its black axis figures and marks stood on the dark window.
// There the canvas lays the standard light window background under the
// picture; under the standard palette the window shows through as before.
TEST_F(WhGraphTest, TheBlackFiguresStandOnTheStandardLightBackgroundUnderADarkPalette) {
    const QColor standard = QApplication::style()->standardPalette().color(QPalette::Window);
    TestSupport::underStandardAndDarker([&](const TestSupport::DesktopPalette&) {
        Whiteness& w = window();
        w.show();
        AppTestSupport::processEvents();
        const QImage shown = w.WhCanvas->grab().toImage();
        // A spot the picture leaves see-through, left of the plot's figures.
        QPoint clear(-1, -1);
        for (int y = 0; y < shown.height() && clear.x() < 0; ++y)
            for (int x = 0; x < 8 && clear.x() < 0; ++x)
                if (w.spectrumPict.pixelColor(x, y + kCanvasOffset).alpha() == 0) clear = QPoint(x, y);
        ASSERT_GE(clear.x(), 0);
        EXPECT_EQ(shown.pixelColor(clear).rgb(), standard.rgb()) << "what lies behind the figures";
        EXPECT_TRUE(inkIn(shown, QRect(0, 0, 40, shown.height()))) << "the figures are drawn";
        AppTestSupport::closeAllWindows();
    });
}
