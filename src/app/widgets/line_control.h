// A line given by its two end points in its parent's coordinates, with a
// thickness and a colour. The widget covers the line's bounding box and lets
// mouse events through.
#pragma once
#include <QColor>
#include <QWidget>

class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    void setX1(int v) { setPoints(v, y1_, x2_, y2_); }
    void setY1(int v) { setPoints(x1_, v, x2_, y2_); }
    void setX2(int v) { setPoints(x1_, y1_, v, y2_); }
    void setY2(int v) { setPoints(x1_, y1_, x2_, v); }

    int BorderWidth() const { return width_; }
    void setBorderWidth(int width);
    QColor BorderColor() const { return colour_; }
    void setBorderColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int width_ = 1;
    QColor colour_ = Qt::black;
};
