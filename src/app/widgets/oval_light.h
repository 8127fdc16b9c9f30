// An oval status light: a filled ellipse with a one-pixel border, the size
// of the widget. Its fill changes with setFill; it takes no input.
#pragma once
#include <QColor>
#include <QWidget>

class OvalLight : public QWidget {
    Q_OBJECT
public:
    explicit OvalLight(QWidget* parent = nullptr, QColor fill = Qt::white, QColor border = Qt::black,
                       int borderWidth = 1);

    QColor fill() const { return fill_; }
    void setFill(const QColor& colour);
    QColor border() const { return border_; }
    void setBorder(const QColor& colour);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
    QColor border_;
    int borderWidth_;
};
