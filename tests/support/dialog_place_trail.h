// The startup probe's trail of where each dialog of the program went, for a
// test that finds a dialog off its work area to say how it came there: each
// show, hide, move, resize, activation, state change and exposure of the
// dialog and of its window, and each place the program's fit asked for it,
// with the time since the dialog first showed, the widget's geometry, its
// window's (as the window system last reported it), the frame Qt reads round
// it and the place asked. Answered by the probe to "place trail" for the
// modal dialog in front, its entries joined by " ; " on one line; the last
// kMost entries of each dialog are kept.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWindow>
#include <chrono>
#include <deque>
#include <string>

#include "app/screens.h"
#include "app/window_geometry.h"

namespace DialogPlaceTrail {

inline std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}
inline std::string text(const QMargins& m) {
    return std::to_string(m.left()) + "," + std::to_string(m.top()) + "," + std::to_string(m.right()) + "," +
           std::to_string(m.bottom());
}

class Watch : public QObject {
public:
    static constexpr std::size_t kMost = 160;

    static Watch& instance() {
        static Watch* watch = [] {
            auto* w = new Watch;
            w->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(w);
            return w;
        }();
        return *watch;
    }

    std::string trailOf(const QWidget* dialog) const {
        const auto found = trails_.constFind(dialog);
        if (found == trails_.constEnd()) return "none";
        std::string out;
        for (const std::string& entry : found->entries) out += (out.empty() ? "" : " ; ") + entry;
        return out;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (watched->isWindowType()) {
            if (t != QEvent::Expose && t != QEvent::Move && t != QEvent::Resize) return false;
            for (auto at = trails_.begin(); at != trails_.end(); ++at)
                if (at->dialog && at->dialog->windowHandle() == watched) note(*at, "window", *event);
            return false;
        }
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog) return false;
        switch (t) {
        case QEvent::DynamicPropertyChange:
            if (static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() != WindowGeometry::Asked::kPlace)
                return false;
            break;
        case QEvent::Show: case QEvent::Hide: case QEvent::Move: case QEvent::Resize: case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            break;
        default:
            return false;
        }
        if (t == QEvent::Show && !trails_.contains(dialog)) {
            Trail& fresh = trails_[dialog];
            fresh.dialog = dialog;
            fresh.since = std::chrono::steady_clock::now();
            connect(dialog, &QObject::destroyed, this, [this, dialog] { trails_.remove(dialog); });
        }
        if (auto at = trails_.find(dialog); at != trails_.end()) note(*at, "dialog", *event);
        return false;
    }

private:
    struct Trail {
        QPointer<QDialog> dialog;
        std::chrono::steady_clock::time_point since;
        std::deque<std::string> entries;
    };

    static std::string named(QEvent::Type t) {
        switch (t) {
        case QEvent::Show: return "show";
        case QEvent::Hide: return "hide";
        case QEvent::Move: return "move";
        case QEvent::Resize: return "resize";
        case QEvent::Expose: return "expose";
        case QEvent::WindowActivate: return "activate";
        case QEvent::WindowStateChange: return "state";
        case QEvent::DynamicPropertyChange: return "asked";
        default: return std::to_string(int(t));
        }
    }

    void note(Trail& trail, const char* of, const QEvent& event) {
        const QDialog& d = *trail.dialog;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               trail.since).count();
        std::string e = "+" + std::to_string(ms) + "ms " + of + " " + named(event.type()) +
                        (event.spontaneous() ? " (system)" : "") + ": widget " + text(d.geometry());
        if (const QWindow* w = d.windowHandle()) {
            e += " window " + text(w->geometry()) + " frame " + text(w->frameMargins()) +
                 (w->isExposed() ? " exposed" : "");
        }
        if (const std::optional<QMargins> whole = Screens::reportedFrame(d)) e += " whole " + text(*whole);
        const QVariant asked = d.property(WindowGeometry::Asked::kPlace);
        if (asked.isValid()) e += " asked " + std::to_string(asked.toPoint().x()) + "," + std::to_string(asked.toPoint().y());
        trail.entries.push_back(std::move(e));
        if (trail.entries.size() > kMost) trail.entries.pop_front();
    }

    QHash<const QWidget*, Trail> trails_;
};

// Watched from now on (once).
inline void install() { (void)Watch::instance(); }

// The trail of the modal dialog in front; "none" where there is none.
inline std::string ofDialogInFront() {
    const QWidget* dialog = QApplication::activeModalWidget();
    return dialog ? Watch::instance().trailOf(dialog) : std::string("none");
}

}  // namespace DialogPlaceTrail
