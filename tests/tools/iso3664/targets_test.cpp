// The ISO 12646 target images: circle squares, anchors and texts of the
// drawing, the size fields' filter, Assign from the screen under the
// dialog, and the save road's file names, TIFF tags and failures.
#include <algorithm>
#include <tiffio.h>

#include <QTest>
#include <filesystem>

#include "app/screens.h"
#include "app/widgets/layout_fonts.h"
#include "iso_fixture.h"
#include "state/version.h"
#include "tools/iso3664/iso3664_target_drawing.h"
#include "tools/iso3664/iso3664_targets_dialog.h"

namespace {

namespace GV = GlobalVariables;
namespace fs = std::filesystem;
using ISOTargets::Size;

std::vector<int> xs(const std::vector<QPoint>& c, int n) {
    std::vector<int> out;
    for (int j = 0; j < n; ++j) out.push_back(c[static_cast<std::size_t>(j)].x());
    return out;
}
std::vector<int> ys(const std::vector<QPoint>& c, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(c[static_cast<std::size_t>(i * n)].y());
    return out;
}

TEST(ISOTargetDrawing, CircleSquaresAndAnchors) {
    struct Case {
        Size s;
        std::vector<int> x, y;
        int J, K;
    };
    const Case cases[] = {
        {{1920, 1080, 180, false}, {390, 870, 1350}, {180, 450, 720}, 720, 1200},
        {{1920, 1080, 180, true}, {102, 486, 870, 1254, 1638}, {18, 234, 450, 666, 882}, 768, 1152},
        {{1512, 982, 163, false}, {296, 674, 1052}, {164, 409, 655}, 567, 945},
        {{100, 100, 301, false}, {-125, -100, -75}, {-125, -100, -75}, 37, 62},
    };
    for (const Case& c : cases) {
        const auto corners = ISOTargets::circleCorners(c.s);
        const int n = c.s.grid5x5 ? 5 : 3;
        ASSERT_EQ(corners.size(), static_cast<std::size_t>(n * n));
        EXPECT_EQ(xs(corners, n), c.x) << c.s.width << "x" << c.s.height;
        EXPECT_EQ(ys(corners, n), c.y) << c.s.width << "x" << c.s.height;
        EXPECT_EQ(ISOTargets::leftAnchor(c.s), c.J);
        EXPECT_EQ(ISOTargets::rightAnchor(c.s), c.K);
    }
    EXPECT_EQ(ISOTargets::titleText(false), "Orvanel - ISO 12646:2008 targets");
    EXPECT_EQ(ISOTargets::titleText(true), "Orvanel - ISO 12646:2014 targets");
    EXPECT_EQ(ISOTargets::colourText(255), "Targets color: White (RGB=255, 255, 255)");
    EXPECT_EQ(ISOTargets::colourText(127), "Targets color: Grey (RGB=127, 127, 127)");
    EXPECT_EQ(ISOTargets::colourText(63), "Targets color: Dark-Grey (RGB=63, 63, 63)");
    EXPECT_EQ(ISOTargets::colourText(1), "Targets color: White (RGB=255, 255, 255)");
    EXPECT_EQ(ISOTargets::sizeText({1920, 1080, 0, false}), "Image size: 1920 x 1080");
}

// Whether row band y0..y1 holds a white pixel between x0 and x1.
bool whiteIn(const QImage& img, int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (img.pixel(x, y) == qRgb(255, 255, 255)) return true;
    return false;
}

TEST(ISOTargetDrawing, PixelsOfThePicture) {
    const QFont font = LayoutFonts::system();
    const QImage g3 = ISOTargets::drawTarget({1920, 1080, 180, false}, 127, font, "www.example");
    ASSERT_EQ(g3.size(), QSize(1920, 1080));
    EXPECT_EQ(g3.format(), QImage::Format_RGB32);
    const QRgb grey = qRgb(127, 127, 127), black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // Circle centres and the inside edges of the squares' middle rows.
    for (const int x : {480, 960, 1440})
        for (const int y : {270, 540, 810}) EXPECT_EQ(g3.pixel(x, y), grey) << x << "," << y;
    EXPECT_EQ(g3.pixel(391, 270), grey);
    EXPECT_EQ(g3.pixel(568, 270), grey);
    EXPECT_EQ(g3.pixel(388, 270), black);
    EXPECT_EQ(g3.pixel(571, 270), black);
    EXPECT_EQ(g3.pixel(391, 181), black);  // a square's corner is outside its circle
    // The frame, and no cross on the 3 x 3 grid.
    for (const QPoint p : {QPoint(0, 0), QPoint(1919, 0), QPoint(0, 1079), QPoint(1919, 1079), QPoint(700, 0),
                           QPoint(0, 500), QPoint(1919, 500), QPoint(700, 1079)})
        EXPECT_EQ(g3.pixel(p), white) << p.x() << "," << p.y();
    EXPECT_EQ(g3.pixel(1, 1), black);
    EXPECT_EQ(g3.pixel(960, 100), black);
    // Texts centred on the anchors 720 and 1200, above the first circle row.
    EXPECT_TRUE(whiteIn(g3, 700, 740, 8, 22));
    EXPECT_TRUE(whiteIn(g3, 1180, 1220, 8, 22));
    EXPECT_TRUE(whiteIn(g3, 1180, 1220, 24, 37));
    EXPECT_FALSE(whiteIn(g3, 2, 300, 2, 60));
    EXPECT_FALSE(whiteIn(g3, 1600, 1917, 2, 60));

    const QImage g5 = ISOTargets::drawTarget({1920, 1080, 180, true}, 63, font, "www.example");
    EXPECT_EQ(g5.pixel(102 + 90, 18 + 90), qRgb(63, 63, 63));
    EXPECT_EQ(g5.pixel(960, 540), qRgb(63, 63, 63));  // the centre circle covers the cross
    EXPECT_EQ(g5.pixel(960, 215), white);             // the cross between circles
    EXPECT_EQ(g5.pixel(300, 540), white);
    EXPECT_EQ(g5.pixel(961, 215), black);
    EXPECT_EQ(g5.pixel(300, 541), black);

    // Circles larger than the picture are clipped; a diameter 0 draws none.
    const QImage big = ISOTargets::drawTarget({100, 100, 301, false}, 255, font, {});
    EXPECT_EQ(big.pixel(50, 50), white);
    EXPECT_EQ(big.pixel(30, 60), white);
    const QImage none = ISOTargets::drawTarget({200, 100, 0, false}, 255, font, {});
    EXPECT_EQ(none.pixel(50, 50), black);
}

TEST(ISOTargetDrawing, SizesThatCannotBeDrawn) {
    const QFont font = LayoutFonts::system();
    for (const Size s : {Size{0, 1080, 180, false}, Size{1920, 0, 180, true}, Size{99999, 99999, 180, false},
                         Size{40000, 20000, 1, true}})
        EXPECT_THROW(ISOTargets::drawTarget(s, 255, font, {}), std::runtime_error) << s.width << "x" << s.height;
}

class ISOTargetsDialog : public IsoTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        storedTargets(0, 0, 0);
        screens({{0, 0, 1920, 1050, 1920, 1920, 1080}});
    }
    void TearDown() override {
        if (ISO_Targets* d = ISO_Targets::existing()) d->close();
        Fixture::TearDown();
    }
    static void screens(std::vector<Screens::Screen> list) { Screens::setOverride(std::move(list)); }
    ISO_Targets& open() {
        ISO_Targets& d = ISO_Targets::instance();
        AppTestSupport::processEvents();
        return d;
    }
    std::vector<std::string> files() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path() / "out")) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    void save(ISO_Targets& d, const std::string& name) {
        fs::create_directories(dir.path() / "out");
        messages.queue({0, (dir.path() / "out" / name).string()});
        d.SaveButton->click();
    }
};

