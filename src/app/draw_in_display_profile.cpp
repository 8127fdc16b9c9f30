#include "app/draw_in_display_profile.h"

#include <QColorSpace>
#include <cstring>

namespace DisplayPicture {

std::vector<unsigned char> packRGB(const QImage& picture) {
    if (picture.isNull()) return {};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const std::size_t row = std::size_t(rgb.width()) * 3;
    std::vector<unsigned char> buffer(row * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) std::memcpy(buffer.data() + row * std::size_t(y), rgb.constScanLine(y), row);
    return buffer;
}

bool drawInDisplayProfile(QPainter& g, QSize canvas, const QImage& picture) {
    const std::vector<unsigned char> buffer = packRGB(picture);
    if (buffer.empty()) return false;
    const int w = picture.width(), h = picture.height();
    QImage bitmap(w, h, QImage::Format_RGB888);
    const std::size_t row = std::size_t(w) * 3;
    for (int y = 0; y < h; ++y) std::memcpy(bitmap.scanLine(y), buffer.data() + row * std::size_t(y), row);
    if (picture.colorSpace().isValid()) bitmap.setColorSpace(picture.colorSpace());
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform, false);
    g.drawImage(QRect(QPoint(0, 0), canvas), bitmap);
    g.restore();
    return true;
}

}  // namespace DisplayPicture
