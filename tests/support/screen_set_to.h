// The primary screen's geometry as a display's change of mode sets it (on
// the offscreen platform, whose screen no display holds), put back as it
// was at the end of the scope.
#pragma once
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <qpa/qwindowsysteminterface.h>

namespace TestSupport {

class ScreenSetTo {
public:
    ScreenSetTo() : screen_(QGuiApplication::primaryScreen()), was_(screen_->geometry()), wasFree_(screen_->availableGeometry()) {}
    ~ScreenSetTo() { set(was_, wasFree_); }
    ScreenSetTo(const ScreenSetTo&) = delete;
    ScreenSetTo& operator=(const ScreenSetTo&) = delete;
    void set(const QRect& geometry, const QRect& available) {
        QWindowSystemInterface::handleScreenGeometryChange(screen_, geometry, available);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    void set(const QSize& size) { set(QRect(QPoint(), size), QRect(QPoint(), size)); }

private:
    QScreen* screen_;
    QRect was_, wasFree_;
};

}  // namespace TestSupport
