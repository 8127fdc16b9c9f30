// The Graph window's spectrum math, plot menus, image saving and data file on
// the vendor SDK stand-ins.
#include <tiffio.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include "support/swept_qt_dir.h"
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/image_save.h"
#include "graph_fixture.h"
#include "support/desktop_keys.h"
#include "support/file_size_limit.h"
#include "support/pointer_park.h"
#include "support/popup_choice.h"
#include "support/temp_files.h"

namespace {

namespace GV = GlobalVariables;

class GraphMathWindow : public GraphTest::Fixture {
protected:
    // Measures side with the stand-in returning value at every point, or
    // rising to value at 730 nm.
    void measure(const char* mode, int side, float value, bool ramp = false) {
        chooseMode(mode);
        std::array<float, 36> s;
        for (int i = 0; i < 36; ++i) s[i] = ramp ? value * (i + 1) / 36 : value;
        spectrum(s);
        const std::size_t before = messages.texts().size();
        window().GraphGetData[side]->click();
        ASSERT_EQ(messages.texts().size(), before) << messages.texts().back();
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(GraphMathWindow, ChoicesFollowTheSamplesAndTheProductShowsItsControls) {
    connect();
    Graph& w = window();
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(w.graphMath[i]->isEnabled()) << i;
    measure("Reflectance", 0, 0.5f, true);
    measure("Ambient", 1, 3.0f);
    EXPECT_TRUE(w.graphMath[1]->isEnabled());
    EXPECT_FALSE(w.graphMath[2]->isEnabled());
    EXPECT_FALSE(w.graphMath[6]->isEnabled());
    EXPECT_TRUE(w.graphMath[7]->isEnabled());
    w.graphMath[1]->click();
    EXPECT_TRUE(w.GraphMathAdapt->isVisible());
    EXPECT_FALSE(w.GraphText[10]->isVisible());
    for (int i = 0; i < 36; ++i) ASSERT_DOUBLE_EQ(w.data.GraphSpectrum[2][i], 3 * w.data.GraphSpectrum[0][i]);
    EXPECT_TRUE(w.GraphText[9]->text().endsWith(" lux"));
    EXPECT_NE(w.GraphPatchColor[5], 0xDADADAu);
    // The math plot's own scale and magnification move its points.
    const int y = w.data.GraphSpectrumCanvas[2][1][0];
    w.S_YmagArrow[2]->Up();
    EXPECT_LT(w.data.GraphSpectrumCanvas[2][1][0], y);
    w.GraphScale[5]->click();
    EXPECT_DOUBLE_EQ(w.data.S_Ynorm[2], 1.5) << "Nor. divides by the maximum";
    EXPECT_DOUBLE_EQ(w.data.S_Ynorm[3], w.data.S_Ynorm[2]);
    w.GraphMathAdapt->setValue(true);
    EXPECT_TRUE(w.GraphText[9]->text().isEmpty()) << "the readout empties under W adapt.";
    // Clearing S1 withdraws the product and falls back to "No operation".
    measure("Ambient", 0, 1.0f);
    EXPECT_TRUE(w.graphMath[0]->Value());
    EXPECT_FALSE(w.GraphMathAdapt->isVisible());
}

TEST_F(GraphMathWindow, ThePatchCanvasIsFramedAtEitherHeight) {
    connect();
    Graph& w = window();
    w.show();
    const auto framed = [&](int height) {
        AppTestSupport::processEvents();
        const QImage img = w.PatchCanvas->grab().toImage();
        ASSERT_EQ(img.size(), QSize(79, height));
        for (int x = 0; x < 79; ++x) {
            EXPECT_EQ(img.pixel(x, 0) & 0xFFFFFF, 0u) << "top " << x;
            EXPECT_EQ(img.pixel(x, height - 1) & 0xFFFFFF, 0u) << "bottom " << x;
        }
        for (int y = 0; y < height; ++y) {
            EXPECT_EQ(img.pixel(0, y) & 0xFFFFFF, 0u) << "left " << y;
            EXPECT_EQ(img.pixel(78, y) & 0xFFFFFF, 0u) << "right " << y;
        }
        EXPECT_NE(img.pixel(10, 40) & 0xFFFFFF, 0u) << "inside, the patch";
    };
    framed(79);  // both sides empty, "No operation"
    measure("Reflectance", 0, 0.5f, true);
    measure("Ambient", 1, 3.0f);
    w.graphMath[1]->click();
    w.PatchCanvas->update();
    framed(108);  // with the math band
}

TEST_F(GraphMathWindow, ReferenceIlluminantAgainstAnAmbientSample) {
    connect();
    Graph& w = window();
    measure("Ambient", 0, 1.0f);
    w.graphMath[6]->click();
    EXPECT_TRUE(w.Graph_vsSel->isVisible());
    EXPECT_TRUE(w.GraphData[5]->isVisible());
    EXPECT_EQ(w.GraphData[5]->Text().toStdString(), std::string("D") + std::to_string((w.data.GraphCCT[0] + 50) / 100));
    w.Graph_vsSel->setListIndex(1);
    EXPECT_EQ(w.GraphData[5]->Text(), "3200 K");
    EXPECT_TRUE(w.GraphText[10]->text().endsWith(" lux"));
    w.mathCan_MouseMove(228, 10);
    EXPECT_TRUE(w.GraphText[9]->text().startsWith("550 nm\n"));
    EXPECT_TRUE(w.GraphText[10]->text().startsWith("550 nm\n"));
    w.mathCan_MouseExit();
    EXPECT_TRUE(w.GraphText[9]->text().endsWith(" K"));
    for (int i = 0; i < 36; ++i) ASSERT_TRUE(std::isfinite(w.data.GraphSpectrum[3][i]));
}

// Mended fault: the pointer's readings over the math plot were part of what
// the window's history keeps, so a pointer moved over the plot started the
// history anew and the choice before it could no longer be undone.
TEST_F(GraphMathWindow, ThePointersReadingsOverThePlotKeepTheHistory) {
    connect();
    Graph& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    measure("Ambient", 0, 1.0f);
    w.graphMath[6]->click();
    const int before = w.Graph_vsSel->ListIndex();
    ASSERT_NO_FATAL_FAILURE(TestSupport::chooseRow(w.Graph_vsSel, before == 1 ? 2 : 1));
    const QString result = w.GraphText[9]->text();
    TestSupport::movePointerOnto(w.mathCan, QPoint(228, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.GraphText[9]->text().startsWith("550 nm\n"); }, 1000));
    TestSupport::ctrlKey(w.Graph_vsSel, Qt::Key_Z);
    EXPECT_EQ(w.Graph_vsSel->ListIndex(), before) << "the choice is undone";
    TestSupport::press(*w.Graph_vsSel, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    EXPECT_EQ(w.GraphText[9]->text(), result) << "the redo shows the result, not a reading";
}

TEST_F(GraphMathWindow, EachGridCaptionTogglesItsFlag) {
    connect();
    Graph& w = window();
    measure("Reflectance", 0, 0.5f);
    for (int plot = 0; plot < 2; ++plot) {
        bool* flags[] = {plot ? &w.Graph_gridMathHor : &w.Graph_gridSpHor,
                         plot ? &w.Graph_gridMathHorSecond : &w.Graph_gridSpHorSecond,
                         plot ? &w.Graph_gridMathVer : &w.Graph_gridSpVer, plot ? &w.Graph_gridMathY1 : &w.Graph_gridSpY1};
        const struct {
            int item;
            const char *whenOn, *whenOff;
        } items[] = {{0, "Hide the Horizontal grid(s)", "Show the Horizontal grids"},
                     {1, "Hide the Secondary Horizontal grid", "Show the Secondary Horizontal grid"},
                     {2, "Hide the Vertical grid", "Show the Vertical grid"}};
        for (const auto& it : items) {
            QMenu menu;
            ASSERT_TRUE(w.plotMenu_Construct(plot, menu));
            QAction* a = menu.actions()[it.item];
            const bool before = *flags[it.item];
            EXPECT_EQ(a->text(), before ? it.whenOn : it.whenOff);
            EXPECT_TRUE(w.plotMenu_Action(plot, a));
            EXPECT_NE(*flags[it.item], before) << plot << " " << it.item;
        }
        QMenu menu;
        w.plotMenu_Construct(plot, menu);
        const bool all = *flags[0] && *flags[1] && *flags[2];
        EXPECT_EQ(menu.actions()[3]->text(), all ? "Hide ALL grids" : "Show ALL grids");
        w.plotMenu_Action(plot, menu.actions()[3]);
        EXPECT_EQ(*flags[0] && *flags[1] && *flags[2], !all);
        // The R=1 line is offered for the sample plot with a reflectance sample.
        EXPECT_EQ(menu.actions().size(), plot == 0 ? 5 : 4);
        if (plot == 0) {
            EXPECT_EQ(menu.actions()[4]->text(), "Show a separate line for R=1 in reflectance samples when required");
            w.plotMenu_Action(0, menu.actions()[4]);
            EXPECT_TRUE(w.Graph_gridSpY1);
        }
    }
}

// The saved plots are the program's own picture: a desktop's large bold
// serif font changes none of their pixels (the scales' figures included).
TEST_F(GraphMathWindow, ThePlotsAreTheSameUnderAnyDesktopFont) {
    connect();
    Graph& w = window();
    measure("Reflectance", 0, 0.5f);
    const QImage before = w.plotsImage();
    QFont desktop(QStringLiteral("DejaVu Serif"));
    desktop.setPointSize(20);
    desktop.setBold(true);
    const QFont was = QApplication::font();
    QApplication::setFont(desktop);
    w.spectrumDraw(0);
    const QImage after = w.plotsImage();
    QApplication::setFont(was);
    w.spectrumDraw(0);
    EXPECT_TRUE(before == after) << "the desktop's font reached the picture";
}

TEST_F(GraphMathWindow, SavedImagesReadBackInEachFormat) {
    connect();
    Graph& w = window();
    measure("Reflectance", 0, 0.5f);
    TestSupport::SweptQtDir dir;
    const QImage plots = w.plotsImage();
    ASSERT_EQ(plots.size(), QSize(448, 298));
    for (const char* name : {"p.png", "p.jpg", "p.bmp"}) {
        const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
        messages.queue({0, path});
        w.SaveImage->click();
        QImage back(QString::fromStdString(path));
        ASSERT_FALSE(back.isNull()) << name;
        EXPECT_EQ(back.size(), plots.size()) << name;
        if (name[2] != 'j') {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), plots.convertToFormat(QImage::Format_RGB32)) << name;
        }
    }
    const std::string tif = dir.filePath(QStringLiteral("p.tif")).toStdString();
    messages.queue({0, tif});
    w.SaveImage->click();
    EXPECT_TRUE(messages.texts().empty());
    TIFF* t = TIFFOpen(tif.c_str(), "r");
    ASSERT_NE(t, nullptr);
    uint32_t width = 0, height = 0;
    TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(t, TIFFTAG_IMAGELENGTH, &height);
    // The TIFF says the resolution the PNG says (it had none, so readers took 72 dpi).
    float xDpi = 0, yDpi = 0;
    uint16_t unit = 0;
    EXPECT_TRUE(TIFFGetField(t, TIFFTAG_XRESOLUTION, &xDpi));
    EXPECT_TRUE(TIFFGetField(t, TIFFTAG_YRESOLUTION, &yDpi));
    EXPECT_TRUE(TIFFGetField(t, TIFFTAG_RESOLUTIONUNIT, &unit));
    const QImage png(dir.filePath(QStringLiteral("p.png")));
    EXPECT_EQ(unit, RESUNIT_INCH);
    EXPECT_FLOAT_EQ(xDpi, std::round(png.dotsPerMeterX() * 0.0254f));
    EXPECT_FLOAT_EQ(yDpi, std::round(png.dotsPerMeterY() * 0.0254f));
    EXPECT_FLOAT_EQ(xDpi, 96.0f);
    std::vector<uint32_t> raster(width * height);
    ASSERT_TRUE(TIFFReadRGBAImageOriented(t, width, height, raster.data(), ORIENTATION_TOPLEFT, 0));
    TIFFClose(t);
    EXPECT_EQ(width, 448u);
    EXPECT_EQ(height, 298u);
    const QRgb p = plots.pixel(100, 200);
    EXPECT_EQ(TIFFGetR(raster[200 * width + 100]), qRed(p));
    EXPECT_EQ(TIFFGetB(raster[200 * width + 100]), qBlue(p));
    // A folder that does not exist: the failure is told, nothing is written.
    messages.queue({0, dir.filePath(QStringLiteral("no/p.png")).toStdString()});
    w.SaveImage->click();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].substr(0, 21), "(EM-35) The < p.png >");
}

