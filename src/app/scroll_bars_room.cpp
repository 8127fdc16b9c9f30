#include "app/scroll_bars_room.h"

ScrollBarsRoom scrollBarsRoom(const QSize& whole, const QSize& room, int extent) {
    ScrollBarsRoom out{whole};
    for (bool more = true; more;) {
        more = false;
        if (!out.down && out.need.height() > room.height()) out.down = more = true, out.need.rwidth() += extent;
        if (!out.across && out.need.width() > room.width()) out.across = more = true, out.need.rheight() += extent;
    }
    return out;
}
