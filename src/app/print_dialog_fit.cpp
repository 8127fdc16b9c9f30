#include "app/print_dialog_fit.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPrintDialog>
#include <QScreen>
#include <algorithm>

#include "app/screens.h"
#include "app/widgets/room_scroll_area.h"
#include "app/widgets/scrolled_pages.h"
#include "app/widgets/whole_text_width.h"
#include "platform/toolkit_dialog_facts.h"

namespace PrintDialogFit {

namespace {

using ToolkitDialogFacts::Print::kCopiesPage;
using ToolkitDialogFacts::Print::kOptions;
using ToolkitDialogFacts::Print::kOutputBox;
using ToolkitDialogFacts::Print::kPrinter;
using ToolkitDialogFacts::Print::kPrintRange;

constexpr const char* kName = "printDialogFit";

// The least room kept between the two groups of the Copies page.
constexpr int kLeastSpacing = 2;

// The toolkit's margins and spacing of the Copies page and of its print
// range, taken as the dialog is made.
struct Room {
    QMargins page, range;
    int spacing = 0;
};

// Takes up to `want` from `from` down to `least`; what is left to take.
int take(int& from, int least, int want) {
    const int taken = std::clamp(from - least, 0, want);
    from -= taken;
    return want - taken;
}

// Takes `want` from two sides, each half (the first the odd pixel), the
// second what the first could not; what is left to take.
int takeFromSides(int& first, int& second, int want) {
    const int left = take(first, 0, (want + 1) / 2);
    return take(second, 0, want / 2 + left);
}

// The printer and the options moved into a scroll area in the dialog's
// layout, in their place and order (fact P10): moved within the window, so
// that the keys' order stays the toolkit's. Null, and the dialog as it was,
// where the layout is not so.
RoomScrollArea* scrolled(QPrintDialog& dialog, QWidget& printer, QWidget& options) {
    auto* whole = qobject_cast<QBoxLayout*>(dialog.layout());
    if (!whole) return nullptr;
    const int at = whole->indexOf(&printer);
    if (at < 0 || whole->indexOf(&options) != at + 1) return nullptr;
    whole->removeWidget(&printer);
    whole->removeWidget(&options);
    auto* scroll = new RoomScrollArea(&dialog);
    auto* controls = new QWidget;
    auto* layout = new QVBoxLayout(controls);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(whole->spacing());
    // The controls grow to their least size as soon as a part of them
    // shows, which their layout places at once: none is squeezed into the
    // size they had while the dialog grows.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    scroll->setControls(controls);
    layout->addWidget(&printer);
    layout->addWidget(&options);
    whole->insertWidget(at, scroll);
    ScrolledPages::keepInView(*scroll);
    return scroll;
}

class WithinScreen : public QObject {
public:
    WithinScreen(QPrintDialog& dialog, QWidget* options, QLayout* page, QLayout* range, QLineEdit* box,
                 RoomScrollArea* scroll)
        : QObject(&dialog), dialog_(dialog), options_(options), page_(page), range_(range), box_(box), scroll_(scroll) {
        setObjectName(QLatin1String(kName));
        if (page && range) toolkits_ = {page->contentsMargins(), range->contentsMargins(), page->spacing()};
        dialog.installEventFilter(this);
        if (options) options->installEventFilter(this);
    }

    // Once the layouts hold what changed.
    void refit() { QMetaObject::invokeMethod(this, &WithinScreen::fit, Qt::QueuedConnection); }

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The dialog or its options shown, or the window on another screen.
        if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) refit();
        // The options hidden (Options <<): the toolkit then shrinks the
        // dialog by their height at once, which the scroll area's least
        // size, still the options' until its controls' layout measures
        // them anew, would hold it from.
        if (watched == options_ && event->type() == QEvent::Hide && !event->spontaneous()) activate();
        // The window manager's frame, which it gives only once the window
        // shows (then moving or activating it), other than the one the last
        // fit left room for: at 28 pt and 200 % on 1280 by 720 the dialog
        // first took the screen's whole height, its frame pushing its
        // bottom 25 px below the screen.
        if (watched == &dialog_ && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) &&
            dialog_.isVisible() && frame() != fitted_)
            refit();
        return false;
    }