// Mended fault: a save that broke off (a full disk, a file-size limit) gave
// EM-35 without the system's reason; the reason now follows, and the old
// image stays whole with no temporary file left.
TEST_F(GraphMathWindow, ImageSaveThatBreaksOffTellsTheSystemsReason) {
    connect();
    Graph& w = window();
    measure("Reflectance", 0, 0.5f);
    TestSupport::SweptQtDir dir;
    const std::string path = dir.filePath(QStringLiteral("plots.png")).toStdString();
    TestSupport::writeFile(path, "old image");
    messages.queue({0, path});
    {
        TestSupport::FileSizeLimit limit(1024);
        w.SaveImage->click();
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                    "(EM-35) The < plots.png > file may be opened in another program, or set as "
                                    "read-only, or hidden.\nThe data was NOT saved!\nReason: File too large"});
    EXPECT_EQ(contents(path), "old image");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plots.png")});
}

TEST_F(GraphMathWindow, ExportWritesTheDataFileAndAFailureKeepsTheOldFile) {
    connect();
    Graph& w = window();
    w.Export->click();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0], "There is no data to export!\nPlease acquire at least one sample.");
    EXPECT_EQ(messages.requests().size(), 1u) << "no save dialog";
    measure("Reflectance", 1, 0.5f);
    w.GraphSampleName[1]->setText(QStringLiteral("red tile 2"));
    TestSupport::SweptQtDir dir;
    const std::string path = dir.filePath(QStringLiteral("Graph_Data.txt")).toStdString();
    messages.queue({0, path});
    w.Export->click();
    EXPECT_EQ(messages.requests().back().fileName, "Graph_Data");
    const std::string text = contents(path);
    EXPECT_EQ(text.rfind("CGATS.17", 0), 0u);
    EXPECT_NE(text.find("\n1\t\"red_tile_2\"\t"), std::string::npos);
    EXPECT_TRUE(text.ends_with("END_DATA\n"));
    EXPECT_TRUE(pollRuns());
    // A read-only file: EM-34 and the old file whole.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    messages.queue({0, path});
    w.Export->click();
    EXPECT_EQ(messages.texts().back().substr(0, 30), "(EM-34) The < Graph_Data.txt >");
    EXPECT_EQ(contents(path), text);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

}  // namespace
