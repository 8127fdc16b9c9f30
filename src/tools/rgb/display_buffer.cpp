#include "tools/rgb/display_buffer.h"

#include <new>

#include "app/draw_in_display_profile.h"

namespace {
bool& packFailure() {
    static bool fail = false;
    return fail;
}
}  // namespace

void DisplayBuffer::setPackFailure(bool fail) { packFailure() = fail; }

QImage& DisplayBuffer::newPicture(QSize size) {
    pict_ = QImage(size, QImage::Format_RGB32);
    pict_.fill(Qt::white);
    packed_.clear();
    return pict_;
}

bool DisplayBuffer::pack() {
    packed_.clear();
    if (pict_.isNull() || packFailure()) return false;
    try {
        packed_ = DisplayPicture::packRGB(pict_);
    } catch (const std::bad_alloc&) {
        packed_.clear();
    }
    return !packed_.empty();
}

void DisplayBuffer::paint(QPainter& g, bool resizing) const {
    if (packed_.empty() || pict_.isNull()) return;
    if (resizing) drawResizePlaceholder(g, pict_.size());
    else DisplayPicture::drawInDisplayProfile(g, pict_.size(), pict_);
}

void DisplayBuffer::drawResizePlaceholder(QPainter& g, QSize size) {
    const int w = size.width(), h = size.height();
    g.setBrush(Qt::NoBrush);
    g.setPen(QColor::fromRgbF(0.93f, 0.93f, 0.93f));
    g.drawLine(0, 0, w, h);
    g.drawLine(0, h, w, 0);
    g.setPen(Qt::black);
    g.drawRect(0, 0, w - 1, h - 1);
}
