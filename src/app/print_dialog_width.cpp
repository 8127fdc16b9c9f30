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
        // Once the show is done and the layouts hold the options.
        if (event->type() == QEvent::Show) QMetaObject::invokeMethod(this, &WithinScreen::fit, Qt::QueuedConnection);
        return false;
    }

private:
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
        if (!screen || !options_.isVisible()) return;
        QLayout* whole = dialog_.layout();
        if (!whole) return;
        apply(toolkits_);
        const int frame = std::max(0, dialog_.frameGeometry().width() - dialog_.width());
        int over = whole->totalMinimumSize().width() + frame - screen->availableGeometry().width();
        if (over <= 0) return;
        Room room = toolkits_;
        int pageLeft = room.page.left(), pageRight = room.page.right();
        int rangeLeft = room.range.left(), rangeRight = room.range.right();
        // The page's sides each take half (the left the odd pixel), the
        // right what the left could not; then the room between the groups,
        // then the print range's sides.
        const int left = take(pageLeft, 0, (over + 1) / 2);
        over = take(pageRight, 0, over / 2 + left);
        over = take(room.spacing, kLeastSpacing, over);
        over = take(rangeRight, 0, take(rangeLeft, 0, over));
        room.page.setLeft(pageLeft), room.page.setRight(pageRight);
        room.range.setLeft(rangeLeft), room.range.setRight(rangeRight);
        apply(room);
        const int most = screen->availableGeometry().width() - frame;
        if (dialog_.width() > most) dialog_.resize(std::max(whole->totalMinimumSize().width(), most), dialog_.height());
    }

    QPrintDialog& dialog_;
    QWidget& options_;
    QLayout& page_;
    QLayout& range_;
    Room toolkits_;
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
