#include "app/print_properties_room.h"

#include <QChildEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

#include "app/widgets/scrolled_pages.h"
#include "app/window_geometry.h"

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
    if (need.width() > room.width() || need.height() > room.height()) {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("pagesScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);  // the keys go to the controls, which it brings into view
        scroll->setWidgetResizable(true);
        delete properties.layout()->replaceWidget(pages, scroll);
        scroll->setWidget(pages);
        ScrolledPages::keepInView(*scroll);
        // Room for the scroll bars where the pages pass the area in one
        // direction only.
        scroll->setMinimumSize(need.boundedTo(room.expandedTo(QSize(1, 1))));
    }
    // Sized now, as the toolkit sizes a window (within a share of the
    // print dialog's screen, no smaller than their least size, which the
    // scroll area keeps within it), and placed on that screen, centred
    // over the print dialog: left to themselves the properties are sized
    // and placed as they show, for the first screen, and on a second,
    // smaller screen opened wider than it, beyond its edge.
    properties.adjustSize();
    QRect place(QPoint(), properties.size() + frame);
    place.moveCenter(dialog.frameGeometry().center());
    properties.move(WindowGeometry::fittedTopLeft(place, screen->availableGeometry()));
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
