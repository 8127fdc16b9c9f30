#include "file_dialog/places_bar.h"

#include <QAccessible>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

#include "app/accessibility/accessible_events.h"
#include "app/desktop.h"
#include "app/widgets/list_box.h"
#include "app/widgets/readable_text.h"
#include "file_dialog/dropped_folders.h"
#include "file_dialog/kept_places.h"
#include "platform/file_name_kinds.h"
#include "platform/message_service.h"

namespace FileDialog {

namespace {

// The colour of a gone place's name: the palette's greyed text, brought
// toward its own text only as far as it needs to read at 4.5:1 on the list
// (a greyed place tells something, unlike a control that cannot be used;
// the standard and the darker desktops' greys read at 2 or 3:1 there).
QColor goneText(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    constexpr int kSteps = 32;
    for (int step = 0; step < kSteps; ++step) {
        const double t = double(step) / kSteps;
        const auto mix = [t](double from, double to) { return from + (to - from) * t; };
        const QColor shown = QColor::fromRgbF(float(mix(grey.redF(), text.redF())), float(mix(grey.greenF(), text.greenF())),
                                              float(mix(grey.blueF(), text.blueF())));
        if (ReadableText::contrast(shown, base) >= 4.5) return shown;
    }
    return text;
}

// The role of a row's folder ("" for Computer), as the toolkit's side bar had it.
constexpr int kFolderRole = Qt::UserRole + 1;
// The share of its screen the dialog may grow to for its places.
constexpr double kScreenShare = 0.9;
// The side bar takes at most a third of its splitter: the files keep the rest.
constexpr int kMostShare = 3;

QString cleanFolder(const QString& folder) { return folder.isEmpty() ? QString() : QDir::cleanPath(folder); }

QString nameOf(const QString& place) {
    if (place.isEmpty()) return QStringLiteral("Computer");
    const QString name = QFileInfo(place).fileName();
    return name.isEmpty() ? place : name;  // "/" is its own name
}

// A place's icon by what it is, never asked of its folder (which may be on
// a share that no longer answers): Computer, the root's drive, a folder.
QIcon iconOf(const QString& place) {
    Messages::FileNameKinds& kinds = Messages::FileNameKinds::shared();
    if (place.isEmpty()) return kinds.icon(QAbstractFileIconProvider::Computer);
    if (place == QLatin1String("/")) return kinds.icon(QAbstractFileIconProvider::Drive);
    return kinds.icon(QAbstractFileIconProvider::Folder);
}

// How long a drag's folders are waited for before it goes on as they answer.
constexpr int kDropLookMs = 500;

// A place dragged within the side bar to another row: its folder, in a kind
// of data no other program reads (a folder's URL would have a file
// manager it was let go over copy or move the folder itself).
constexpr const char* kPlaceKind = "application/x-velquor-file-dialog-place";

QString draggedPlace(const QMimeData* data) {
    return data && data->hasFormat(QLatin1String(kPlaceKind)) ? QString::fromUtf8(data->data(QLatin1String(kPlaceKind)))
                                                                : QString();
}

// What the drop tells the dragging program it did: a copy, else a link,
// never a move (which would have the program that dragged remove the folder).
std::optional<Qt::DropAction> foreignTakenAs(Qt::DropActions offered) {
    if (offered & Qt::CopyAction) return Qt::CopyAction;
    if (offered & Qt::LinkAction) return Qt::LinkAction;
    return std::nullopt;
}

// The width the person last dragged the side bar to in this run, and the
// font it showed then: a later dialog at that font opens at that width, one
// at another font fits its places anew (a width dragged at 9 pt would cut
// every place at 20 pt).
struct DraggedWidth {
    int width = -1;
    QFont font;
};
DraggedWidth& dragged() {
    static DraggedWidth kept;
    return kept;
}

}  // namespace

// The bar's list: the kit's list with the keys and the drops of a side bar.
class PlacesList : public ListBox {
public:
    explicit PlacesList(PlacesBar& bar) : ListBox(1, &bar), bar_(bar) {
        setObjectName(QStringLiteral("placesList"));
        setAccessibleName(QStringLiteral("Sidebar"));
        // What a screen reader says of it after its name, as of the toolkit dialog's.
        setAccessibleDescription(QStringLiteral("List of places and bookmarks"));
        setHasHeading(false);
        setShowGrid(false);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTextElideMode(Qt::ElideRight);
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragEnabled(true);
        setDropIndicatorShown(true);
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
            // The arrows, Home, End and the page keys onto a place.
            if (marking_ || pressing_ || !now.isValid()) return;
            bar_.choose(now.row());
        });
    }

    // The cells' own measures (the delegate's: icon, text and margins).
    int rowHint(int row) const { return sizeHintForRow(row); }
    int columnHint() const { return sizeHintForColumn(0); }

    // Changes of the current place that choose nothing (the dialog's own
    // marking, the keys coming to the bar).
    struct Marking {
        explicit Marking(PlacesList& list) : list(list), was(list.marking_) { list.marking_ = true; }
        ~Marking() { list.marking_ = was; }
        PlacesList& list;
        bool was;
    };

