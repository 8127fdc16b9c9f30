// The one watch of a test run over the program's real modal windows, so that
// a dialog nothing answers fails the test by its name instead of holding the
// run until its time limit. The test main installs it once. A modal window
// (not a progress dialog, which its task closes) fails the running test and
// is closed when
// - a test said which dialogs it answers (an Expect lives) and it is none of
//   them: at once;
// - it has had no key or mouse event for quietLimitMs(): whatever answers it
//   (a test's own timer) has plainly stopped.
// The answerers of tests/support say what they answer, so that a dialog that
// comes up in place of the one meant (a key that went to the window below)
// is named at once.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

// How long a test waits for a dialog to have the keys: long enough for a
// machine twice overloaded, below the watch's limit.
inline constexpr int kDialogWaitMs = 20000;

class DialogWatch : public QObject {
public:
    // A dialog still up with no input for this long is taken as unanswered:
    // far above any answer's delay on a machine twice overloaded, far below
    // a test's time limit (a test of the watch shortens it).
    static int& quietLimitMs() {
        static int ms = 30000;
        return ms;
    }

    // While it lives, modal windows that `match` are answered by the test.
    class Expect {
    public:
        explicit Expect(std::function<bool(const QWidget&)> match = {}) : match_(std::move(match)) {
            expects().push_back(this);
        }
        ~Expect() { std::erase(expects(), this); }
        Expect(const Expect&) = delete;
        Expect& operator=(const Expect&) = delete;
        bool matches(const QWidget& w) const { return !match_ || match_(w); }

    private:
        std::function<bool(const QWidget&)> match_;
    };

    static void install() {
        static DialogWatch* watch = nullptr;
        if (!watch) watch = new DialogWatch(QCoreApplication::instance());
    }

    // A modal window as a failure names it: its kind, title and text.
    static std::string describe(const QWidget& w) {
        std::string kind = qobject_cast<const QMessageBox*>(&w)  ? "message box"
                           : w.inherits("FileDialog::Dialog")            ? "file dialog"
                                                                  : w.metaObject()->className();
        std::string s = kind + " '" + w.windowTitle().toStdString() + "'";
        if (auto* box = qobject_cast<const QMessageBox*>(&w)) s += ": \"" + box->text().toStdString() + "\"";
        return s;
    }

    // Forced closes so far: a test of the watch reads them.
    static int closed() { return closedCount(); }

private:
    explicit DialogWatch(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    struct Up {
        QPointer<QWidget> window;
        QElapsedTimer quiet;  // since its last input
        bool expected = false;
    };

    static std::vector<Expect*>& expects() {
        static std::vector<Expect*> e;
        return e;
    }
    static int& closedCount() {
        static int n = 0;
        return n;
    }

    static bool watched(const QWidget* w) {
        return w && w->isWindow() && w->isVisible() && w->isModal() && !qobject_cast<const QProgressDialog*>(w);
    }

    Up* find(const QWidget* w) {
        for (Up& u : up_)
            if (u.window == w) return &u;
        return nullptr;
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::Close:
                if (auto* w = qobject_cast<QWidget*>(object))
                    if (Up* u = find(w->window())) u->quiet.start();
                break;
            default:
                break;
        }
        return false;
    }

    void look() {
        std::erase_if(up_, [](const Up& u) { return !watched(u.window); });
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!watched(w) || find(w)) continue;
            Up u;
            u.window = w;
            u.quiet.start();
            up_.push_back(u);
            if (expects().empty()) continue;
            const bool expected =
                std::any_of(expects().begin(), expects().end(), [w](const Expect* e) { return e->matches(*w); });
            if (!expected) {
                fail(*w, "a dialog that the test does not answer came up");
                return;  // closing it may run the program on: look again next time
            }
        }
        for (Up& u : up_)
            if (u.window && u.quiet.elapsed() > quietLimitMs()) {
                fail(*u.window, "a dialog stayed up unanswered for " + std::to_string(quietLimitMs()) + " ms");
                return;
            }
    }

    void fail(QWidget& w, const std::string& why) {
        ADD_FAILURE() << why << ", closed: " << describe(w);
        ++closedCount();
        std::erase_if(up_, [&w](const Up& u) { return u.window == &w; });
        if (auto* d = qobject_cast<QDialog*>(&w)) d->reject();
        else w.close();
    }

    QTimer timer_;
    std::vector<Up> up_;
};

}  // namespace TestSupport