TEST_F(ISOTargetsDialog, OpeningAndAssign) {
    ISO_Targets& d = open();
    EXPECT_EQ(d.windowTitle(), "ISO 12646 targets");
    EXPECT_EQ(d.size(), QSize(500, 205));
    EXPECT_EQ(d.MonitorDim[0]->Text(), "1920");
    EXPECT_EQ(d.MonitorDim[1]->Text(), "1080");
    EXPECT_EQ(d.MonitorDim[2]->Text(), "180");
    EXPECT_EQ(GV::PrefISO_MonitorWidth, 1920);
    EXPECT_EQ(GV::PrefISO_MonitorHeight, 1080);
    EXPECT_EQ(GV::PrefISO_TargetDiam, 180);
    EXPECT_TRUE(d.GridSelButton[0]->Value());
    EXPECT_TRUE(d.FileTypeButton[0]->Value());
    EXPECT_EQ(d.MonitorDim[1]->mapTo(&d, QPoint(0, 0)), QPoint(126, 95));
    EXPECT_EQ(d.AssignButton->mapTo(&d, QPoint(0, 0)), QPoint(35, 154));
    EXPECT_EQ(d.FileTypeButton[1]->mapTo(&d, QPoint(0, 0)), QPoint(390, 123));

    // A height that is not a multiple of 6 still gives a whole diameter.
    screens({{0, 0, 1512, 950, 1512, 1512, 982}});
    d.AssignButton->click();
    EXPECT_EQ(GV::PrefISO_TargetDiam, 163);

    // Two screens: the one that holds the dialog's left edge; none holds it: nothing changes.
    screens({{0, 0, 1920, 1050, 1920, 1920, 1080}, {1920, 0, 2560, 1400, 2560, 2560, 1440}});
    d.move(2000, 100);
    d.AssignButton->click();
    EXPECT_EQ(GV::PrefISO_MonitorWidth, 2560);
    EXPECT_EQ(d.MonitorDim[2]->Text(), "240");
    d.move(5000, 100);
    d.MonitorDim[0]->setText("1234");
    d.AssignButton->click();
    EXPECT_EQ(GV::PrefISO_MonitorWidth, 1234);
    d.close();
    AppTestSupport::processEvents();
    EXPECT_EQ(ISO_Targets::existing(), nullptr);

    // A stored width and height with a diameter of 0: all three from the screen.
    screens({{0, 0, 1920, 1050, 1920, 1920, 1080}});
    GV::PrefISO_MonitorWidth = 800;
    GV::PrefISO_MonitorHeight = 600;
    GV::PrefISO_TargetDiam = 0;
    GV::PrefISO_TargetFileType = "TIFF (RGB)";
    GV::PrefISO_GridSelect = 1;
    ISO_Targets& again = open();
    EXPECT_EQ(again.MonitorDim[0]->Text(), "1920");
    EXPECT_EQ(GV::PrefISO_MonitorHeight, 1080);
    EXPECT_TRUE(again.FileTypeButton[1]->Value());
    EXPECT_TRUE(again.GridSelButton[1]->Value());
    again.GridSelButton[0]->click();
    again.FileTypeButton[0]->click();
    EXPECT_EQ(GV::PrefISO_GridSelect, 1);
    EXPECT_EQ(GV::PrefISO_TargetFileType, "PNG");
}

