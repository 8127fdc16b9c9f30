// Saving a report page: the format from a typed extension or the chosen
// filter, a TIFF read back with libtiff (size, LZW, 8 bits, 3 samples, one
// row per strip, resolution), PNG, BMP and JPEG reopened with their
// resolution, the dialog's title, prompt and suggested name, and each
// failure's message with nothing left behind.
#include <tiffio.h>

#include <QImageReader>
#include <filesystem>

#include "cri_fixture.h"
#include "tools/cri/cri_report_painter.h"
#include "tools/cri/cri_report_save.h"

namespace {

using namespace TM30Report;
namespace fs = std::filesystem;

class ReportSave : public CriTest::Fixture {
protected:
    QImage page(int W, int H, int r) {
        QImage img = newPicture(W, H);
        img.fill(QColor(10, 120, 200));
        tagResolution(img, r);
        return img;
    }
    void save(const QImage& p, int r, const std::string& path, const std::string& filter = {}) {
        messages.queue(Messages::Answer{0, path, filter});
        underReportHandler([&](std::string& chosen) {
            save_TM3018_Report(p, r, QDate(2024, 3, 5), "Lamp 1", "Save a TM-30-20 Color Rendition Report - Intermediate report",
                               "_Intermediate-report_", chosen);
        });
    }
    std::string file(const std::string& name) { return (dir.path() / name).string(); }
};

TEST_F(ReportSave, FormatFromTheTypedExtensionOrTheFilter) {
    struct Case {
        const char* path;
        const char* filter;
        const char* written;
        ImageFormat format;
    };
    for (const Case& c : {Case{"/t/a.png", "image/jpg (*.jpg)", "/t/a.png", ImageFormat::PNG},
                          Case{"/t/a.TIFF", "", "/t/a.TIFF", ImageFormat::TIFF},
                          Case{"/t/a.jpeg", "image/png (*.png)", "/t/a.jpeg", ImageFormat::JPEG},
                          Case{"/t/a", "image/bmp (*.bmp)", "/t/a.bmp", ImageFormat::BMP},
                          Case{"/t/Lamp 1.5", "image/tif (*.tif)", "/t/Lamp 1.5.tif", ImageFormat::TIFF},
                          Case{"/t/a", "", "/t/a.jpg", ImageFormat::JPEG}}) {
        SCOPED_TRACE(c.path);
        const ChosenFile f = chooseFormat(c.path, c.filter);
        EXPECT_EQ(f.path, c.written);
        EXPECT_EQ(f.format, c.format);
    }
    EXPECT_EQ(reportFilter(), "image/png (*.png);;image/tif (*.tif);;image/bmp (*.bmp);;image/jpg (*.jpg)");
}

TEST_F(ReportSave, TheDialogAsksWithTitlePromptAndSuggestedName) {
    save(page(10, 10, 300), 300, "");
    ASSERT_EQ(messages.requests().size(), 1u);
    const auto& r = messages.requests()[0];
    EXPECT_EQ(r.kind, Messages::Kind::SaveFile);
    EXPECT_EQ(r.title, "Save a TM-30-20 Color Rendition Report - Intermediate report");
    EXPECT_EQ(r.detail, "Select a file format");
    EXPECT_EQ(r.fileName, "Lamp 1_2024-03-05_Intermediate-report_300DPI");
    EXPECT_TRUE(messages.texts().empty()) << "a cancelled dialog ends silently";
}

TEST_F(ReportSave, TiffReadBackWithLibtiff) {
    save(page(1031, 543, 150), 150, file("report"), "image/tif (*.tif)");
    ASSERT_TRUE(messages.texts().empty());
    TIFF* tif = TIFFOpen(file("report.tif").c_str(), "r");
    ASSERT_NE(tif, nullptr);
    uint32_t w = 0, h = 0, rows = 0;
    uint16_t bits = 0, samples = 0, compression = 0, photometric = 0, unit = 0, planar = 0, fill = 0;
    float xres = 0, yres = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &rows);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres);
    TIFFGetField(tif, TIFFTAG_YRESOLUTION, &yres);
    TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetField(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetField(tif, TIFFTAG_FILLORDER, &fill);
    EXPECT_EQ(w, 1031u);
    EXPECT_EQ(h, 543u);
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(samples, 3);
    EXPECT_EQ(compression, COMPRESSION_LZW);
    EXPECT_EQ(photometric, PHOTOMETRIC_RGB);
    EXPECT_EQ(rows, 1u);
    EXPECT_EQ(TIFFNumberOfStrips(tif), 543u);
    EXPECT_FLOAT_EQ(xres, 150);
    EXPECT_FLOAT_EQ(yres, 150);
    EXPECT_EQ(unit, RESUNIT_INCH);
    EXPECT_EQ(planar, PLANARCONFIG_CONTIG);
    EXPECT_EQ(fill, FILLORDER_MSB2LSB);
    std::vector<unsigned char> line(TIFFScanlineSize(tif));
    ASSERT_EQ(TIFFReadScanline(tif, line.data(), 10, 0), 1);
    EXPECT_EQ(line[0], 10);
    EXPECT_EQ(line[1], 120);
    EXPECT_EQ(line[2], 200);
    TIFFClose(tif);
}

