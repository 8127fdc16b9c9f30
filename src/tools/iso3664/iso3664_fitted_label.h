// A label of the ISO 3664 window that keeps its text whole inside its
// place: a text wider than the label is drawn in a smaller size of the
// label's font instead of being cut. The place itself never changes, so
// the layout of the control tables holds whatever the font's widths. A
// text too wide even at the smallest size is cut with "…" and shown whole
// in the tooltip.
#pragma once
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "app/widgets/cut_text.h"

class FittedLabel : public QLabel {
public:
    explicit FittedLabel(QWidget* parent = nullptr) : QLabel(parent) { setProperty(CutText::kDrawnBySelf, true); }

    // The font the text is drawn in: the label's own, or the largest smaller
    // pixel size (down to 7 px) whose text width fits the label.
    QFont fittedFont() const {
        QFont f = font();
        const int room = contentsRect().width() - 2;  // keeps the text off the edges
        int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
        while (size > 7 && QFontMetrics(f).horizontalAdvance(text()) > room) f.setPixelSize(--size);
        return f;
    }

    // The text as drawn: whole, or cut to the label at the smallest size.
    QString shownText() const { return CutText::fitted(QFontMetrics(fittedFont()), text(), textRoom().width()); }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip && shownText() != text()) {
            const QString own = toolTip();
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), own.isEmpty() ? text() : text() + '\n' + own, this);
            return true;
        }
        return QLabel::event(e);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(fittedFont());
        Qt::Alignment a = alignment();
        if (!(a & Qt::AlignHorizontal_Mask)) a |= Qt::AlignLeft;
        style()->drawItemText(&p, textRoom(), static_cast<int>(a), palette(), isEnabled(), shownText(), foregroundRole());
    }

private:
    // Right-aligned texts keep one pixel of air before the control beside them.
    QRect textRoom() const { return contentsRect().adjusted(1, 0, -1, 0); }
};
