#include "app/print_properties_room.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QWheelEvent>
#include <algorithm>

namespace PrintPropertiesRoom {

namespace {

// The properties' pages: the one widget of their layout beside the buttons
// (toolkit_dialog_facts.h, P7); null where the layout is not so.
QWidget* pagesOf(QDialog& properties) {
    QLayout* layout = properties.layout();
    if (!layout) return nullptr;
    QWidget* pages = nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        if (!w || qobject_cast<QDialogButtonBox*>(w)) continue;
        if (pages) return nullptr;
        pages = w;
    }
    return pages;
}

// The scrolled pages as the person meets them: the control that takes the
// keys comes into view however it took them (Tab and Shift+Tab from OK and
// Cancel, which lie outside the area, a mnemonic, a screen reader), and the
// wheel over a pop-up or a spin box the person has not entered scrolls the
// pages, as over this program's own scrolled pages, rather than changing a
// setting the person only passed over.
class ScrolledPages : public QObject {
public:
    explicit ScrolledPages(QScrollArea& scroll) : QObject(&scroll), scroll_(scroll) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && scroll_.widget() && scroll_.widget()->isAncestorOf(now)) scroll_.ensureWidgetVisible(now);
        });
        QWidget* pages = scroll.widget();
        auto take = [this](QWidget* w) {
            // A wheel passing over it no longer gives it the keys.
            if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
            w->installEventFilter(this);
        };
        for (QComboBox* w : pages->findChildren<QComboBox*>()) take(w);
        for (QAbstractSpinBox* w : pages->findChildren<QAbstractSpinBox*>()) take(w);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
        QCoreApplication::sendEvent(scroll_.viewport(), event);
        return true;
    }

private:
    QScrollArea& scroll_;
};

// Puts the pages into a scroll area where they need more than the screen
// leaves them: the area's least size the room, the pages' own beyond it.
void giveRoom(QPrintDialog& dialog, QDialog& properties) {
    QWidget* pages = pagesOf(properties);
    const QScreen* screen = dialog.screen();
    if (!pages || !screen) return;
    // The properties take the print dialog's frame, which the window
    // manager gives them only after they show.
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    const QSize need = pages->minimumSizeHint();
    const QSize around = properties.minimumSizeHint() - need;
    const QSize room = screen->availableGeometry().size() - frame - around;
    if (need.width() <= room.width() && need.height() <= room.height()) return;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("pagesScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // the keys go to the controls, which it brings into view
    scroll->setWidgetResizable(true);
    delete properties.layout()->replaceWidget(pages, scroll);
    scroll->setWidget(pages);
    new ScrolledPages(*scroll);  // the area's child
    // Room for the scroll bars where the pages pass the area in one
    // direction only.
    scroll->setMinimumSize(need.boundedTo(room.expandedTo(QSize(1, 1))));
}

// As the toolkit makes the properties (a child of the dialog, polished as
// it first shows, before its first size).
class Watch : public QObject {
public:
    explicit Watch(QPrintDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ChildPolished) return false;
        auto* properties = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
        if (!properties || !properties->isWindow()) return false;
        giveRoom(dialog_, *properties);
        return false;
    }

private:
    QPrintDialog& dialog_;
};

}  // namespace

void keepWithinScreen(QPrintDialog& dialog) { new Watch(dialog); }  // the dialog's child

}  // namespace PrintPropertiesRoom
