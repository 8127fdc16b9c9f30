// Where a dialog first shows: centred over the window it is for, as the
// toolkit's dialog of a parent shows over its parent, so that it opens
// where the person looks (on a large screen its corner is far from there).
// The window it is for is its parent's, else the program's active window,
// else the one in front. It opens on its parent's screen, or, for a dialog
// of none, on the screen the pointer is on (the toolkit's own choice where
// there are several); where the window it is for lies on another screen,
// it is centred on that screen's available area instead.
#pragma once
#include <QRect>

class QDialog;
class QScreen;
class QWidget;

namespace FirstPlace {

// The window the dialog is for; null where the program shows none.
QWidget* windowFor(const QDialog& dialog);

// The screen the dialog opens on; null without a screen.
QScreen* screenFor(const QDialog& dialog, const QWidget* window);

// The dialog's client geometry of this size, centred over the window's
// where that lies on the screen (its centre there), else centred on the
// screen's available area.
QRect centred(const QSize& size, const QWidget* window, const QScreen& screen);

}  // namespace FirstPlace