// The saved target is the program's own picture: a desktop's large bold
// serif font changes none of its pixels (its caption included).
TEST_F(ISOTargetsDialog, TheTargetIsTheSameUnderAnyDesktopFont) {
    ISO_Targets& d = open();
    const QImage before = d.drawTarget(127);
    QFont desktop(QStringLiteral("DejaVu Serif"));
    desktop.setPointSize(20);
    desktop.setBold(true);
    const QFont was = QApplication::font();
    QApplication::setFont(desktop);
    const QImage after = d.drawTarget(127);
    QApplication::setFont(was);
    EXPECT_TRUE(before == after) << "the desktop's font reached the picture";
}

TEST_F(ISOTargetsDialog, SizeFieldFilter) {
    ISO_Targets& d = open();
    TextField& f = *d.MonitorDim[0];
    struct Case {
        const char* start;
        const char* typed;  // typed at the end
        const char* text;
        int caret, selected;
        GV::Integer stored;
    };
    const Case cases[] = {
        {"12", "a", "12", 2, 0, 12},   {"12345", "6", "99999", 5, 0, 99999}, {"12", "3", "123", 3, 0, 123},
        {"5", "\r", "5", 1, 0, 5},
    };
    for (const Case& c : cases) {
        f.setText(c.start);
        f.setCursorPosition(f.text().size());
        QTest::keyClicks(&f, c.typed);
        EXPECT_EQ(f.Text(), c.text) << c.start << "+" << c.typed;
        EXPECT_EQ(f.SelStart(), c.caret) << c.start << "+" << c.typed;
        EXPECT_EQ(f.SelLength(), c.selected) << c.start << "+" << c.typed;
        EXPECT_EQ(GV::PrefISO_MonitorWidth, c.stored) << c.start << "+" << c.typed;
    }
    // Put in at once (a paste): the digits stay as typed, the size they give
    // (at least 1) stored; leading zeros go and empty or zeros give "1" when the box is left.
    const struct {
        const char *in, *typed, *left;
    } written[] = {{"0042", "0042", "42"}, {"", "", "1"}, {"000", "000", "1"}, {"4x7", "47", "47"}};
    for (const auto& c : written) {
        f.setText("77");
        f.selectAll();
        f.insert(c.in);
        EXPECT_EQ(f.Text(), c.typed) << c.in;
        EXPECT_EQ(GV::PrefISO_MonitorWidth, std::max(1LL, f.Text().toLongLong())) << c.in;
        f.finishEditing();
        EXPECT_EQ(f.Text(), c.left) << c.in;
    }
    f.setText("0");
    EXPECT_EQ(f.Text(), "1");
    EXPECT_EQ(f.SelStart(), 0);
    EXPECT_EQ(f.SelLength(), 1);
    d.MonitorDim[2]->setText("250");
    EXPECT_EQ(GV::PrefISO_TargetDiam, 250);
    // Entered by Tab, the field selects its digits; left by Tab, the caret ends them.
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.MonitorDim[1]->setFocus();
    QTest::keyClick(d.MonitorDim[1], Qt::Key_Tab);
    ASSERT_TRUE(d.MonitorDim[2]->hasFocus());
    EXPECT_EQ(d.MonitorDim[2]->SelLength(), 3);
    QTest::keyClick(d.MonitorDim[2], Qt::Key_Tab);
    ASSERT_FALSE(d.MonitorDim[2]->hasFocus());
    EXPECT_EQ(d.MonitorDim[2]->SelLength(), 0);
    EXPECT_EQ(d.MonitorDim[2]->SelStart(), 3);
    // Cancel keeps what was typed.
    d.CancelButton->click();
    EXPECT_EQ(GV::PrefISO_TargetDiam, 250);
}

