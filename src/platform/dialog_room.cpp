#include "platform/dialog_room.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QRect>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "platform/places_room.h"

namespace DialogRoom {

namespace {

// The share of its screen a dialog may grow to.
constexpr double kScreenShare = 0.9;

// The columns of the Detail View.
enum Column { kName, kSize, kType, kDate };

// A date as wide as any the list shows in this locale: two-digit days and
// months, a late hour.
int dateWidth(const QTreeView& view) {
    const QString shown =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return QFontMetrics(view.font()).horizontalAdvance(shown) + 2 * margin + 8;
}

}  // namespace

void grow(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QStackedWidget* stack = nullptr;
    for (QWidget* w = view ? view->parentWidget() : nullptr; w && w != &dialog && !stack; w = w->parentWidget())
        stack = qobject_cast<QStackedWidget*>(w);
    const QScreen* screen = dialog.screen();
    if (!view || !stack || !screen) return;
    QHeaderView* header = view->header();
    if (header->count() > kDate && !header->isSectionHidden(kDate))
        header->resizeSection(kDate, std::max(header->sectionSize(kDate), dateWidth(*view)));
    // The view fills its page of the stack, its frame and its scroll bar
    // round the columns.
    const int room = stack->width() - 2 * view->frameWidth() - view->verticalScrollBar()->sizeHint().width();
    const int extra = header->length() - room;
    if (extra <= 0) return;
    const QRect area = screen->availableGeometry();
    const int width = std::min(dialog.width() + extra, int(area.width() * kScreenShare));
    const int height =
        std::min(dialog.height() * width / std::max(1, dialog.width()), int(area.height() * kScreenShare));
    // The frame round the dialog, which a grown dialog keeps on its screen.
    const QRect framed = dialog.frameGeometry();
    const QRect inner = dialog.geometry();
    const QSize grown(std::max(width, dialog.width()), std::max(height, dialog.height()));
    dialog.resize(grown);
    if (!dialog.isVisible()) return;
    // A dialog the person put by its screen's right or bottom edge grew past
    // it, its buttons off the screen: it moves left and up as far as the
    // grown frame needs, never past the screen's left or top.
    const QSize frame = framed.size() - inner.size();
    const QRect after(framed.topLeft(), grown + frame);
    const int left = std::max(area.left(), after.left() - std::max(0, after.right() - area.right()));
    const int top = std::max(area.top(), after.top() - std::max(0, after.bottom() - area.bottom()));
    if (left != after.left() || top != after.top()) dialog.move(left, top);
}

namespace {

// At the dialog's first showing, once its layout has given the views
// their size.
class FirstShow : public QObject {
public:
    explicit FirstShow(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        dialog_.removeEventFilter(this);
        PlacesRoom::widen(dialog_);
        grow(dialog_);
        return false;
    }

private:
    QFileDialog& dialog_;
};

}  // namespace

void giveColumnsRoom(QFileDialog& dialog) {
    PlacesRoom::keepFor(dialog);
    new FirstShow(dialog);  // the dialog's child
}

}  // namespace DialogRoom
