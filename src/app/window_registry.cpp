#include "app/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <algorithm>

#include "app/exception_text.h"
#include "state/GlobalVariables.h"

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry* r = new WindowRegistry;  // lives until the program ends
    return *r;
}

void WindowRegistry::install() {
    if (installed_ || !qApp) return;
    qApp->installEventFilter(this);
    installed_ = true;
}

void WindowRegistry::prune() {
    list_.erase(std::remove_if(list_.begin(), list_.end(), [](const QPointer<QWidget>& p) { return p.isNull(); }),
                list_.end());
}

int WindowRegistry::count() const {
    int n = 0;
    for (const auto& p : list_)
        if (p) ++n;
    return n;
}

QWidget* WindowRegistry::at(int index) const {
    int i = 0;
    for (const auto& p : list_) {
        if (!p) continue;
        if (i == index) return p;
        ++i;
    }
    return nullptr;
}

std::vector<QWidget*> WindowRegistry::windows() const {
    std::vector<QWidget*> out;
    for (const auto& p : list_)
        if (p) out.push_back(p);
    return out;
}

bool WindowRegistry::contains(const QWidget* w) const {
    return std::any_of(list_.begin(), list_.end(), [w](const QPointer<QWidget>& p) { return p == w; });
}

void WindowRegistry::add(QWidget* w) {
    if (!w || contains(w)) return;
    prune();
    list_.insert(list_.begin(), QPointer<QWidget>(w));
    connect(w, &QObject::destroyed, this, [this] {
        prune();
        emit changed();
    });
    emit changed();
}

void WindowRegistry::bringToFront(QWidget* w) {
    if (!w) return;
    if (!contains(w)) {
        add(w);
        return;
    }
    prune();
    auto it = std::find_if(list_.begin(), list_.end(), [w](const QPointer<QWidget>& p) { return p == w; });
    std::rotate(list_.begin(), it, it + 1);
    emit changed();
}

void WindowRegistry::remove(QWidget* w) {
    const auto before = list_.size();
    list_.erase(std::remove_if(list_.begin(), list_.end(),
                               [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; }),
                list_.end());
    if (list_.size() != before) emit changed();
}

bool WindowRegistry::isProgramWindow(const QWidget* w) {
    if (!w || !w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::SplashScreen:
            return true;
        default:
            return false;
    }
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (isProgramWindow(w)) bringToFront(w);
            break;
        }
        case QEvent::Hide:
        case QEvent::WindowDeactivate: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (isProgramWindow(w) && contains(w)) emit changed();
            break;
        }
        default:
            break;
    }
    return false;
}

namespace GlobalVariables {

std::string frontmostTool() {
    const auto windows = WindowRegistry::instance().windows();
    if (windows.size() == 1) return windows.front()->windowTitle().toStdString();
    for (QWidget* w : windows) {
        if (!w->isVisible()) continue;
        const QString title = w->windowTitle();
        if (!title.contains(QStringLiteral("Orvanel Velquor"))) return title.toStdString();
    }
    return "Orvanel Velquor";
}

}  // namespace GlobalVariables

bool WindowRegistry::closeRequest(QWidget* w, QCloseEvent* event, bool& closed,
                                  const std::function<bool()>& cancelClose) {
    bool cancel = !GlobalVariables::RealQuit;  // after a failure the window stays, unless quitting
    Errors::guarded(Errors::kHandlerHeadline, [&] { cancel = cancelClose(); });
    if (cancel) {
        event->ignore();
        return false;
    }
    closed = true;
    remove(w);
    event->accept();
    return true;
}
