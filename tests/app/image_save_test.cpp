// Every image format says the image's own resolution: a TIFF carries the
// same dots per inch as the PNG of the same picture, at 1X and at 2X.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cmath>

#include "app/image_save.h"
#include "platform/whole_file.h"
#include "support/temp_files.h"

namespace {

struct Resolution {
    float x = 0, y = 0;
    uint16_t unit = 0;
};

Resolution tiffResolution(const std::string& path) {
    Resolution r;
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif) return r;
    if (!TIFFGetField(tif, TIFFTAG_XRESOLUTION, &r.x)) r.x = 0;
    if (!TIFFGetField(tif, TIFFTAG_YRESOLUTION, &r.y)) r.y = 0;
    if (!TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &r.unit)) r.unit = 0;
    TIFFClose(tif);
    return r;
}

int pngDpi(const std::string& bytes) {
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = QImageReader(&buffer, "PNG").read();
    return static_cast<int>(std::lround(image.dotsPerMeterX() * 0.0254));
}

TEST(ImageSave, TiffSaysTheResolutionThePngSays) {
    TestSupport::TempDir dir;
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        EXPECT_EQ(pngDpi(ImageSave::encode(image, "plot.png")), dpi);
        for (const bool rowStrips : {false, true}) {
            ImageSave::Options options;
            options.tiffRowStrips = rowStrips;
            const std::string path = (dir / ("plot" + std::to_string(rowStrips) + ".tif")).string();
            Files::writeWhole(path, ImageSave::encode(image, path, options));
            const Resolution r = tiffResolution(path);
            EXPECT_EQ(r.unit, RESUNIT_INCH);
            EXPECT_FLOAT_EQ(r.x, static_cast<float>(dpi));
            EXPECT_FLOAT_EQ(r.y, static_cast<float>(dpi));
        }
    }
}

}  // namespace