protected:
    void focusInEvent(QFocusEvent* event) override {
        // The list's focus told first, its current place's after: the
        // framework tells the list's own after the focus-in, where a screen
        // reader would keep the list and say no place (a place the folder
        // shown is not is current but not selected, and a reader goes from
        // a list to its selected row alone), though the screen frames it
        // and its menu acts on it.
        AccessibleEvents::tellFocus(*this);
        // With no place current (the folder shown is none) the keys come to
        // the first place with a folder, whose menu has a row to choose, as
        // the toolkit's list would to its first row: nothing is chosen.
        if (!currentIndex().isValid() && rowCount() > 0 && event->reason() != Qt::MouseFocusReason) {
            const Marking quiet(*this);
            selectionModel()->setCurrentIndex(model()->index(bar_.keysRow(), 0), QItemSelectionModel::NoUpdate);
        } else if (currentIndex().isValid()) {
            tellCurrent();
        }
        ListBox::focusInEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = viewport()->mapTo(this, event->position().toPoint());
        const int row = RowFromXY(at.x(), at.y());
        pressing_ = true;
        ListBox::mousePressEvent(event);
        pressing_ = false;
        // A click on a place goes there, the place already marked too.
        if (event->button() == Qt::LeftButton && !contextualPress() && row >= 0) bar_.choose(row);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !(event->modifiers() & ~Qt::KeypadModifier) && currentIndex().isValid()) {
            bar_.choose(currentIndex().row());
            return;
        }
        // Home and End go to the first and the last place, as in any list
        // (in a table they go along the row, which here is one cell).
        if ((event->key() == Qt::Key_Home || event->key() == Qt::Key_End) && !(event->modifiers() & ~Qt::KeypadModifier)) {
            QKeyEvent rows(event->type(), event->key(), event->modifiers() | Qt::ControlModifier, event->text(),
                           event->isAutoRepeat(), ushort(event->count()));
            ListBox::keyPressEvent(&rows);
            event->setAccepted(rows.isAccepted());
            return;
        }
        ListBox::keyPressEvent(event);
    }

    void changeEvent(QEvent* event) override {
        ListBox::changeEvent(event);
        if (event->type() == QEvent::FontChange) bar_.fontChanged();
        if (event->type() == QEvent::PaletteChange) bar_.markGone(true);
    }

    // A place pressed and dragged: to another row of the bar only.
    void startDrag(Qt::DropActions) override {
        const QModelIndex at = currentIndex();
        std::unique_ptr<QMimeData> data(at.isValid() ? bar_.dragOf(at.row()) : nullptr);
        if (!data) return;
        auto* drag = new QDrag(this);
        drag->setMimeData(data.release());
        drag->exec(Qt::MoveAction);
    }

    void dragEnterEvent(QDragEnterEvent* event) override { answer(*event, true); }
    void dragMoveEvent(QDragMoveEvent* event) override { answer(*event, false); }
    void dragLeaveEvent(QDragLeaveEvent* event) override { event->accept(); }

    void dropEvent(QDropEvent* event) override {
        const QString place = draggedPlace(event->mimeData());
        const QStringList paths = place.isEmpty() ? localPathsOf(event->mimeData()) : QStringList{place};
        const std::optional<Qt::DropAction> as = takenAs(*event);
        if (paths.isEmpty() || !as) {
            event->ignore();
            return;
        }
        // Before the row let go on, or after it where it was let go on its
        // lower half; after the last below the rows.
        const QPoint at = event->position().toPoint();
        const int row = rowAt(at.y());
        int before = -1;
        if (row >= 0) before = at.y() > visualRect(model()->index(row, 0)).center().y() ? row + 1 : row;
        if (before >= rowCount()) before = -1;
        // Its folders put in as their look answers: at once on a local disk.
        const QPointer<PlacesBar> bar(&bar_);
        if (!dropped_.drop(paths, kDropLookMs, [bar, before](const QStringList& folders) {
                if (bar) bar->place(folders, before);
            })) {
            event->ignore();
            return;
        }
        event->setDropAction(*as);
        event->accept();
    }

