// The off-screen pair of a colour patch display: its picture, and the same
// pixels packed as 8-bit R, G, B (width x height x 3 bytes, rows from the
// top, no padding) that the paint puts on the screen 1:1. The colours drawn
// are display R'G'B' already, so nothing converts them again.
#pragma once
#include <QImage>
#include <QPainter>
#include <QSize>
#include <cstdint>
#include <vector>

class DisplayBuffer {
public:
    // A new picture of this size (the previous pair is dropped); draw into it,
    // then pack().
    QImage& newPicture(QSize size);
    // Copies the picture's pixels into a new packed buffer; when the copy
    // fails the buffer stays empty (the picture stays).
    bool pack();

    const QImage& picture() const { return pict_; }
    bool hasPicture() const { return !pict_.isNull(); }
    // The packed pixels; empty when never packed or the last copy failed.
    const std::vector<std::uint8_t>& packed() const { return packed_; }

    // Paints the packed pixels at (0, 0) unscaled, or, while the window is
    // being resized, the placeholder over the display's size. Nothing
    // without packed pixels.
    void paint(QPainter& g, bool resizing) const;
    // A light grey cross corner to corner in a black frame.
    static void drawResizePlaceholder(QPainter& g, QSize size);

    // Test aid: every pack() fails while set.
    static void setPackFailure(bool fail);

private:
    QImage pict_;
    std::vector<std::uint8_t> packed_;
};
