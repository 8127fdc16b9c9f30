#include "tools/rgb/chip_canvas.h"

#include <algorithm>

#include "app/draw_in_display_profile.h"
#include "tools/rgb/pad_search.h"

namespace RgbChipCanvas {

namespace {
int channel(GlobalVariables::Integer v) { return int(std::clamp<GlobalVariables::Integer>(v, 0, 255)); }
}  // namespace

QImage picture(QSize size, const DisplayColour& display, const Cell& cell, bool frame,
               const std::function<void(QPainter& p, bool empty)>& inside) {
    QImage pict = display.newBitmap(size);
    const bool empty = cell[0] == RgbPad::kNoChip;
    pict.fill(empty ? QColor::fromRgb(kEmptyGrey) : QColor(channel(cell[1]), channel(cell[2]), channel(cell[3])));
    QPainter p(&pict);
    if (inside) inside(p, empty);
    if (frame) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    }
    return pict;
}

void paint(QPainter& g, const QWidget& canvas, const DisplayColour& display, const Cell& cell, bool frame,
           const std::function<void(QPainter& p, bool empty)>& inside) {
    DisplayPicture::drawInDisplayProfile(g, canvas.size(), picture(canvas.size(), display, cell, frame, inside));
}

}  // namespace RgbChipCanvas
