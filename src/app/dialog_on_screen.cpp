#include "app/dialog_on_screen.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/content_scroll_room.h"
#include "app/first_place.h"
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
                const QMargins m = Screens::frameAsRead(dialog_).value_or(QMargins());
                if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) madeAt_ = window.position();
            }
            // The place asked is then no longer where a fit starts from: a
            // later move (the person's, the dialog's own code's) is.
            if (((moved && window.isExposed()) || showing) && asked_) {
                if (window.position() == *asked_) forgetAsked();
                else answeredElsewhere(window.position());
            }
            // Reported at the place the dialog's own code asked (a file
            // dialog grown for its columns): answered, that place no longer
            // the dialog's. A fit within the answer's wait took it for the
            // dialog's after the person had moved it since: one dropped
            // across two screens was put back by its old place's corner onto
            // its new screen as it was maximised and restored there.
            if (!asked_ && ((moved && window.isExposed()) || showing)) {
                const QVariant lastAsked = dialog_.property(WindowGeometry::Asked::kPlace);
                if (lastAsked.isValid() && lastAsked.toPoint() == window.position()) WindowGeometry::answered(dialog_);
            }
            // Shown by the window system: the window manager maps a window
            // once it has made its frame, which may come with no move, no
            // resize and no activation of the dialog.
            if (event->type() == QEvent::Expose && dialog_.isVisible() && frameIsNew()) refit(Cause::Frame);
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
        case QEvent::WindowStateChange:
            keepMaximisedSize();
            if (!held() && (static_cast<QWindowStateChangeEvent*>(event)->oldState() &
                            (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                justRestored_ = true;
            // Restored after a change it was held through: fitted for it,
            // at its restored place, which the window system may report
            // before the restored state or after it.
            if (heldChange_ && !held()) {
                heldChange_ = false;
                restoring_ = true;
                refit();
            }
            break;
        case QEvent::Resize:
            keepMaximisedSize();
            if (event->spontaneous()) justRestored_ = false;
            if (restoring_ && event->spontaneous() && !held()) {
                restoring_ = false;
                refit();
                break;
            }
            // Grown past the screen by its own layout, or resized by its own
            // code (one laid out by its controls' places). A resize the
            // window system reports is its answer to a fit (judged once
            // due) or the person's own (a drag of its edge, a maximise's
            // restore), which stays as they made it.
            if (dialog_.isVisible() && !event->spontaneous() &&
                (!within() || ContentScrollRoom::resizedByItsOwn(dialog_)))
                refit();
            break;
        case QEvent::Move:
            // Its title bar put above the area once the window system read
            // it while its frame was made: the window system's stale place,
            // no drag by that title bar's (fitted once). Judged once the
            // events in hand are handled: a maximise is reported by its
            // place first, then its state, and a maximised dialog's title
            // bar at the area's top is the window manager's; taken for a
            // change, a dialog the person had dropped partly off its screen
            // came back from the maximise moved onto it.
            if (dialog_.isVisible() && madeAt_ && (dialog_.geometry().topLeft() == *madeAt_ || titleBarAbove()) &&
                !within()) {
                madeAt_.reset();
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (!held()) refit(Cause::Place);
                    },
                    Qt::QueuedConnection);
            }
            [[fallthrough]];
        case QEvent::WindowActivate:
            // The window manager's frame comes once the window shows,
            // after the first fit, which could only guess it.
            if (dialog_.isVisible() && frameIsNew()) refit(Cause::Frame);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The screen the dialog first shows on and its place there, centred
    // over the window it is for (app/first_place.h), unless placed by
    // its caller: the toolkit's dialog is placed so only where nothing
    // moved it before it shows.
    void firstShow() {
        shown_ = true;
        over_ = FirstPlace::windowFor(dialog_);
        target_ = FirstPlace::screenFor(dialog_, over_);
        if (!dialog_.testAttribute(Qt::WA_Moved)) centre();
        onTarget();
        // The window on another screen: put there by the person, or by Qt as
        // its own screen is removed.
        if (QWindow* window = dialog_.windowHandle()) {
            connect(window, &QWindow::screenChanged, this, &OnScreen::screenMoved);
            window->installEventFilter(this);
        }
    }

    // Centred over its window as it is large as it shows.
    void centre() {
        if (!target_) return;
        const QRect g = FirstPlace::centred(dialog_.size(), over_, *target_);
        if (g == QRect(WindowGeometry::place(dialog_), dialog_.size())) return;
        // Asked as a fit asks, its answer awaited as a fit's is.
        asked_ = g.topLeft();
        answer_.reset();
        WindowGeometry::setGeometry(dialog_, g);
        answerDue_.start();
    }

    // On another screen. One the person dropped it on, across two screens
    // as it may be, stays where they dropped it while it is no larger than
    // that screen's area and lies on it by its centre (where Qt counts the
    // window's screen); one larger, or whose screen was removed under it
    // (its centre then on none), is fitted.
    void screenMoved() {
        // Maximised (or full screen) by the window manager onto another
        // screen, the one it was on still there: its place and size the
        // window manager's, no change to fit for as it is restored. Taken
        // for one, a dialog dropped across two screens and maximised on the
        // other came back from its restore moved wholly onto the first.
        if (held() && watched_ && QGuiApplication::screens().contains(watched_.data())) {
            if (QScreen* s = screen()) watch(s);
            return;
        }
        if (QScreen* s = screen()) {
            const QRect frame = dialog_.geometry().marginsAdded(frameMargins());
            const QSize area = s->availableGeometry().size();
            if (frame.width() <= area.width() && frame.height() <= area.height() &&
                s->geometry().contains(frame.center())) {
                watch(s);
                return;
            }
        }
        refit();
    }

    // The window system reported the window, shown, elsewhere than asked.
    // Its first such report once framed is its answer (a window manager
    // that places a window it maps by its frame, as icewm does, answers
    // the asked place a title bar lower): the answer is fitted again once
    // due where it is off the screen. A report after it elsewhere again,
    // at no place the program last asked (its own code's resize asks the
    // place it is at), is a move nobody asked: the person's (a drag by the
    // title bar, the window menu's Move), which stays where they put it,
    // partly off the screen too.
    void answeredElsewhere(const QPoint& at) {
        if (!Screens::reportedFrame(dialog_)) return;  // the window manager still making its frame
        if (!answer_) {
            answer_ = at;
            return;
        }
        const QVariant lastAsked = dialog_.property(WindowGeometry::Asked::kPlace);
        if (at != *answer_ && (!lastAsked.isValid() || lastAsked.toPoint() != at)) forgetAsked();
    }
    void forgetAsked() {
        asked_.reset();
        answer_.reset();
        WindowGeometry::answered(dialog_);
    }

    // Maximised, full screen or minimised: its size and place the window
    // manager's.
    bool held() const {
        return dialog_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    }

    // The size the window manager gives the dialog maximised: reported while
    // held, its frame filling the screen's area (a restore's report that
    // comes before the restored state is of the person's size). Once
    // restored it may still be reported a while: where the screen changed
    // meanwhile the window manager may not have maximised it anew for the
    // new area, or its own frame may be read by then, and it no longer
    // fills that area.
    void keepMaximisedSize() {
        const QScreen* s = screen();
        // Minimised, it keeps its own size: one that fills the area (fitted
        // to it) is fitted as ever once restored.
        if (!(dialog_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || !s) return;
        const QSize frame = reported().size().grownBy(frameMargins());
        const QSize area = s->availableGeometry().size();
        if (frame.width() >= area.width() && frame.height() >= area.height()) maximisedSize_ = reported().size();
    }

    // Whether the window manager's frame is another than the last fit left
    // room for, and one it never had: its first whole frame, or a new one
    // (a theme's). A maximised dialog's frame (of no borders) is had, never
    // fitted for: as the dialog is restored, with the person's place and
    // size, the window system may still report that frame a while.
    bool frameIsNew() const {
        const std::optional<QMargins> frame = Screens::reportedFrame(dialog_);
        return frame != fitted_ && (fittedByHeldFrame_ || !(frame && had(*frame)));
    }
    bool had(const QMargins& frame) const {
        return std::find(framesHad_.begin(), framesHad_.end(), frame) != framesHad_.end();
    }
    void keepHad(const std::optional<QMargins>& frame) {
        if (!frame || had(*frame)) return;
        if (framesHad_.size() == kMostFramesHad) framesHad_.erase(framesHad_.begin());
        framesHad_.push_back(*frame);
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
    // What asks a fit: a change of the dialog, its screen or its showing,
    // or a frame reported that may be new. A frame is judged again as the
    // fit comes: the window system may report a window's restored place
    // and frame before its restored state, or after it.
    // A place of the window system's own, judged stale (Place), is fitted
    // as it comes and never held through a maximise: a maximise reported
    // first with the frame as it was before (X11 reads the frame's extents
    // as their own report comes) seemed to put the title bar above the
    // screen, and that fit, held, moved the restored dialog off the
    // person's place.
    enum class Cause { Change, Frame, Place };

    // Fits once the events in hand are handled (the layouts hold what
    // changed), once however often it is asked meanwhile.
    void refit(Cause cause = Cause::Change) {
        answersMissed_ = 0;
        if (cause == Cause::Change) changed_ = true;
        if (cause == Cause::Place) placeStale_ = true;
        if (queued_) return;
        queued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                queued_ = false;
                const bool changed = std::exchange(changed_, false);
                const bool placeStale = std::exchange(placeStale_, false);
                if (changed || placeStale || frameIsNew()) fit(changed);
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

    // Where the window system last reported the dialog: its window's place
    // and size. The widget's copy of the place moves only with a move
    // reported, and on X11 a report can put the window elsewhere with none:
    // openbox framed a dialog at the place it was made at (0,0), the place
    // the program had asked not yet come to it, and Qt reported the window
    // there as a resize alone, its last report being that place; the
    // widget's copy kept the place asked, on the screen, while the frame lay
    // at -1,-20, its title bar above the screen.
    QRect reported() const {
        const QWindow* window = dialog_.windowHandle();
        return window ? window->geometry() : dialog_.geometry();
    }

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
        return !s || s->availableGeometry().contains(reported().marginsAdded(frameMargins()));
    }

    // Refits as the screen's size or available area changes (a mode set
    // anew, a panel).
    void watch(QScreen* screen) {
        if (screen == watched_) return;
        for (const QMetaObject::Connection& c : watching_) disconnect(c);
        watched_ = screen;
        watching_[0] = connect(screen, &QScreen::availableGeometryChanged, this, [this] { refit(); });
        watching_[1] = connect(screen, &QScreen::geometryChanged, this, [this] { refit(); });
    }

    // `changed`: asked for a change (not only for a frame), which a dialog
    // maximised meanwhile is fitted for as it is restored.
    void fit(bool changed = true);

    QDialog& dialog_;
    bool shown_ = false;
    // The screen it opens on, until it shows framed there.
    QPointer<QScreen> target_;
    // The window it first shows over.
    QPointer<const QWidget> over_;
    bool queued_ = false;
    bool changed_ = false;  // a fit queued for a change, not only for a frame
    bool placeStale_ = false;  // a fit queued for the window system's stale place
    bool heldChange_ = false;  // a change while maximised, to fit for once restored
    bool restoring_ = false;   // restored after such a change, its restored size still to come
    bool justRestored_ = false;  // restored, no resize reported since
    std::optional<QSize> maximisedSize_;  // as last reported maximised
    QPointer<QScreen> watched_;
    QMetaObject::Connection watching_[2];
    // The dialog's own frame as the last fit read it (none: not yet
    // reported, or not yet whole): fitted again once it comes or changes.
    std::optional<QMargins> fitted_;
    // The whole frames it has had: fitted for, or reported maximised (a
    // few: its own, a maximised one, a new theme's).
    std::vector<QMargins> framesHad_;
    std::vector<QMargins> heldFrames_;  // those reported maximised or full screen
    bool fittedByHeldFrame_ = false;    // the last fit read one of them
    static constexpr std::size_t kMostFramesHad = 8;
    // The window system's answer to the place a fit asked. A fit takes the
    // asked place for the dialog's until the answer is due
    // (WindowGeometry::kPlaceAnswerMs), and on X11 the window manager may
    // put the dialog elsewhere (Qt placing it by a frame it had not yet
    // read: the title bar above the screen), with nothing that fits again
    // after. Once the answer is due, a dialog the window system never
    // reported at the place asked, and off its screen, is fitted again, a
    // few times at most for one cause (a window manager that keeps it there
    // is not fought). One reported there, or at its answer elsewhere, and
    // moved since was moved by the person, and stays where they put it.
    static constexpr int kMostAnswersMissed = 3;
    QTimer answerDue_;
    int answersMissed_ = 0;
    std::optional<QPoint> asked_;  // the place asked, until reported there
    std::optional<QPoint> answer_;  // where the window system put it instead, framed
    std::optional<QPoint> madeAt_;  // where the window was read as its frame was made
    bool exposed_ = false;         // shown by the window system, as last exposed
};

void OnScreen::fit(bool changed) {
    if (!dialog_.isVisible()) return;
    // Maximised, full screen or minimised, the window manager holds its
    // size and place (its frame then had, never fitted for); restored, it
    // gives back the person's. A change meanwhile (its screen's mode, a
    // panel, its screen removed) is fitted for as it is restored.
    if (held()) {
        heldChange_ = heldChange_ || changed;
        const std::optional<QMargins> frame = Screens::reportedFrame(dialog_);
        keepHad(frame);
        if (frame && (dialog_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
            std::find(heldFrames_.begin(), heldFrames_.end(), *frame) == heldFrames_.end() &&
            heldFrames_.size() < kMostFramesHad)
            heldFrames_.push_back(*frame);
        return;
    }
    onTarget();
    QScreen* s = target_ ? target_.data() : screen();
    if (!s) return;
    watch(s);
    const QRect area = s->availableGeometry();
    if (area.isEmpty()) return;
    const QMargins margins = frameMargins();
    // Just restored, the window still as large as its frame fills the
    // area: the window manager's maximised size, the restored one not yet
    // reported (X11 reports the restored state first, then a place at the
    // maximised size, its maximised frame read only then). A place and
    // size asked from it the window manager takes after its restore: a
    // dialog dropped across two screens was left as large as maximised,
    // its title bar above the screen. That frame is the maximised one, had;
    // the restored size's report fits the dialog where a change asks it.
    // So too at the size it had maximised, where its screen changed
    // meanwhile (the window manager may not maximise it anew for the new
    // area, and its own frame may be read by then): a dialog restored,
    // its state reported first, after its screen shrank was fitted from
    // its maximised place and size, and so left off the new screen, or as
    // large as maximised where the window manager took that ask.
    if (justRestored_ && (reported().size().grownBy(margins) == area.size() || reported().size() == maximisedSize_)) {
        keepHad(Screens::reportedFrame(dialog_));
        return;
    }
    fitted_ = Screens::reportedFrame(dialog_);
    keepHad(fitted_);
    // Fitted restored by the frame it had maximised (the window manager's
    // own frame not yet read): its own frame, had as it may be, is fitted
    // for once it comes. Kept as had, it was never fitted for: a dialog
    // larger than its screen, restored after the screen shrank, was left
    // with its borders past the screen's sides and bottom.
    fittedByHeldFrame_ =
        fitted_ && std::find(heldFrames_.begin(), heldFrames_.end(), *fitted_) != heldFrames_.end();
    const QSize room = area.size().shrunkBy(margins).expandedTo(QSize(1, 1));
    // A dialog of a layout gives way by its parts; one laid out by its
    // controls' own places scrolls them.
    const QSize size = dialog_.layout()
                           ? dialog_.size().boundedTo(room).expandedTo(LeastSizeRoom::fitWithin(dialog_, room))
                           : ContentScrollRoom::fitWithin(dialog_, room);
    const QPoint at = WindowGeometry::awaitedPlace(dialog_).value_or(reported().topLeft());
    const QRect outer(at - QPoint(margins.left(), margins.top()), size.grownBy(margins));
    const QPoint to = WindowGeometry::fittedTopLeft(outer, area) + QPoint(margins.left(), margins.top());
    const QRect fitted(to, size);
    if (fitted == QRect(at, dialog_.size())) return;
    asked_ = to;
    answer_.reset();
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