TEST_F(ReportSave, OtherFormatsReopenWithTheirResolution) {
    struct Case {
        const char* name;
        const char* filter;
        const char* format;
        int r;
    };
    for (const Case& c : {Case{"a.png", "", "png", 300}, Case{"b", "image/bmp (*.bmp)", "bmp", 150},
                          Case{"c.jpg", "", "jpeg", 600}, Case{"d", "image/png (*.png)", "png", 96}}) {
        SCOPED_TRACE(c.name);
        save(page(40, 30, c.r), c.r, file(c.name), c.filter);
        const std::string written = chooseFormat(file(c.name), c.filter).path;
        QImageReader reader(QString::fromStdString(written));
        EXPECT_EQ(reader.format(), c.format);
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(40, 30));
        EXPECT_EQ(std::lround(img.dotsPerMeterX() * 0.0254), c.r);
        EXPECT_EQ(std::lround(img.dotsPerMeterY() * 0.0254), c.r);
    }
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ReportSave, FailuresAreToldAndLeaveTheFileAsItWas) {
    // A write-protected file.
    const std::string locked = file("locked.png");
    TestSupport::writeFile(locked, "old");
    fs::permissions(locked, fs::perms::owner_read);
    save(page(20, 20, 96), 96, locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TestSupport::readFile(locked), "old");
    // A folder that does not exist.
    save(page(20, 20, 96), 96, file("missing/x.tif"));
    // The write fails after the checks (a name longer than the file system
    // takes): the IOException text with the system's reason, nothing left behind.
    const std::string longName = std::string(256, 'x') + ".bmp";
    save(page(20, 20, 96), 96, file(longName));
    const std::vector<std::string> expected{
        "(IO error) The < locked.png > file may be opened in another program, or access may be restricted.\n"
        "The report image was NOT saved!",
        "(IO error) The < x.tif > file may be opened in another program, or access may be restricted.\n"
        "The report image was NOT saved!",
        "(IOException error) The < " + longName + " > file may be opened in another program, or access may be restricted.\n"
        "The report image was NOT saved!\nReason: File name too long"};
    EXPECT_EQ(messages.texts(), expected);
    std::error_code tooLong;
    EXPECT_FALSE(fs::exists(file(longName), tooLong));
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("xxxx"), std::string::npos) << e.path();
}

TEST_F(ReportSave, AnErrorWhileDrawingShowsTheExceptionText) {
    underReportHandler([](std::string&) { throw std::runtime_error("Panel missing."); });
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("(Exception error) An Exception error occured when saving the file.\nPanel missing. Error No.: ", 0), 0u);
    EXPECT_NE(messages.texts()[0].find("\nPlease contact Orvanel for help."), std::string::npos);
    EXPECT_TRUE(messages.requests().size() == 1u) << "no save dialog";
}

}  // namespace
