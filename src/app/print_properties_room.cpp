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
    if (need.width() <= room.width() && need.height() <= room.height()) return;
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

// The properties' first size, as they show, for the print dialog's
// screen: the toolkit sizes a window about to show within two thirds of
// the screen it stands on (no smaller than its least size, which the
// scroll area keeps within the screen), and for the properties, not yet
// placed, that is the first screen: on a second, smaller screen they
// opened wider than it, beyond its edge. Taken before the toolkit centres
// them over the print dialog within its screen.
class SizedForTheScreen : public QObject {
public:
    SizedForTheScreen(QPrintDialog& dialog, QDialog& properties) : QObject(&properties), dialog_(dialog) {
        properties.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto& properties = static_cast<QDialog&>(*watched);
        if (const QScreen* screen = dialog_.screen()) {
            const QSize share = screen->availableGeometry().size() * 2 / 3;
            const QSize size = properties.size().boundedTo(share).expandedTo(properties.minimumSizeHint());
            if (size != properties.size()) properties.resize(size);
        }
        return false;
    }

private:
    QPrintDialog& dialog_;
};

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
        new SizedForTheScreen(dialog_, *properties);  // the properties' child
        return false;
    }

private:
    QPrintDialog& dialog_;
};

}  // namespace

void keepWithinScreen(QPrintDialog& dialog) { new Watch(dialog); }  // the dialog's child

}  // namespace PrintPropertiesRoom
