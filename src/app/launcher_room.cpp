#include "app/launcher_room.h"
#include "app/scroll_bars_room.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

LauncherRoom::LauncherRoom(QMainWindow& window, QWidget& content, const QSize& whole, std::function<void()> refit)
    : QObject(&window), window_(window), content_(content), whole_(whole), refit_(std::move(refit)) {
    setObjectName(QStringLiteral("launcherRoom"));
    // The toolbar's "»" unfolds and folds it at once: folded by an
    // animation, the toolbar kept the buttons' places of the width it had
    // then once the window grew back to its whole size, "»" still shown.
    window_.setAnimated(false);
    window_.installEventFilter(this);
}

void LauncherRoom::fit(const QSize& room) {
    const int extent = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
    const ScrollBarsRoom bars = scrollBarsRoom(whole_, room, extent);
    if (bars.across || bars.down) scroll();
    else unscroll();
    const QSize fitted = bars.need.boundedTo(room);
    if (window_.size() != fitted || window_.minimumSize() != fitted || window_.maximumSize() != fitted)
        window_.setFixedSize(fitted);
}

// The panel into a scroll area without a frame, with no Tab stop of its
// own: the control with the keys keeps them (the move would take them off
// it).
void LauncherRoom::scroll() {
    if (scroll_) return;
    const QPointer<QWidget> keys = window_.focusWidget();
    auto* area = new QScrollArea(&window_);
    area->setObjectName(QStringLiteral("contentScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    const bool filled = content_.autoFillBackground();
    window_.takeCentralWidget();
    area->setWidget(&content_);
    content_.setAutoFillBackground(filled);  // the scroll area would fill it
    window_.setCentralWidget(area);
    scroll_ = area;
    if (window_.isVisible()) area->show();
    if (keys && keys->isVisible() && keys->isEnabled() && window_.focusWidget() != keys)
        keys->setFocus(Qt::PopupFocusReason);
}

// The panel back as the window's own central widget, where its design has it.
void LauncherRoom::unscroll() {
    if (!scroll_) return;
    const QPointer<QWidget> keys = window_.focusWidget();
    QScrollArea* area = scroll_;
    scroll_ = nullptr;
    window_.takeCentralWidget();
    area->takeWidget();
    window_.setCentralWidget(&content_);
    if (window_.isVisible()) content_.show();
    area->deleteLater();
    if (keys && keys->isVisible() && keys->isEnabled() && window_.focusWidget() != keys)
        keys->setFocus(Qt::PopupFocusReason);
}

// The window's screen is followed from its first showing on: a change of
// screen, or of the screen's geometry or work area, asks for a fit.
bool LauncherRoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)) {
        if (QWindow* handle = window_.windowHandle(); handle && !handleWatched_) {
            handleWatched_ = true;
            connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
                watch(screen);
                askRefit();
            });
            connect(handle, &QObject::destroyed, this, [this] { handleWatched_ = false; });
        }
        if (QWindow* handle = window_.windowHandle()) watch(handle->screen());
    }
    return QObject::eventFilter(watched, event);
}

void LauncherRoom::watch(QScreen* screen) {
    if (screen == watched_) return;
    for (QMetaObject::Connection& c : screenMoves_) disconnect(c);
    watched_ = screen;
    if (!screen) return;
    screenMoves_[0] = connect(screen, &QScreen::geometryChanged, this, &LauncherRoom::askRefit);
    screenMoves_[1] = connect(screen, &QScreen::availableGeometryChanged, this, &LauncherRoom::askRefit);
}

// One fit for the events of a change (a mode set anew reports the geometry
// and the work area each), once they have all come.
void LauncherRoom::askRefit() {
    if (refitAsked_) return;
    refitAsked_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refitAsked_ = false;
            if (window_.isVisible() && refit_) refit_();
        },
        Qt::QueuedConnection);
}
