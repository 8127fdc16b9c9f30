// A mark that a state lights: a red "!" over a channel that is clipped. It
// is drawn in its lit colour while its state holds and in its dark one
// otherwise; a screen reader finds it only while it is lit (a dark mark is
// not showing on the accessibility bus, and its coming and going is told to
// every reader), named by what it marks ("Space 1 R clipped"), its text the
// mark shown.
#pragma once
#include <QColor>
#include <QLabel>

class Mark : public QLabel {
    Q_OBJECT
public:
    Mark(const QString& text, QColor lit, QColor dark, QWidget* parent = nullptr);

    // What the mark says it marks: its name to a screen reader.
    void setMarks(const QString& what);
    QString marks() const { return marks_; }

    void setLit(bool on);
    bool lit() const { return lit_; }

private:
    void paintColour();
    QString marks_;
    QColor litColour_, darkColour_;
    bool lit_ = true;
};
