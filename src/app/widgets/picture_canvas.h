// A canvas that shows a held picture: drawn at the canvas's top left and
// clipped to the widget (the picture is never copied into a canvas-sized
// buffer), nothing while it has no picture. The owner may draw over it
// through Paint; mouse and contextual-menu events are those of Canvas.
#pragma once
#include <QImage>

#include "app/widgets/canvas.h"

class PictureCanvas : public Canvas {
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    // Holds the picture and repaints; a null image takes the picture away.
    void setPicture(const QImage& picture);
    void clearPicture() { setPicture(QImage()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
