// Saving a picture as an image file: the format chosen by the file's
// extension (PNG, JPEG, BMP through Qt, TIFF through libtiff), encoded in
// memory and written whole through a temporary file and rename, so a failed
// save leaves the old file as it was.
#pragma once
#include <QImage>
#include <string>

#include "platform/whole_file.h"

namespace ImageSave {

// The save-dialog filter of the four formats.
std::string filter();

// The name a picture is saved under from a chosen path and name filter: an
// extension of the four formats is kept (it chooses the format); any other,
// such as ".gif", is followed by the chosen filter's (".png" when none is
// chosen), so that the bytes written are those the name says.
std::string savedName(const std::string& path, const std::string& chosenFilter);

// The bytes of image in the format of path's extension (".png", ".jpg",
// ".jpeg", ".bmp", ".tif", ".tiff"; any other extension gives PNG). Empty
// when the image cannot be encoded.
std::string encode(const QImage& image, const std::string& path);

// Settings beyond the defaults: the JPEG quality, and TIFF files as the
// report images want them (one row per strip and fill order 1). Every TIFF
// carries the image's own resolution in dots per inch, as PNG, JPEG and BMP do.
struct Options {
    int jpegQuality = 95;
    bool tiffRowStrips = false;
    // TIFF ImageDescription and Software tags; left out when empty.
    std::string tiffDescription;
    std::string tiffSoftware;
};
// Why a TIFF could not be encoded: libtiff could not create the file, or
// could not write the image into it.
enum class TiffFailure { None, NotCreated, NotWritten };
std::string encode(const QImage& image, const std::string& path, const Options& options,
                   TiffFailure* failure = nullptr);

// Encodes and writes image to path; false (nothing written) on a failure.
// failure, if given, receives the failed write's error with the system's
// reason (number 0 when the image could not be encoded).
bool write(const QImage& image, const std::string& path, Files::WriteError* failure = nullptr);

}  // namespace ImageSave
