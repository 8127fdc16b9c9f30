#include "app/first_place.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QScreen>
#include <QWidget>

#include "app/window_registry.h"

namespace FirstPlace {

namespace {

// A window a dialog can show over: shown, not minimised, not the dialog.
bool shownBesides(const QWidget* w, const QDialog& dialog) {
    return w && w != &dialog && w->isVisible() && !w->isMinimized();
}

}  // namespace

QWidget* windowFor(const QDialog& dialog) {
    if (const QWidget* parent = dialog.parentWidget()) return parent->window();
    if (QWidget* active = QApplication::activeWindow(); shownBesides(active, dialog)) return active;
    for (QWidget* w : WindowRegistry::instance().windows())
        if (shownBesides(w, dialog)) return w;
    return nullptr;
}

QScreen* screenFor(const QDialog& dialog, const QWidget* window) {
    QScreen* screen = nullptr;
    if (const QWidget* parent = dialog.parentWidget()) screen = parent->window()->screen();
    if (!screen) screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen && window) screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

QRect centred(const QSize& size, const QWidget* window, const QScreen& screen) {
    QRect g(QPoint(), size);
    if (window && screen.geometry().contains(window->geometry().center())) g.moveCenter(window->geometry().center());
    else g.moveCenter(screen.availableGeometry().center());
    return g;
}

}  // namespace FirstPlace
