// Keys to the dialog meant: a key for a question box or a dialog waits until
// that dialog has the keys (it is the active window; a key pressed before
// goes to the window below it, where it may be another control's key), then
// goes into the widget that has the keys inside it, never to whatever has
// the focus at the moment.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "support/dialog_watch.h"

namespace TestSupport {

// Spins events until the dialog is the active window with the keys; false
// (the test failed, naming it) when it does not become so in time or closes.
inline bool waitForKeys(QWidget& dialog, int timeoutMs = kDialogWaitMs) {
    QPointer<QWidget> d = &dialog;
    QElapsedTimer since;
    since.start();
    while (d && d->isVisible() && !(d->isActiveWindow() && QApplication::activeWindow() == d) &&
           since.elapsed() < timeoutMs)
        QTest::qWait(10);
    if (!d || !d->isVisible()) {
        ADD_FAILURE() << "the dialog closed before it had the keys";
        return false;
    }
    if (QApplication::activeWindow() != d) {
        ADD_FAILURE() << "never had the keys: " << DialogWatch::describe(*d);
        return false;
    }
    return true;
}

// The key pressed in the dialog once it has the keys: into its focus widget.
inline bool pressInDialog(QWidget& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    if (!waitForKeys(dialog)) return false;
    QWidget* focus = dialog.focusWidget();
    QTest::keyClick(focus ? focus : &dialog, key, modifiers);
    return true;
}

// Runs `ask`, which puts up a modal dialog; the first visible modal window
// of type T that `match` gives to `answer` once it has the keys. The watch
// fails at once any other dialog that comes up meanwhile (the one meant did
// not get a key, and another control did). False when none came up.
template <class T>
bool answerModal(const std::function<void()>& ask, const std::function<void(T&)>& answer,
                 const std::function<bool(const T&)>& match = {}) {
    const auto fits = [match](const QWidget& w) {
        auto* t = qobject_cast<const T*>(&w);
        return t && (!match || match(*t));
    };
    const DialogWatch::Expect expect(fits);
    bool seen = false;
    QTimer look;  // until the dialog is up: the road may spin events before it
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        T* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal() && fits(*w)) dialog = qobject_cast<T*>(w);
        if (!dialog) return;
        look.stop();
        seen = true;
        if (!waitForKeys(*dialog)) {
            dialog->reject();
            return;
        }
        answer(*dialog);
    });
    look.start();
    ask();
    return seen;
}

}  // namespace TestSupport
