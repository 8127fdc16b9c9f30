// A label of the ISO 3664 window that keeps its text whole inside its
// place: a text wider than the label is drawn in a smaller size of the
// label's font instead of being cut. The place itself never changes, so
// the layout of the control tables holds whatever the font's widths.
#pragma once
#include <QLabel>
#include <QPainter>
#include <QStyle>

class FittedLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The font the text is drawn in: the label's own, or the largest smaller
    // pixel size (down to 7 px) whose text width fits the label.
    QFont fittedFont() const {
        QFont f = font();
        const int room = contentsRect().width() - 2;  // keeps the text off the edges
        int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
        while (size > 7 && QFontMetrics(f).horizontalAdvance(text()) > room) f.setPixelSize(--size);
        return f;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(fittedFont());
        Qt::Alignment a = alignment();
        if (!(a & Qt::AlignHorizontal_Mask)) a |= Qt::AlignLeft;
        // Right-aligned texts keep one pixel of air before the control beside them.
        const QRect r = contentsRect().adjusted(1, 0, -1, 0);
        style()->drawItemText(&p, r, static_cast<int>(a), palette(), isEnabled(), text(), foregroundRole());
    }
};
