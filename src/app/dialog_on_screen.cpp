#include "app/dialog_on_screen.h"

#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "app/content_scroll_room.h"
#include "app/frame_fit.h"
#include "app/least_size_room.h"
#include "app/screens.h"
#include "app/window_geometry.h"

namespace DialogOnScreen {

namespace {

class OnScreen : public QObject {
public:
    explicit OnScreen(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {
        setObjectName(QStringLiteral("dialogOnScreen"));
        dialog.installEventFilter(this);
        answerDue_.setObjectName(QStringLiteral("answerDue"));
        answerDue_.setParent(this);
        answerDue_.setSingleShot(true);
        // Never early (a coarse timer's may be, by 5 %): before then the
        // fit still takes the asked place, and fits nothing.
        answerDue_.setTimerType(Qt::PreciseTimer);
        answerDue_.setInterval(int(WindowGeometry::kPlaceAnswerMs) + 100);
        connect(&answerDue_, &QTimer::timeout, this, [this] {
            if (!asked_ || !dialog_.isVisible() || within() || answersMissed_ >= kMostAnswersMissed) return;
            ++answersMissed_;
            fit();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_.windowHandle()) {
            // The window system's report of the window at the place asked,
            // shown: a move after it is the person's own. A report before
            // the window shows is the X server's alone: the window manager
            // places the window as it maps it, and may put it elsewhere
            // (its title bar above the screen) with no move reported after.
            const QWindow& window = *dialog_.windowHandle();
            const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
            const bool showing = event->type() == QEvent::Expose && window.isExposed() && !exposed_;
            if (event->type() == QEvent::Expose) exposed_ = window.isExposed();
            // Where the window system reads the window while its window
            // manager makes the frame round it (a side of the frame below
            // 0): on X11 a dialog resized meanwhile (the print dialog grown
            // for its path) was later put there, its title bar above the
            // screen, after its fit had been answered.
            if (moved && !Screens::reportedFrame(dialog_)) {
                const QMargins m = window.frameMargins();
                if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) madeAt_ = window.position();
            }
            // The place asked is then no longer where a fit starts from: a
            // later move (the person's, the dialog's own code's) is.
            if (((moved && window.isExposed()) || showing) && asked_ && window.position() == *asked_) {
                asked_.reset();
                WindowGeometry::answered(dialog_);
            }
            // Shown by the window system: the window manager maps a window
            // once it has made its frame, which may come with no move, no
            // resize and no activation of the dialog.
            if (event->type() == QEvent::Expose && dialog_.isVisible() && Screens::reportedFrame(dialog_) != fitted_)
                refit();
            return false;
        }
        if (watched != &dialog_) return false;
        switch (event->type()) {
        case QEvent::Show:
            // Sent before the window system maps the window: fitted now, it
            // opens fitted; and once more after the other parts' own
            // showing (a dialog that grows for its columns as it shows).
            if (!shown_) firstShow();
            fit();
            refit();
            break;
        case QEvent::Resize:
            if (dialog_.isVisible() && (!within() || ContentScrollRoom::resizedByItsOwn(dialog_))) refit();
            break;
        case QEvent::Move:
            // Its title bar put above the area once the window system read
            // it while its frame was made: the window system's stale place,
            // no drag by that title bar's (fitted once).
            if (dialog_.isVisible() && madeAt_ && (dialog_.geometry().topLeft() == *madeAt_ || titleBarAbove()) &&
                !within()) {
                madeAt_.reset();
                refit();
            }
            [[fallthrough]];
        case QEvent::WindowActivate:
            // The window manager's frame comes once the window shows,
            // after the first fit, which could only guess it.
            if (dialog_.isVisible() && Screens::reportedFrame(dialog_) != fitted_) refit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The screen the dialog first shows on: its parent's, or the pointer's
    // for a dialog of none, which Qt centres there (QDialog's own place).
    void firstShow() {
        shown_ = true;
        QScreen* screen = nullptr;
        if (const QWidget* parent = dialog_.parentWidget()) screen = parent->window()->screen();
        if (!screen) screen = QGuiApplication::screenAt(QCursor::pos());
        target_ = screen;
        // A dialog nothing placed (no parent, no place of its own code's):
        // centred on the screen it opens on, where the window manager
        // would put it, rather than fitted from the corner Qt leaves it at.
        if (!dialog_.testAttribute(Qt::WA_Moved) && !dialog_.parentWidget() && screen) {
            QRect g = dialog_.geometry();
            g.moveCenter(screen->availableGeometry().center());
            asked_ = g.topLeft();
            WindowGeometry::setGeometry(dialog_, g);
            answerDue_.start();
        }
        onTarget();
        // The window on another screen: put there by the person, or by Qt as
        // its own screen is removed.
        if (QWindow* window = dialog_.windowHandle()) {
            connect(window, &QWindow::screenChanged, this, &OnScreen::refit);
            window->installEventFilter(this);
        }
    }

    // The dialog centred on the screen it opens on where it is on another:
    // Qt and the window manager place a dialog of no parent over the
    // window in front, on whichever screen that is. Once framed there, the
    // screen it is on is its own (the person may move it to another).
    void onTarget() {
        if (!target_) return;
        if (dialog_.screen() == target_ && Screens::reportedFrame(dialog_)) {
            target_ = nullptr;
            return;
        }
        if (target_->geometry().contains(dialog_.geometry().center())) return;
        QRect g = dialog_.geometry();
        g.moveCenter(target_->availableGeometry().center());
        WindowGeometry::setGeometry(dialog_, g);
    }

public:
    // Fits once the events in hand are handled (the layouts hold what
    // changed), once however often it is asked meanwhile.
    void refit() {
        answersMissed_ = 0;
        if (queued_) return;
        queued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                queued_ = false;
                fit();
            },
            Qt::QueuedConnection);
    }

private:
    // The frame round the dialog: the window manager's once reported
    // whole, else the one of another of the program's windows (frame_fit).
    QMargins frameMargins() const {
        const std::optional<FrameFit::Room> room = FrameFit::roomFor(dialog_);
        return room ? room->frame : QMargins();
    }

    QScreen* screen() const { return dialog_.screen(); }

    // Whether the frame's top (its title bar) lies above the screen's area.
    bool titleBarAbove() const {
        const QScreen* s = screen();
        return s && dialog_.geometry().top() - frameMargins().top() < s->availableGeometry().top();
    }

    // Whether the frame lies within the screen's area: the same frame the
    // fit leaves room for, never the widget's copy, which one read while
    // the window manager made the frame leaves smaller than the dialog.
    bool within() const {
        const QScreen* s = screen();
        return !s || s->availableGeometry().contains(dialog_.geometry().marginsAdded(frameMargins()));
    }

    // Refits as the screen's size or available area changes (a mode set
    // anew, a panel).
    void watch(QScreen* screen) {
        if (screen == watched_) return;
        for (const QMetaObject::Connection& c : watching_) disconnect(c);
        watched_ = screen;
        watching_[0] = connect(screen, &QScreen::availableGeometryChanged, this, &OnScreen::refit);
        watching_[1] = connect(screen, &QScreen::geometryChanged, this, &OnScreen::refit);
    }

    void fit();

    QDialog& dialog_;
    bool shown_ = false;
    // The screen it opens on, until it shows framed there.
    QPointer<QScreen> target_;
    bool queued_ = false;
    QPointer<QScreen> watched_;
    QMetaObject::Connection watching_[2];
    // The dialog's own frame as the last fit read it (none: not yet
    // reported, or not yet whole): fitted again once it comes or changes.
    std::optional<QMargins> fitted_;
    // The window system's answer to the place a fit asked. A fit takes the
    // asked place for the dialog's until the answer is due
    // (WindowGeometry::kPlaceAnswerMs), and on X11 the window manager may
    // put the dialog elsewhere (Qt placing it by a frame it had not yet
    // read: the title bar above the screen), with nothing that fits again
    // after. Once the answer is due, a dialog the window system never
    // reported at the place asked, and off its screen, is fitted again, a
    // few times at most for one cause (a window manager that keeps it there
    // is not fought). One reported there and moved since was moved by the
    // person, and stays where they put it.
    static constexpr int kMostAnswersMissed = 3;
    QTimer answerDue_;
    int answersMissed_ = 0;
    std::optional<QPoint> asked_;  // the place asked, until reported there
    std::optional<QPoint> madeAt_;  // where the window was read as its frame was made
    bool exposed_ = false;         // shown by the window system, as last exposed
};

void OnScreen::fit() {
    if (!dialog_.isVisible()) return;
    onTarget();
    QScreen* s = target_ ? target_.data() : screen();
    if (!s) return;
    watch(s);
    const QRect area = s->availableGeometry();
    if (area.isEmpty()) return;
    const QMargins margins = frameMargins();
    fitted_ = Screens::reportedFrame(dialog_);
    const QSize room = area.size().shrunkBy(margins).expandedTo(QSize(1, 1));
    // A dialog of a layout gives way by its parts; one laid out by its
    // controls' own places scrolls them.
    const QSize size = dialog_.layout()
                           ? dialog_.size().boundedTo(room).expandedTo(LeastSizeRoom::fitWithin(dialog_, room))
                           : ContentScrollRoom::fitWithin(dialog_, room);
    const QPoint at = WindowGeometry::place(dialog_);
    const QRect outer(at - QPoint(margins.left(), margins.top()), size.grownBy(margins));
    const QPoint to = WindowGeometry::fittedTopLeft(outer, area) + QPoint(margins.left(), margins.top());
    const QRect fitted(to, size);
    if (fitted == QRect(at, dialog_.size())) return;
    asked_ = to;
    WindowGeometry::setGeometry(dialog_, fitted);
    answerDue_.start();
}

OnScreen* keptOf(const QObject& dialog) {
    return static_cast<OnScreen*>(
        dialog.findChild<QObject*>(QStringLiteral("dialogOnScreen"), Qt::FindDirectChildrenOnly));
}

}  // namespace

void keep(QDialog& dialog) {
    if (!keptOf(dialog)) new OnScreen(dialog);  // the dialog's child
}

bool refit(QWidget& window) {
    OnScreen* kept = keptOf(window);
    if (kept) kept->refit();
    return kept != nullptr;
}

}  // namespace DialogOnScreen