TEST_F(ISOTargetsDialog, SavesThreePngImages) {
    ISO_Targets& d = open();
    save(d, "ISO12646-Target_1920x1080_3x3.png");
    ASSERT_FALSE(messages.requests().empty());
    EXPECT_EQ(messages.requests()[0].kind, Messages::Kind::SaveFile);
    EXPECT_EQ(messages.requests()[0].fileName, "ISO12646-Target_1920x1080_3x3.png");
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(files(), (std::vector<std::string>{"ISO12646-Target_1920x1080_3x3_Dark-Grey.png",
                                                 "ISO12646-Target_1920x1080_3x3_Grey.png",
                                                 "ISO12646-Target_1920x1080_3x3_White.png"}));
    const QImage grey(QString::fromStdString((dir.path() / "out" / "ISO12646-Target_1920x1080_3x3_Grey.png").string()));
    EXPECT_EQ(grey.size(), QSize(1920, 1080));
    EXPECT_EQ(grey.pixel(960, 540), qRgb(127, 127, 127));
    EXPECT_EQ(ISO_Targets::existing(), &d);  // the dialog stays open

    // Panel.PNG gives the base Panel; existing files are replaced after one
    // question that names them; a name without the extension is used whole.
    d.GridSelButton[1]->click();
    save(d, "Panel.PNG");
    EXPECT_TRUE(fs::exists(dir.path() / "out" / "Panel_White.png"));
    EXPECT_EQ(d.NoDialogPath, (dir.path() / "out" / "Panel").string());
    EXPECT_EQ(messages.requests().back().fileName, "ISO12646-Target_1920x1080_5x5.png");
    EXPECT_TRUE(messages.texts().empty());
    fs::remove(dir.path() / "out" / "Panel_Grey.png");
    messages.queue({0, (dir.path() / "out" / "Panel.PNG").string()});
    messages.queue({0});  // Yes
    d.SaveButton->click();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Panel_White.png and Panel_Dark-Grey.png already exist.\nDo you want to replace them?"});
    EXPECT_TRUE(fs::exists(dir.path() / "out" / "Panel_Grey.png"));
    save(d, "Board");
    EXPECT_TRUE(fs::exists(dir.path() / "out" / "Board_Dark-Grey.png"));
    EXPECT_FALSE(fs::exists(dir.path() / "out" / "Panel.PNG"));
    EXPECT_EQ(messages.texts().size(), 1u);

    // Cancelled: nothing happens.
    messages.queue({0, {}});
    d.SaveButton->click();
    EXPECT_EQ(messages.texts().size(), 1u);
}

