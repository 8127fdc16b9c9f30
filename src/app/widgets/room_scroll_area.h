// A scroll area around a framework dialog's controls that is as large as
// they are wherever its room (what the screen leaves it) holds them, so
// that there the dialog looks as the framework lays it out, and no larger
// than its room where they need more: there the controls keep their own
// size and scroll, the area taking room for a scroll bar in the one
// direction where the other's bar takes some of it. Its sizes follow the
// controls' as they change (a part of them shown or hidden).
#pragma once
#include <QScrollArea>

class RoomScrollArea : public QScrollArea {
public:
    explicit RoomScrollArea(QWidget* parent = nullptr);

    // The controls scrolled, whose sizes the area follows.
    void setControls(QWidget* controls);

    // The most the area may take; unbounded as it is made.
    void setRoom(const QSize& room);
    QSize room() const { return room_; }
    // Whether the controls need more than the room in either direction.
    bool scrolls() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The area for controls of the size: theirs where the room holds it,
    // with a scroll bar's room across each direction they pass, within the
    // room.
    QSize within(const QSize& controls) const;
    QSize controlsLeast() const;

    QSize room_;
};
