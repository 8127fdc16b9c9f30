#include "app/screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace Screens {
namespace {

std::optional<std::vector<Screen>>& overrideList() {
    static std::optional<std::vector<Screen>> s;
    return s;
}

Screen of(const QScreen* s) {
    const QRect g = s->geometry();
    const QRect a = s->availableGeometry();
    const qreal ratio = s->devicePixelRatio();
    return Screen{g.x(), g.y(), a.width(), a.height(), g.width(), qRound(g.width() * ratio),
                  qRound(g.height() * ratio)};
}

}  // namespace

std::vector<Screen> list() {
    if (overrideList()) return *overrideList();
    std::vector<Screen> out;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) out.push_back(of(primary));
    for (const QScreen* s : QGuiApplication::screens())
        if (s != primary) out.push_back(of(s));
    return out;
}

void setOverride(std::optional<std::vector<Screen>> screens) { overrideList() = std::move(screens); }

}  // namespace Screens
