// The room a content of a whole size takes within a smaller room with the
// scroll bars it needs there. A bar takes room across it, which may make
// the other one needed too; each is counted once.
#pragma once
#include <QSize>

struct ScrollBarsRoom {
    QSize need;  // the whole size and the bars, before it is bounded to the room
    bool down = false, across = false;
};

ScrollBarsRoom scrollBarsRoom(const QSize& whole, const QSize& room, int extent);