// The tags of a written TIFF, read back with libtiff.
struct TiffTags {
    uint32_t width = 0, height = 0, rowsPerStrip = 0;
    uint16_t compression = 0, samples = 0, bits = 0;
    float xres = 0, yres = 0;
    std::string description, software;
    uint32_t centre = 0;  // the RGB of the middle pixel
};
TiffTags readTiff(const fs::path& path) {
    TiffTags t;
    TIFF* tif = TIFFOpen(path.string().c_str(), "r");
    if (!tif) return t;
    char* text = nullptr;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &t.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &t.height);
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &t.rowsPerStrip);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &t.compression);
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &t.samples);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &t.bits);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &t.xres);
    TIFFGetField(tif, TIFFTAG_YRESOLUTION, &t.yres);
    if (TIFFGetField(tif, TIFFTAG_IMAGEDESCRIPTION, &text)) t.description = text;
    if (TIFFGetField(tif, TIFFTAG_SOFTWARE, &text)) t.software = text;
    std::vector<unsigned char> row(static_cast<std::size_t>(TIFFScanlineSize(tif)));
    if (TIFFReadScanline(tif, row.data(), t.height / 2, 0) == 1) {
        const std::size_t x = 3 * (t.width / 2);
        t.centre = (uint32_t{row[x]} << 16) | (uint32_t{row[x + 1]} << 8) | row[x + 2];
    }
    TIFFClose(tif);
    return t;
}

