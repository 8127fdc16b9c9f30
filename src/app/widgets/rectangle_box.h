// A rectangle that is a real parent: its fill, a border of a given thickness
// drawn in one colour along the top and left edges and another along the
// bottom and right edges; controls inside it move and hide with it.
#pragma once
#include <QColor>
#include <QWidget>

class RectangleBox : public QWidget {
    Q_OBJECT
public:
    explicit RectangleBox(QWidget* parent = nullptr);

    QColor FillColor() const { return fill_; }
    void setFillColor(const QColor& fill);
    QColor TopLeftColor() const { return topLeft_; }
    void setTopLeftColor(const QColor& colour);
    QColor BottomRightColor() const { return bottomRight_; }
    void setBottomRightColor(const QColor& colour);
    int BorderWidth() const { return border_; }
    void setBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_ = Qt::white;
    QColor topLeft_ = Qt::black;
    QColor bottomRight_ = Qt::black;
    int border_ = 1;
};
