#include "instruments/feedback.h"

#include <QApplication>
#include <QGuiApplication>
#include <utility>

namespace Feedback {
namespace {

std::function<void()>& hook() {
    static std::function<void()> h;
    return h;
}

int& cursorDepth() {
    static int depth = 0;
    return depth;
}

bool haveGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void beep() {
    if (hook()) {
        hook()();
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

std::function<void()> setBeepHook(std::function<void()> h) { return std::exchange(hook(), std::move(h)); }

WaitCursor::WaitCursor() {
    ++cursorDepth();
    if (haveGui()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    --cursorDepth();
    if (haveGui()) QGuiApplication::restoreOverrideCursor();
}

bool waitCursorShown() { return cursorDepth() > 0; }

}  // namespace Feedback