TEST_F(ISOTargetsDialog, SavesTiffImagesWithTheirTags) {
    GV::PrefISO_TargetFileType = "TIFF (RGB)";
    ISO_Targets& d = open();
    d.MonitorDim[0]->setText("640");
    d.MonitorDim[1]->setText("480");
    d.MonitorDim[2]->setText("80");
    save(d, "Panel.tiff");
    EXPECT_EQ(messages.requests()[0].fileName, "ISO12646-Target_640x480_3x3.tif");
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(files(), (std::vector<std::string>{"Panel.tiff_Dark-Grey.tif", "Panel.tiff_Grey.tif",
                                                 "Panel.tiff_White.tif"}));
    const TiffTags t = readTiff(dir.path() / "out" / "Panel.tiff_Grey.tif");
    EXPECT_EQ(t.width, 640u);
    EXPECT_EQ(t.height, 480u);
    EXPECT_EQ(t.compression, COMPRESSION_LZW);
    EXPECT_EQ(t.rowsPerStrip, 1u);
    EXPECT_EQ(t.samples, 3);
    EXPECT_EQ(t.bits, 8);
    EXPECT_FLOAT_EQ(t.xres, 72);
    EXPECT_FLOAT_EQ(t.yres, 72);
    EXPECT_EQ(t.description, "ISO12646-Target_640x480_3x3_Grey");
    EXPECT_EQ(t.software, "Orvanel Velquor Version " + std::string(Build::versionString));
    EXPECT_EQ(t.centre, 0x7F7F7Fu);
}

TEST_F(ISOTargetsDialog, FailuresAreToldAndStopTheRoad) {
    ISO_Targets& d = open();
    // No folder for the destinations: the not-writable text naming the path.
    messages.queue({0, (dir.path() / "missing" / "T.png").string()});
    d.SaveButton->click();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0], "The < " + (dir.path() / "missing" / "T_White.png").string() +
                                       " > file may be opened in another program, or access may be restricted.\n"
                                       "One or more images may NOT be saved!");

    // A folder in the place of the Grey file stops the road after the White one.
    fs::create_directories(dir.path() / "out" / "T_Grey.png");
    save(d, "T.png");
    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_EQ(messages.texts()[1].substr(0, 6 + (dir.path() / "out" / "T_Grey.png").string().size() + 2),
              "The < " + (dir.path() / "out" / "T_Grey.png").string() + " >");
    EXPECT_EQ(files(), (std::vector<std::string>{"T_Grey.png", "T_White.png"}));
}

// A name longer than the file system takes once the grey level is added: every write fails.
TEST_F(ISOTargetsDialog, AFailedTiffIsToldAndTheNextFollowsAFailedPngStops) {
    ISO_Targets& d = open();
    const std::string base(250, 'x');
    save(d, base + ".png");
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0], "The < " + base + "_White.png > file may be opened in another program, or access "
                                   "may be restricted.\nOne or more images may NOT be saved!\nReason: File name too long");
    d.FileTypeButton[1]->click();
    save(d, base + ".tif");
    ASSERT_EQ(messages.texts().size(), 4u);
    EXPECT_EQ(messages.texts()[1].substr(0, 6 + base.size() + 12), "The < " + base + "_White.tif >");
    EXPECT_EQ(messages.texts()[2].substr(0, 6 + base.size() + 11), "The < " + base + "_Grey.tif >");
    EXPECT_EQ(messages.texts()[3].substr(0, 6 + base.size() + 16), "The < " + base + "_Dark-Grey.tif >");
    EXPECT_TRUE(files().empty());
}

TEST_F(ISOTargetsDialog, SizeZeroWritesNothing) {
    ISO_Targets& d = open();
    GV::PrefISO_MonitorHeight = 0;
    save(d, "Z.png");
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("(Exception error) An Exception error occured when saving a file.\n", 0), 0u);
    EXPECT_NE(messages.texts()[0].find("Please contact Orvanel for help."), std::string::npos);
    EXPECT_TRUE(files().empty());
}

TEST_F(ISOTargetsDialog, MonitorPanelButtonsOpenTheDialog) {
    GV::PrefViewCondISO = "Color monitors";
    ISO3664& w = window();
    w.Monitor_Targets[0]->click();
    ASSERT_FALSE(messages.requests().empty());
    EXPECT_EQ(messages.requests().back().kind, Messages::Kind::Modal);
    EXPECT_EQ(messages.requests().back().text, "ISO_Targets");
}

}  // namespace