private:
    // The frame's width and height, each at 0 or more: on X11 a frame read
    // while the window manager still makes it (1 by 1 at the window's
    // corner) is some thousand below 0 across and down, and a room worked
    // out from it would be the screen's and that much more.
    QSize frame() const {
        const QMargins m = Screens::frameAsRead(dialog_).value_or(QMargins());
        return QSize(m.left() + m.right(), m.top() + m.bottom()).expandedTo(QSize(0, 0));
    }

    void watch(const QScreen* screen) {
        if (screen == watched_) return;
        disconnect(watching_);
        watched_ = screen;
        watching_ = connect(screen, &QScreen::availableGeometryChanged, this, &WithinScreen::refit);
    }

    // The margins set, and every layout from the print range up to the
    // dialog's measured anew at once.
    void apply(const Room& room) {
        if (!page_ || !range_) return;
        page_->setContentsMargins(room.page);
        page_->setSpacing(room.spacing);
        range_->setContentsMargins(room.range);
        for (QWidget* w = range_->parentWidget(); w && w != &dialog_; w = w->parentWidget()) {
            if (w->layout()) w->layout()->invalidate();
            w->updateGeometry();
        }
        activate();
    }

    void activate() {
        if (scroll_ && scroll_->widget() && scroll_->widget()->layout()) {
            scroll_->widget()->layout()->invalidate();
            scroll_->widget()->layout()->activate();
            scroll_->updateGeometry();
        }
        if (QLayout* whole = dialog_.layout()) {
            whole->invalidate();
            whole->activate();
        }
    }

    // What the printer and the options need beyond their room (negative:
    // to spare), across and down.
    QSize over(const QSize& room) const {
        const QSize least = scroll_ && scroll_->widget() ? scroll_->widget()->minimumSizeHint()
                                                         : dialog_.layout()->totalMinimumSize();
        return least - room;
    }

    QPrintDialog& dialog_;
    QPointer<QWidget> options_;
    QPointer<QLayout> page_;
    QPointer<QLayout> range_;
    QPointer<QLineEdit> box_;
    QPointer<RoomScrollArea> scroll_;
    Room toolkits_;
    // The screen whose changes refit the dialog.
    QPointer<const QScreen> watched_;
    QMetaObject::Connection watching_;
    // The frame the last fit left room for.
    QSize fitted_;
};

void WithinScreen::fit() {
    const QScreen* screen = dialog_.screen();
    QLayout* whole = dialog_.layout();
    if (!screen || !whole) return;
    watch(screen);
    const QRect area = screen->availableGeometry();
    // The window manager's frame, which it gives the window once shown.
    fitted_ = frame();
    const QSize most = area.size() - fitted_;
    // The room of the printer and the options: all but the dialog's
    // margins and its buttons' row, or (without the scroll area) the
    // whole dialog's.
    QSize room = most;
    if (scroll_) {
        const QMargins m = whole->contentsMargins();
        const auto* buttons = dialog_.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        const int row = buttons && buttons->isVisibleTo(&dialog_) ? buttons->minimumSizeHint().height() +
                                                                         std::max(whole->spacing(), 0)
                                                                   : 0;
        room -= QSize(m.left() + m.right(), m.top() + m.bottom() + row);
    }
    Room fitted = toolkits_;
    apply(fitted);
    // The box: its whole path within its share of this screen.
    if (box_) {
        WholeTextWidth::fit(*box_);
        activate();
    }
    // The Copies page's margins, where its options show.
    const QSize beyond = over(room);
    if (page_ && range_ && options_ && options_->isVisible() && (beyond.width() > 0 || beyond.height() > 0)) {
        int pageLeft = fitted.page.left(), pageRight = fitted.page.right();
        int rangeLeft = fitted.range.left(), rangeRight = fitted.range.right();
        int pageTop = fitted.page.top(), pageBottom = fitted.page.bottom();
        int rangeTop = fitted.range.top(), rangeBottom = fitted.range.bottom();
        // The page's sides each take half (the left the odd pixel), the
        // right what the left could not; then the room between the
        // groups, then the print range's sides. The page's top and
        // bottom likewise, then the print range's.
        if (int across = beyond.width(); across > 0) {
            across = takeFromSides(pageLeft, pageRight, across);
            across = take(fitted.spacing, kLeastSpacing, across);
            take(rangeRight, 0, take(rangeLeft, 0, across));
        }
        if (const int down = beyond.height(); down > 0)
            takeFromSides(rangeTop, rangeBottom, takeFromSides(pageTop, pageBottom, down));
        fitted.page = QMargins(pageLeft, pageTop, pageRight, pageBottom);
        fitted.range = QMargins(rangeLeft, rangeTop, rangeRight, rangeBottom);
        apply(fitted);
    }
    // What is still beyond the room scrolls.
    if (scroll_) {
        scroll_->setRoom(room);
        activate();
    }
    // No larger than the screen (the box's watch keeps it on the screen).
    const QSize least = whole->totalMinimumSize(), now = dialog_.size();
    const QSize size(now.width() > most.width() ? std::max(least.width(), most.width()) : now.width(),
                     now.height() > most.height() ? std::max(least.height(), most.height()) : now.height());
    if (size != now) dialog_.resize(size);
}

}  // namespace

void keepWithinScreen(QPrintDialog& dialog) {
    auto* options = dialog.findChild<QWidget*>(QLatin1String(kOptions));
    auto* page = dialog.findChild<QWidget*>(QLatin1String(kCopiesPage));
    auto* range = dialog.findChild<QWidget*>(QLatin1String(kPrintRange));
    QLayout* pageLayout = page && range && range->layout() ? page->layout() : nullptr;
    QLayout* rangeLayout = pageLayout ? range->layout() : nullptr;
    auto* printer = dialog.findChild<QWidget*>(QLatin1String(kPrinter), Qt::FindDirectChildrenOnly);
    RoomScrollArea* scroll = printer && options ? scrolled(dialog, *printer, *options) : nullptr;
    auto* box = dialog.findChild<QLineEdit*>(QLatin1String(kOutputBox));
    new WithinScreen(dialog, options, pageLayout, rangeLayout, box, scroll);  // the dialog's child
}

void refit(QPrintDialog& dialog) {
    if (auto* fit = dialog.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        static_cast<WithinScreen*>(fit)->fit();
}

}  // namespace PrintDialogFit
