#include "app/screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Screens {
namespace {

std::optional<std::vector<Screen>>& overrideList() {
    static std::optional<std::vector<Screen>> s;
    return s;
}

std::function<std::optional<QMargins>(const QWidget&)>& frameReport() {
    static std::function<std::optional<QMargins>(const QWidget&)> f;
    return f;
}

Screen of(const QScreen* s) {
    const QRect g = s->geometry();
    const QRect a = s->availableGeometry();
    const qreal ratio = s->devicePixelRatio();
    return Screen{g.x(),   g.y(), a.width(), a.height(), g.width(), qRound(g.width() * ratio),
                  qRound(g.height() * ratio), a.x() - g.x(), a.y() - g.y()};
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

std::optional<QRect> availableAreaFor(const QRect& window) {
    const std::vector<Screen> screens = list();
    if (screens.empty()) return std::nullopt;
    for (const Screen& s : screens)
        if (availableArea(s).contains(window.topLeft())) return availableArea(s);
    long long best = 0;
    QRect area = availableArea(screens.front());
    for (const Screen& s : screens) {
        const QRect common = availableArea(s).intersected(window);
        const long long overlap = static_cast<long long>(common.width()) * common.height();
        if (overlap > best) {
            best = overlap;
            area = availableArea(s);
        }
    }
    return area;
}

void setOverride(std::optional<std::vector<Screen>> screens) { overrideList() = std::move(screens); }

namespace {
std::optional<bool>& placesToldOverride() {
    static std::optional<bool> told;
    return told;
}
}  // namespace

bool placesTold() {
    if (placesToldOverride()) return *placesToldOverride();
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setPlacesTold(std::optional<bool> told) { placesToldOverride() = told; }

std::optional<QMargins> frameAsRead(const QWidget& w) {
    std::optional<QMargins> m;
    if (frameReport()) {
        m = frameReport()(w);
    } else if (w.isVisible()) {
        // The window's own reading, which Qt takes anew after each report
        // of the window system's; the widget's copy is taken only as the
        // window moves or resizes, so one taken before the window manager
        // framed it stays while the window keeps its place and size.
        if (const QWindow* handle = w.windowHandle()) {
            m = handle->frameMargins();
        } else {
            const QRect f = w.frameGeometry(), g = w.geometry();
            m = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
        }
    }
    return m;
}

std::optional<QMargins> reportedFrame(const QWidget& w) {
    const std::optional<QMargins> m = frameAsRead(w);
    // A frame lies round its window. A side below 0 is one still being
    // made, read against the window's own size: on X11 the window manager
    // creates its frame 1 by 1 at the window's corner and sizes it after,
    // and a frame read then (right and bottom some thousand below 0) let a
    // fit take the screen for that much larger.
    if (!m || m->isNull() || m->left() < 0 || m->top() < 0 || m->right() < 0 || m->bottom() < 0) return std::nullopt;
    return m;
}

void setFrameReport(std::function<std::optional<QMargins>(const QWidget&)> report) {
    frameReport() = std::move(report);
}

}  // namespace Screens