private:
    // The current place told as the focus (a row made current tells itself).
    void tellCurrent() {
        QAccessibleInterface* list = QAccessible::isActive() ? QAccessible::queryAccessibleInterface(this) : nullptr;
        QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
        QAccessibleInterface* cell = table ? table->cellAt(currentIndex().row(), 0) : nullptr;
        if (!cell) return;
        QAccessibleEvent told(this, QAccessible::Focus);
        told.setChild(list->indexOfChild(cell));
        QAccessible::updateAccessibility(&told);
    }

    // A place of this bar moves; folders from elsewhere are copied in.
    std::optional<Qt::DropAction> takenAs(const QDropEvent& event) const {
        if (!draggedPlace(event.mimeData()).isEmpty())
            return event.possibleActions() & Qt::MoveAction ? std::optional(Qt::MoveAction) : std::nullopt;
        return foreignTakenAs(event.possibleActions());
    }

    void answer(QDragMoveEvent& event, bool entering) {
        const std::optional<Qt::DropAction> as = takenAs(event);
        const QString place = draggedPlace(event.mimeData());
        if (!as || (place.isEmpty() && !dropped_.mayTake(localPathsOf(event.mimeData()), entering, kDropLookMs))) {
            event.ignore();
            return;
        }
        event.setDropAction(*as);
        event.accept();
    }

    PlacesBar& bar_;
    DroppedFolders dropped_{this};
    bool marking_ = false;
    bool pressing_ = false;
};

PlacesBar::PlacesBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sidebar"));
    list_ = new PlacesList(*this);
    looks_ = new PlaceLooks(this);
    connect(looks_, &PlaceLooks::answered, this, &PlacesBar::answered);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    setFocusProxy(list_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    list_->menu.ConstructContextualMenu = [this](QMenu& menu, int x, int y) {
        const int row = list_->RowFromXY(x, y);
        if (row < 0) return false;
        const bool removable = !places_.value(row).isEmpty();
        // Opened by the keys, a menu of no row to choose is a refusal the bell says.
        if (!removable && list_->contextualBy() == ContextualMenu::OpenedBy::Keys) {
            Desktop::beep();
            return false;
        }
        QAction* remove = menu.addAction(QStringLiteral("Remove"));
        remove->setEnabled(removable);
        remove->setData(row);
        return true;
    };
    list_->menu.ContextualMenuAction = [this](QAction* chosen) {
        if (chosen->text() != QLatin1String("Remove")) return false;
        remove(chosen->data().toInt());
        return true;
    };

    places_ = KeptPlaces::places();
    showPlaces();
}

ListBox& PlacesBar::list() const { return *list_; }

