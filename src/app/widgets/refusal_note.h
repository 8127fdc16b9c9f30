// A note that a form shows beside its boxes when it refuses what was typed
// or pasted into one ("The straight double quote ( " ) is not accepted!"),
// hidden until then. A refusal shows it and rings the bell, and tells a
// screen reader at once: the refusing box's description becomes the note
// (a reader speaks the new description of the control with the keys, and
// where-am-I reads it while it shows), told anew at each refusal. Hidden
// (the box left), it gives the box its description back.
#pragma once
#include <QLabel>
#include <QPointer>
#include <QString>

class RefusalNote : public QLabel {
    Q_OBJECT
public:
    RefusalNote(const QString& text, QWidget* parent);

    // A refusal in the box (none: the note alone).
    void refuse(QWidget* box);

    void setVisible(bool visible) override;

private:
    void giveBack();
    QPointer<QWidget> box_;  // the box the note describes
    QString before_;         // its description before
};
