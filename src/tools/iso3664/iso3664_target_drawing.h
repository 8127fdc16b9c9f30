// The ISO 12646 monitor target images: a black picture of the monitor's
// size with a one-pixel white frame, a white centre cross on the 5 x 5 grid,
// four lines of white text near the top and a 3 x 3 or 5 x 5 grid of filled
// circles in one grey level. No widgets: the geometry is plain arithmetic
// and the picture a QImage.
#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace ISOTargets {

struct Size {
    int width = 0;     // W
    int height = 0;    // H
    int diameter = 0;  // D; 0 draws no circles
    bool grid5x5 = false;
};

// The text anchors J (left) and K (right).
int leftAnchor(const Size& s);
int rightAnchor(const Size& s);

// The top-left corners of the circles' D x D squares, row by row, left to right.
std::vector<QPoint> circleCorners(const Size& s);

// The four texts.
QString titleText(bool grid5x5);
QString colourText(int grey);
QString sizeText(const Size& s);

// "_White", "_Grey", "_Dark-Grey" for 255, 127, 63.
std::string colourSuffix(int grey);

// "ISO12646-Target_" + W + "x" + H + "_3x3" or "_5x5".
std::string baseName(const Size& s);

// The largest picture drawn, in bytes of the 32-bit raster.
inline constexpr std::int64_t kMaxPictureBytes = std::int64_t{2047} * 1024 * 1024;

// Draws one target in the grey level g (0-255), with the texts in font and
// webAddress on the second left line. Throws std::runtime_error (nothing
// drawn) for a size of 0 or one above kMaxPictureBytes, and when the
// picture cannot be allocated.
QImage drawTarget(const Size& s, int grey, const QFont& font, const QString& webAddress);

}  // namespace ISOTargets
