#include "app/image_save.h"

#include <tiffio.h>

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "platform/whole_file.h"

namespace ImageSave {

namespace {

QString suffixOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

// An RGB TIFF, 8 bits a channel, LZW-compressed, written by libtiff into a
// private temporary file and read back as bytes.
std::string encodeTiff(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QTemporaryDir dir;
    if (!dir.isValid() || rgb.isNull()) return {};
    const std::string path = dir.filePath(QStringLiteral("image.tif")).toStdString();
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif) return {};
    bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(rgb.width())) &&
              TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rgb.height())) &&
              TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3) && TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    for (int y = 0; ok && y < rgb.height(); ++y)
        ok = TIFFWriteScanline(tif, const_cast<uchar*>(rgb.constScanLine(y)), static_cast<uint32_t>(y), 0) == 1;
    TIFFClose(tif);
    if (!ok) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::string filter() {
    return "PNG image (*.png);;JPEG image (*.jpg *.jpeg);;BMP image (*.bmp);;TIFF image (*.tif *.tiff)";
}

std::string encode(const QImage& image, const std::string& path) {
    const QString suffix = suffixOf(path);
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff")) return encodeTiff(image);
    const char* format = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "JPG"
                         : suffix == QLatin1String("bmp")                                  ? "BMP"
                                                                                           : "PNG";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, format[0] == 'J' ? 95 : -1)) return {};
    return bytes.toStdString();
}

bool write(const QImage& image, const std::string& path) {
    const std::string bytes = encode(image, path);
    if (bytes.empty()) return false;
    try {
        Files::writeWhole(path, bytes);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace ImageSave
