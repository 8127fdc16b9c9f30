#include "app/content_scroll_room.h"
#include "app/scroll_bars_room.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QScrollArea>
#include <QStyle>
#include <QVariant>
#include <vector>

#include "app/widgets/scrolled_pages.h"

namespace ContentScrollRoom {

namespace {

constexpr const char* kScrollName = "dialogContentScroll";
// The dialog's own least and most sizes, as its code last set them.
constexpr const char* kOwnLeast = "velquorOwnLeastSize";
constexpr const char* kOwnMost = "velquorOwnMostSize";
// The least and most sizes this piece last set, told apart from the
// dialog's own.
constexpr const char* kSetLeast = "velquorRoomLeastSize";
constexpr const char* kSetMost = "velquorRoomMostSize";

QScrollArea* scrollOf(QDialog& dialog) {
    return dialog.findChild<QScrollArea*>(QLatin1String(kScrollName), Qt::FindDirectChildrenOnly);
}

// The dialog's own least and most sizes: as it has them, unless they are
// the ones set here, which stand for the ones kept.
void ownSizes(QDialog& dialog, QSize& least, QSize& most) {
    least = dialog.minimumSize();
    most = dialog.maximumSize();
    const QVariant setLeast = dialog.property(kSetLeast), setMost = dialog.property(kSetMost);
    if (setLeast.isValid() && setLeast.toSize() == least && setMost.toSize() == most) {
        least = dialog.property(kOwnLeast).toSize();
        most = dialog.property(kOwnMost).toSize();
        return;
    }
    dialog.setProperty(kOwnLeast, least);
    dialog.setProperty(kOwnMost, most);
}

void setSizes(QDialog& dialog, const QSize& least, const QSize& most) {
    dialog.setMinimumSize(least);
    dialog.setMaximumSize(most);
    dialog.setProperty(kSetLeast, least);
    dialog.setProperty(kSetMost, most);
}

// The scroll area kept filling the dialog as it resizes (the dialog has
// no layout to do it).
class Filling : public QObject {
public:
    Filling(QDialog& dialog, QScrollArea& scroll) : QObject(&scroll), dialog_(dialog), scroll_(scroll) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) scroll_.setGeometry(dialog_.rect());
        return false;
    }

private:
    QDialog& dialog_;
    QScrollArea& scroll_;
};

// The dialog's controls moved into a scroll area filling it, each at its
// place, shown as it was; the control with the keys keeps them (the move
// would take them off it). Its windows (a pop-up's list) stay its own.
QScrollArea* scrolled(QDialog& dialog) {
    const QPointer<QWidget> keys = dialog.focusWidget();
    std::vector<QWidget*> controls;
    for (QObject* child : dialog.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow()) controls.push_back(w);
    }
    auto* scroll = new QScrollArea(&dialog);
    scroll->setObjectName(QLatin1String(kScrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own, nameless between the controls: a control that
    // Tab reaches is scrolled into view.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("dialogContent"));
    for (QWidget* w : controls) {
        const bool shown = !w->isHidden();
        const QRect at = w->geometry();
        w->setParent(content);
        w->setGeometry(at);
        if (shown) w->show();
    }
    scroll->setWidget(content);
    scroll->setGeometry(dialog.rect());
    new Filling(dialog, *scroll);  // the scroll area's child
    scroll->show();
    ScrolledPages::keepInView(*scroll);
    if (keys && keys->isVisible() && keys->isEnabled() && dialog.focusWidget() != keys) keys->setFocus(Qt::OtherFocusReason);
    return scroll;
}

}  // namespace

QSize fitWithin(QDialog& dialog, const QSize& room) {
    if (dialog.layout()) return dialog.size();
    // The toolkit's progress (a load's) places its label, bar and Cancel
    // anew for whatever size it is given, however small: it takes the room
    // and is never scrolled. Scrolled, it placed them for its own size, not
    // the view's: at 200 % on 1280 by 720, with a long file's name, Cancel
    // lay under the bar across and the label showed its middle.
    if (qobject_cast<QProgressDialog*>(&dialog)) return dialog.size().boundedTo(room);
    QSize least, most;
    ownSizes(dialog, least, most);
    QScrollArea* scroll = scrollOf(dialog);
    // The controls' whole size: the dialog's own least where it sets one
    // (a fixed size), else its size as its code left it.
    const bool fixed = least == most;
    QSize whole = least.isEmpty() ? dialog.size() : least;
    if (scroll && !fixed && scroll->widget()) whole = scroll->widget()->minimumSize().expandedTo(least);
    if (!scroll && whole.width() <= room.width() && whole.height() <= room.height()) return dialog.size();
    if (!scroll) scroll = scrolled(dialog);
    scroll->widget()->setMinimumSize(whole);
    const int extent = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
    const QSize need = scrollBarsRoom(whole, room, extent).need;
    const QSize fitted = need.boundedTo(room);
    if (fixed) {
        setSizes(dialog, fitted, fitted);
        return fitted;
    }
    setSizes(dialog, least.boundedTo(fitted), most);
    // Room beside the scroll bars too, as a fixed one has: its controls at
    // the right edge were under the bar down, and scrolled across.
    return dialog.size().expandedTo(need).boundedTo(room).expandedTo(dialog.minimumSize());
}

bool resizedByItsOwn(const QDialog& dialog) {
    const QVariant setLeast = dialog.property(kSetLeast);
    return setLeast.isValid() && (setLeast.toSize() != dialog.minimumSize() ||
                                  dialog.property(kSetMost).toSize() != dialog.maximumSize());
}

}  // namespace ContentScrollRoom
