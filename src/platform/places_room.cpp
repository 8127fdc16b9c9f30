#include "platform/places_room.h"

#include <QEvent>
#include <QFileDialog>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <algorithm>

namespace PlacesRoom {

namespace {

// The share of its screen a dialog may grow to (as for its columns).
constexpr double kScreenShare = 0.9;
// The side bar takes at most a third of the splitter: the files keep the
// rest for their columns.
constexpr int kMostShare = 3;

// The width the side bar needs for its widest place whole: the place's own
// measure, the list's spacing and frame, and its scroll bar where the
// places are taller than the list.
int needed(const QListView& places) {
    const QAbstractItemModel* model = places.model();
    int widest = 0, tall = 0;
    for (int row = 0; model && row < model->rowCount(places.rootIndex()); ++row) {
        const QSize size = places.sizeHintForIndex(model->index(row, 0, places.rootIndex()));
        widest = std::max(widest, size.width());
        tall += size.height() + 2 * places.spacing();
    }
    const int bar = tall > places.viewport()->height() ? places.verticalScrollBar()->sizeHint().width() : 0;
    return widest + 2 * places.spacing() + 2 * places.frameWidth() + bar;
}

class Keeper : public QObject {
public:
    Keeper(QFileDialog& dialog, QSplitter& splitter, QListView& places)
        : QObject(&places), dialog_(dialog), splitter_(splitter), places_(places) {
        setObjectName(QString::fromLatin1(kName));
        places.installEventFilter(this);
        splitter.installEventFilter(this);
        // Only the person's drag of the handle moves it: setSizes does not.
        QObject::connect(&splitter, &QSplitter::splitterMoved, this, [this] { dragged_ = true; });
    }

    static constexpr const char* kName = "placesRoom";

    // The side bar widened to its widest place, unless the person has
    // dragged the splitter; the dialog grown for it where it may.
    void widen(bool grow = true) {
        shown_ = true;
        const QScreen* screen = dialog_.screen();
        if (dragged_ || !screen || splitter_.count() < 2) return;
        const int need = needed(places_);
        const int extra = need - splitter_.sizes().value(0);
        if (extra <= 0) return;
        const int most = int(screen->availableGeometry().width() * kScreenShare);
        if (grow && dialog_.width() < most) dialog_.resize(std::min(dialog_.width() + extra, most), dialog_.height());
        // The splitter's own width, which a resize gives it before it lays
        // its sides out anew.
        const int was = splitter_.sizes().value(0);
        const int total = splitter_.contentsRect().width() - splitter_.handle(1)->width();
        const int side = std::min(need, std::max(was, total / kMostShare));
        if (side > was) splitter_.setSizes({side, total - side});
    }

protected:
    // A new font, or a splitter resized since (the dialog grown for its
    // columns, or by the person), gives the side bar its room anew. The
    // side bar's own resize is not one: the splitter lays it out as its
    // handle moves, before it tells of the move, and a widening there would
    // put the first step of the person's drag back.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!shown_) return false;
        if (event->type() == QEvent::FontChange) widen();
        if (event->type() == QEvent::Resize && watched == &splitter_)
            widen(false);  // a growth of its own would come back here
        return false;
    }

private:
    QFileDialog& dialog_;
    QSplitter& splitter_;
    QListView& places_;
    bool shown_ = false;
    bool dragged_ = false;
};

}  // namespace

void keepFor(QFileDialog& dialog) {
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!splitter || !places || splitter->indexOf(places) != 0) return;
    new Keeper(dialog, *splitter, *places);  // the side bar's child
}

void widen(QFileDialog& dialog) {
    if (auto* keeper = dynamic_cast<Keeper*>(dialog.findChild<QObject*>(QString::fromLatin1(Keeper::kName))))
        keeper->widen();
}

}  // namespace PlacesRoom