QMimeData* PlacesBar::dragOf(int row) const {
    const QString place = placeAt(row);
    if (place.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    data->setData(QLatin1String(kPlaceKind), place.toUtf8());
    return data;
}

void PlacesBar::forgetDraggedWidth() { dragged() = {}; }

void PlacesBar::showPlaces() {
    const PlacesList::Marking quiet(*list_);
    list_->DeleteAllRows();
    for (int row = 0; row < places_.size(); ++row) {
        list_->AddRow({nameOf(places_[row])});
        QTableWidgetItem* item = list_->item(row, 0);
        item->setData(kFolderRole, places_[row]);
        // Every place but Computer may be dragged to another row.
        if (!places_[row].isEmpty()) item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
    }
    gone_.assign(std::size_t(places_.size()), -1);
    markGone();
    fitRows();
    mark(rowOfFolder());
    updateGeometry();
}

void PlacesBar::markGone(bool repaint) {
    if (!repaint)
        for (const QString& place : places_)
            if (!place.isEmpty()) looks_->look(place);
    showGone(repaint);
}

void PlacesBar::showGone(bool repaint) {
    for (int row = 0; row < places_.size(); ++row) {
        const QString& place = places_[row];
        // Until its look answers, a place shows as it was last known (there
        // where it never was looked at).
        const int gone = place.isEmpty() ? 0 : looks_->goneOf(place) == 1;
        QTableWidgetItem* item = list_->item(row, 0);
        if (!item || (gone == gone_[std::size_t(row)] && !repaint)) continue;
        // A place gone shows its name and icon greyed, in the palette shown,
        // its name still readable.
        const QIcon icon = iconOf(place);
        const QSize size = list_->iconSize().isValid() ? list_->iconSize() : QSize(16, 16);
        item->setIcon(gone ? QIcon(icon.pixmap(size, list_->devicePixelRatioF(), QIcon::Disabled)) : icon);
        item->setForeground(gone ? QBrush(goneText(list_->palette())) : QBrush());
        // The folder's whole path, which tells two places of one name apart.
        item->setToolTip(gone || place.isEmpty() ? QString() : QDir::toNativeSeparators(place));
        gone_[std::size_t(row)] = gone;
    }
}

void PlacesBar::choose(int row) {
    const QString place = placeAt(row);
    // A gone folder is no folder to show (the toolkit's side bar let no such
    // place be chosen): the place stays current, so that the arrows go on
    // from it and its menu can remove it, and greyed, marked anew.
    // Its folder is looked at on the look's thread: the choice is made as
    // the answer comes (a later choice replaces it), the dialog answering
    // meanwhile.
    if (place.isEmpty()) {
        choosing_.reset();
        placeChosen(place);
        return;
    }
    choosing_ = place;
    looks_->look(place);
}

void PlacesBar::answered(const QString& folder) {
    showGone();
    // A choice goes by a look that started after it: one already out as the
    // place was chosen is looked at again.
    if (!choosing_ || *choosing_ != folder || looks_->looking(folder)) return;
    choosing_.reset();
    if (looks_->goneOf(folder) == 1) {
        Desktop::beep();
        return;
    }
    placeChosen(folder);
}

bool PlacesBar::goneAt(int row) const { return row >= 0 && std::size_t(row) < gone_.size() && gone_[std::size_t(row)] == 1; }

void PlacesBar::mark(int row) {
    const PlacesList::Marking quiet(*list_);
    QItemSelectionModel* selection = list_->selectionModel();
    if (row >= 0 && row < list_->rowCount()) {
        selection->setCurrentIndex(list_->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(list_->model()->index(row, 0));
    } else {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

int PlacesBar::rowOfFolder() const {
    const int row = int(places_.indexOf(folder_));
    // Computer lists the file system's roots: here the one root.
    if (row < 0 && folder_ == QDir::rootPath()) return int(places_.indexOf(QString()));
    return row;
}

void PlacesBar::setFolder(const QString& folder) {
    folder_ = cleanFolder(folder);
    markGone();
    mark(rowOfFolder());
}

int PlacesBar::keysRow() const {
    for (int row = 0; row < places_.size(); ++row)
        if (!places_[row].isEmpty()) return row;
    return 0;
}

bool PlacesBar::putIn(const QStringList& folders, int before) {
    const QStringList clean = foldersAmong(folders);
    if (clean.isEmpty()) return false;
    place(clean, before);
    return true;
}

void PlacesBar::place(const QStringList& clean, int before) {
    if (before < 0 || before > places_.size()) before = int(places_.size());
    // A place already there moves: the rows above the drop close up.
    for (const QString& path : clean) {
        const int at = int(places_.indexOf(path));
        if (at < 0) continue;
        places_.removeAt(at);
        if (at < before) --before;
    }
    for (int i = 0; i < clean.size(); ++i) places_.insert(before + i, clean[i]);
    keep();
    showPlaces();
    widen();
}

void PlacesBar::remove(int row) {
    if (row < 0 || row >= places_.size() || places_[row].isEmpty()) return;
    places_.removeAt(row);
    keep();
    showPlaces();
}

void PlacesBar::keep() {
    const QString reason = KeptPlaces::keep(places_);
    if (reason.isEmpty()) return;
    std::string where;
    try {
        where = " in \"" + KeptPlaces::file().string() + "\"";
    } catch (const std::exception&) {
    }
    Messages::show(Messages::Icon::Caution,
                   "The side bar's places could not be kept for later runs" + where + ".",
                   reason.toStdString() + ". They are kept until Velquor quits.");
}

void PlacesBar::fitRows() {
    const QFontMetrics metrics(list_->font());
    const int icon = list_->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list_);
    list_->setIconSize(QSize(icon, icon));
    // Every row shows one icon and one line in the list's font: the first
    // row's measure is every row's.
    int tall = std::max(metrics.height(), icon) + 6;
    if (list_->rowCount() > 0) tall = std::max(tall, list_->rowHint(0));
    list_->setDefaultRowHeight(tall);
}

int PlacesBar::neededWidth() const {
    const int widest = list_->rowCount() > 0 ? list_->columnHint() : 0;
    int tall = 0;
    for (int row = 0; row < list_->rowCount(); ++row) tall += list_->rowHeight(row);
    const int bar = tall > list_->viewport()->height() ? list_->verticalScrollBar()->sizeHint().width() : 0;
    return widest + 2 * list_->frameWidth() + bar;
}

QSize PlacesBar::sizeHint() const {
    const int width = dragged_ && dragged().width > 0 ? dragged().width : neededWidth();
    return {width, QWidget::sizeHint().height()};
}

void PlacesBar::fontChanged() {
    fitRows();
    updateGeometry();
    widen();
}

void PlacesBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // The person's width of an earlier dialog at this font holds.
        if (dragged().width > 0 && dragged().font == list_->font()) {
            dragged_ = true;
            takeWidth(dragged().width);
        }
        updateGeometry();
    }
    markGone();
    widen();
}

bool PlacesBar::eventFilter(QObject* watched, QEvent* event) {
    // The splitter resized (the dialog grown for the places, or by the
    // person) gives the bar its room anew; the bar's own resize does not:
    // the splitter lays the bar out as the person drags its handle, before
    // it tells of the move, and a widening there would put the drag back.
    // Queued: the filter hears the resize before the splitter lays its sides
    // out for it, which would undo a widening made here.
    if (event->type() == QEvent::Resize && watched == parentWidget())
        QMetaObject::invokeMethod(this, [this] { widen(false); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void PlacesBar::widen(bool grow) {
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (!splitter || !isVisible()) return;
    if (!watchingSplitter_) {
        watchingSplitter_ = true;
        splitter->installEventFilter(this);
        // Only the person's drag of the handle moves it: setSizes does not.
        connect(splitter, &QSplitter::splitterMoved, this, [this] {
            dragged_ = true;
            dragged() = {width(), list_->font()};
        });
    }
    const int at = splitter->indexOf(this);
    if (dragged_ || at < 0 || splitter->count() < 2) return;
    QList<int> sizes = splitter->sizes();
    const int need = neededWidth();
    const int extra = need - sizes.value(at);
    if (extra <= 0) return;
    QWidget* dialog = window();
    if (grow && dialog->isWindow() && !(dialog->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        if (const QScreen* screen = dialog->screen()) {
            const int most = int(screen->availableGeometry().width() * kScreenShare);
            if (dialog->width() < most) {
                // The files keep the width they had: what the dialog grows by is the bar's.
                filesWidth_ = std::accumulate(sizes.begin(), sizes.end(), 0) - sizes.value(at);
                dialog->resize(std::min(dialog->width() + extra, most), dialog->height());
            }
        }
    sizes = splitter->sizes();
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    const int was = sizes[at];
    const int room = std::max(total / kMostShare, filesWidth_ >= 0 ? total - filesWidth_ : 0);
    const int side = std::min(need, std::max(was, room));
    if (side <= was) return;
    takeWidth(side);
}

void PlacesBar::takeWidth(int width) {
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    const int at = splitter ? splitter->indexOf(this) : -1;
    if (at < 0 || splitter->count() < 2) return;
    QList<int> sizes = splitter->sizes();
    // The widest other side (the files) gives the room, or takes it back.
    int other = at == 0 ? 1 : 0;
    for (int i = 0; i < sizes.size(); ++i)
        if (i != at && sizes[i] > sizes[other]) other = i;
    sizes[other] = std::max(1, sizes[other] - (width - sizes[at]));
    sizes[at] = width;
    splitter->setSizes(sizes);
}

}  // namespace FileDialog
