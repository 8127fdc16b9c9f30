#include "app/splash_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/exception_text.h"
#include "app/pictures.h"
#include "app/top_window.h"
#include "app/window_front.h"
#include "app/window_registry.h"
#include "state/app_state.h"

namespace {

QPointer<SplashScreen>& slot() {
    static QPointer<SplashScreen> s;
    return s;
}

constexpr int kWidth = 560;
constexpr int kHeight = 427;

}  // namespace

SplashScreen& SplashScreen::instance() {
    if (!slot() || slot()->closed_) slot() = new SplashScreen;
    return *slot();
}

bool SplashScreen::exists() { return slot() && !slot()->closed_; }

bool SplashScreen::beforeRestore() { return exists() && !slot()->restored_; }

SplashScreen::SplashScreen() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        setGeometry(g.x() + (g.width() - kWidth) / 2, g.y() + (g.height() - kHeight) / 2, kWidth, kHeight);
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, this, &SplashScreen::Timer1_Action);
    Timer1->start();
    // Known as the splash before its show, which may wait on the display
    // (and end with it).
    slot() = this;
    WindowRegistry::instance().add(this);
    show();
}

void SplashScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Pictures::Picture image;
    Errors::guarded(Errors::kHandlerHeadline, [&] { image = Pictures::SplashImage(); });
    if (image) p.drawImage(0, 0, *image);
}

// The start layout and the launcher, once, whichever way the splash ends.
void SplashScreen::finishStart() {
    if (finished_) return;
    finished_ = true;
    Timer1->stop();
    // The tool windows and the launcher show together: the launcher, shown
    // last, is the one window activated.
    const WindowFront::Together together;
    Errors::guarded(Errors::kHandlerHeadline, [] { TopWindow::instance().ProgramStartLayout(); });
    Errors::guarded(Errors::kHandlerHeadline, [] { TopWindow::instance().Show(); });
    restored_ = true;
}

void SplashScreen::Timer1_Action() {
    finishStart();
    closed_ = true;
    WindowRegistry::instance().remove(this);
    close();
}

// Closed before its timer (the window manager's close): the timer dies with
// the window, so the launcher is shown now, before the splash goes.
void SplashScreen::closeEvent(QCloseEvent* event) {
    if (!GlobalVariables::RealQuit) finishStart();
    closed_ = true;
    WindowRegistry::instance().remove(this);
    event->accept();
}
