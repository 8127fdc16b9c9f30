#include "app/image_save.h"

#include <tiffio.h>

#include <QBuffer>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/message_dialogs.h"
#include "platform/whole_file.h"

namespace ImageSave {

namespace {

QString suffixOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

// An RGB TIFF, 8 bits a channel, LZW-compressed, written by libtiff into a
// private temporary file and read back as bytes.
std::string encodeTiff(const QImage& image, const Options& options, TiffFailure& failure) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QTemporaryDir dir;
    failure = TiffFailure::NotCreated;
    if (!dir.isValid() || rgb.isNull()) return {};
    const std::string path = dir.filePath(QStringLiteral("image.tif")).toStdString();
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif) return {};
    failure = TiffFailure::NotWritten;
    bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(rgb.width())) &&
              TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rgb.height())) &&
              TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3) && TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP,
                           options.tiffRowStrips ? 1u : TIFFDefaultStripSize(tif, 0));
    if (ok && options.tiffRowStrips) ok = TIFFSetField(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    if (ok && image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        const float xDpi = static_cast<float>(std::round(image.dotsPerMeterX() * 0.0254));
        const float yDpi = static_cast<float>(std::round(image.dotsPerMeterY() * 0.0254));
        ok = TIFFSetField(tif, TIFFTAG_XRESOLUTION, xDpi) && TIFFSetField(tif, TIFFTAG_YRESOLUTION, yDpi) &&
             TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    }
    if (ok && !options.tiffDescription.empty())
        ok = TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION, options.tiffDescription.c_str());
    if (ok && !options.tiffSoftware.empty()) ok = TIFFSetField(tif, TIFFTAG_SOFTWARE, options.tiffSoftware.c_str());
    for (int y = 0; ok && y < rgb.height(); ++y)
        ok = TIFFWriteScanline(tif, const_cast<uchar*>(rgb.constScanLine(y)), static_cast<uint32_t>(y), 0) == 1;
    TIFFClose(tif);
    if (!ok) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (bytes.str().empty()) return {};
    failure = TiffFailure::None;
    return bytes.str();
}

}  // namespace

std::string filter() {
    return "PNG image (*.png);;JPEG image (*.jpg *.jpeg);;BMP image (*.bmp);;TIFF image (*.tif *.tiff)";
}

std::string savedName(const std::string& path, const std::string& chosenFilter) {
    static const QStringList written = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                        QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff")};
    if (written.contains(suffixOf(path))) return path;
    const QString extension = Messages::filterExtension(QString::fromStdString(chosenFilter));
    return path + (extension.isEmpty() ? std::string(".png") : extension.toStdString());
}

std::string encode(const QImage& image, const std::string& path) { return encode(image, path, Options{}); }

std::string encode(const QImage& image, const std::string& path, const Options& options, TiffFailure* failure) {
    TiffFailure why = TiffFailure::None;
    const QString suffix = suffixOf(path);
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff")) {
        std::string bytes = encodeTiff(image, options, why);
        if (failure) *failure = why;
        return bytes;
    }
    if (failure) *failure = why;
    const char* format = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "JPG"
                         : suffix == QLatin1String("bmp")                                  ? "BMP"
                                                                                           : "PNG";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, format[0] == 'J' ? options.jpegQuality : -1)) return {};
    return bytes.toStdString();
}

bool write(const QImage& image, const std::string& path, Files::WriteError* failure) {
    const std::string bytes = encode(image, path);
    if (bytes.empty()) {
        if (failure) *failure = Files::WriteError("The image could not be encoded.", 0);
        return false;
    }
    try {
        Files::writeWhole(path, bytes);
    } catch (const Files::WriteError& e) {
        if (failure) *failure = e;
        return false;
    }
    return true;
}

}  // namespace ImageSave
