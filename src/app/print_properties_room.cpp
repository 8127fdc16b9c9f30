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
    QScreen* screen = dialog.screen();
    if (!pages || !screen) return;
    // The properties take the print dialog's frame, which the window
    // manager gives them only after they show.
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    const QSize most = screen->availableGeometry().size() - frame;
    const QSize need = pages->minimumSizeHint();
    const QSize around = properties.minimumSizeHint() - need;
    const QSize room = most - around;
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
        properties.layout()->activate();
    }
    // Sized as the toolkit sizes a window for the print dialog's screen,
    // no larger than it, and placed on it, centred over the print dialog:
    // left to itself the toolkit sizes and places the properties, not yet
    // placed, for the first screen (on a second, smaller screen they opened
    // wider than it, beyond its edge).
    properties.setScreen(screen);
    properties.adjustSize();
    const QSize size = properties.size();
    if (size.width() > most.width() || size.height() > most.height())
        properties.resize(size.boundedTo(most).expandedTo(properties.minimumSizeHint()));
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
