#include "app/print_dialog_width.h"

#include <QEvent>
#include <QLayout>
#include <QMetaObject>
#include <QPointer>
#include <QPrintDialog>
#include <QScreen>
#include <algorithm>

#include "platform/toolkit_dialog_facts.h"

namespace PrintDialogWidth {

namespace {

using ToolkitDialogFacts::Print::kCopiesPage;
using ToolkitDialogFacts::Print::kOptions;
using ToolkitDialogFacts::Print::kPrintRange;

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

class WithinScreen : public QObject {
public:
    WithinScreen(QPrintDialog& dialog, QWidget& options, QLayout& page, QLayout& range)
        : QObject(&dialog), dialog_(dialog), options_(options), page_(page), range_(range) {
        toolkits_ = {page.contentsMargins(), range.contentsMargins(), page.spacing()};
        dialog.installEventFilter(this);
        options.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) refit();
        return false;
    }

private:
    // Once the show is done and the layouts hold the options; and again
    // where the dialog's screen changes under it (a display's mode set
    // anew).
    void refit() { QMetaObject::invokeMethod(this, &WithinScreen::fit, Qt::QueuedConnection); }

    void watch(const QScreen* screen) {
        if (screen == watched_) return;
        disconnect(watching_);
        watched_ = screen;
        watching_ = connect(screen, &QScreen::availableGeometryChanged, this, &WithinScreen::refit);
    }

    // The margins set, and every layout from the print range up to the
    // dialog's measured anew at once.
    void apply(const Room& room) {
        page_.setContentsMargins(room.page);
        page_.setSpacing(room.spacing);
        range_.setContentsMargins(room.range);
        for (QWidget* w = range_.parentWidget(); w && w != &dialog_; w = w->parentWidget()) {
            if (w->layout()) w->layout()->invalidate();
            w->updateGeometry();
        }
        if (QLayout* whole = dialog_.layout()) {
            whole->invalidate();
            whole->activate();
        }
    }

    void fit() {
        const QScreen* screen = dialog_.screen();
        if (!screen) return;
        watch(screen);
        if (!options_.isVisible()) return;
        QLayout* whole = dialog_.layout();
        if (!whole) return;
        apply(toolkits_);
        const QRect area = screen->availableGeometry();
        const int frame = std::max(0, dialog_.frameGeometry().width() - dialog_.width());
        const int frameHeight = std::max(0, dialog_.frameGeometry().height() - dialog_.height());
        int over = whole->totalMinimumSize().width() + frame - area.width();
        const int below = whole->totalMinimumSize().height() + frameHeight - area.height();
        const bool narrower = over > 0, lower = below > 0;
        if (!narrower && !lower) return;
        Room room = toolkits_;
        int pageLeft = room.page.left(), pageRight = room.page.right();
        int rangeLeft = room.range.left(), rangeRight = room.range.right();
        int pageTop = room.page.top(), pageBottom = room.page.bottom();
        int rangeTop = room.range.top(), rangeBottom = room.range.bottom();
        // The page's sides each take half (the left the odd pixel), the
        // right what the left could not; then the room between the groups,
        // then the print range's sides. The page's top and bottom likewise,
        // then the print range's.
        if (narrower) {
            over = takeFromSides(pageLeft, pageRight, over);
            over = take(room.spacing, kLeastSpacing, over);
            take(rangeRight, 0, take(rangeLeft, 0, over));
        }
        if (lower) takeFromSides(rangeTop, rangeBottom, takeFromSides(pageTop, pageBottom, below));
        room.page = QMargins(pageLeft, pageTop, pageRight, pageBottom);
        room.range = QMargins(rangeLeft, rangeTop, rangeRight, rangeBottom);
        apply(room);
        const QSize least = whole->totalMinimumSize(), now = dialog_.size();
        const QSize most(area.width() - frame, area.height() - frameHeight);
        const QSize fitted(narrower && now.width() > most.width() ? std::max(least.width(), most.width()) : now.width(),
                           lower && now.height() > most.height() ? std::max(least.height(), most.height()) : now.height());
        if (fitted != now) dialog_.resize(fitted);
    }

    QPrintDialog& dialog_;
    QWidget& options_;
    QLayout& page_;
    QLayout& range_;
    Room toolkits_;
    // The screen whose changes refit the dialog.
    QPointer<const QScreen> watched_;
    QMetaObject::Connection watching_;
};

}  // namespace

void keepWithinScreen(QPrintDialog& dialog) {
    auto* options = dialog.findChild<QWidget*>(QLatin1String(kOptions));
    auto* page = dialog.findChild<QWidget*>(QLatin1String(kCopiesPage));
    auto* range = dialog.findChild<QWidget*>(QLatin1String(kPrintRange));
    if (!options || !page || !range || !page->layout() || !range->layout()) return;
    new WithinScreen(dialog, *options, *page->layout(), *range->layout());  // the dialog's child
}

}  // namespace PrintDialogWidth
