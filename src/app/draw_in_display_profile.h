// Putting a picture of display R'G'B' values on a canvas unchanged: the
// picture's pixels are packed into rows of R, G, B bytes and drawn 1:1 over
// the whole canvas, without smoothing and without a second colour
// conversion, tagged with the picture's display profile when it has one.
#pragma once
#include <QImage>
#include <QPainter>
#include <vector>

namespace DisplayPicture {

// The picture's pixels as width × 3 × height bytes, top row first, each
// pixel red, green, blue; empty when the picture cannot be read.
std::vector<unsigned char> packRGB(const QImage& picture);

// Draws the picture over (0, 0, canvas width, canvas height). False, and
// nothing drawn, when its pixels cannot be copied.
bool drawInDisplayProfile(QPainter& g, QSize canvas, const QImage& picture);

}  // namespace DisplayPicture
