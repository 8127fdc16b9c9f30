#include "file_dialog/name_completions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>

#include "app/widgets/text_field.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/open_target.h"

namespace FileDialog {
namespace {

// The rows the list shows at once before it scrolls.
constexpr int kRowsShown = 7;

}  // namespace

NameCompletions::NameCompletions(TextField& box, FolderModel& shown) : QObject(&box), box_(box), shown_(shown) {
    // A window of its own that the window system never gives the keys:
    // they stay with the box and its input method.
    list_ = new QListView(nullptr);
    list_->setObjectName(QStringLiteral("nameCompletions"));
    list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->viewport()->setFocusPolicy(Qt::NoFocus);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setAccessibleName(QStringLiteral("Completions"));
    // The box stands in for the list as the toolkit's completer has it: the
    // row stepped onto is told to a screen reader as the focus, while the
    // keys stay with the box.
    list_->setFocusProxy(&box);
    rows_ = new QStringListModel(list_);
    list_->setModel(rows_);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { take(index.row()); });
    connect(&box, &QLineEdit::textEdited, this, &NameCompletions::update);
    connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) hide();
    });
    connect(&box, &TextField::LostFocus, this, &NameCompletions::hide);
    connect(&shown, &FolderModel::listed, this, [this] {
        if (wanted_) fill();
    });
    box.installEventFilter(this);
    if (QWidget* window = box.window()) window->installEventFilter(this);
}

NameCompletions::~NameCompletions() { delete list_; }

bool NameCompletions::isShown() const { return list_->isVisible(); }

void NameCompletions::hide() {
    wanted_ = false;
    list_->hide();
    other_.reset();  // the typed path's folder is no longer read or watched
}

NameCompletions::Typed NameCompletions::typed() const {
    const QString text = box_.text();
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 && !text.startsWith(QLatin1Char('~'))) return {shown_.folder(), text, {}};
    if (slash < 0) return {};  // "~user": no folder to complete in
    const QString lead = text.left(slash + 1);
    return {typedPath(lead, shown_.folder()), text.mid(slash + 1), lead};
}

FolderModel& NameCompletions::modelFor(const QString& folder) {
    if (folder == shown_.folder()) {
        other_.reset();
        return shown_;
    }
    if (!other_ || other_->folder() != folder) {
        other_ = std::make_unique<FolderModel>();
        other_->setFilter(shown_.filter());
        connect(other_.get(), &FolderModel::listed, this, &NameCompletions::fill);
        other_->setFolder(folder);
    }
    return *other_;
}

void NameCompletions::update() {
    wanted_ = true;
    if (box_.text().isEmpty()) {
        hide();
        return;
    }
    fill();
}

void NameCompletions::fill() {
    const Typed t = typed();
    if (box_.text().isEmpty() || t.folder.isEmpty() || !box_.hasFocus()) {
        hide();
        return;
    }
    const QStringList names = modelFor(t.folder).completions(t.start, kMost);
    lead_ = t.lead;
    // Nothing to complete. (A name typed whole still shows, as the
    // toolkit's completer shows it: the folder holds it.)
    if (names.isEmpty()) {
        list_->hide();
        return;
    }
    const QString current = list_->currentIndex().data().toString();
    if (names != rows_->stringList()) rows_->setStringList(names);
    if (const qsizetype at = names.indexOf(current); at >= 0 && isShown())
        list_->setCurrentIndex(rows_->index(int(at), 0));
    else
        list_->setCurrentIndex({});
    place();
}

void NameCompletions::place() {
    const int row = std::max(1, list_->sizeHintForRow(0));
    const int shown = std::min(kRowsShown, rows_->rowCount());
    const int frame = 2 * list_->frameWidth();
    QSize size(box_.width(), row * shown + frame);
    QPoint at = box_.mapToGlobal(QPoint(0, box_.height()));
    // Above the box where the screen has no room below it.
    if (const QScreen* screen = box_.screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + size.height() > area.bottom() && box_.mapToGlobal(QPoint(0, 0)).y() - size.height() >= area.top())
            at.setY(box_.mapToGlobal(QPoint(0, 0)).y() - size.height());
        size.setWidth(std::min(size.width(), area.width()));
    }
    list_->setGeometry(QRect(at, size));
    if (!list_->isVisible()) list_->show();
}

void NameCompletions::step(int by) {
    const int count = rows_->rowCount();
    if (count == 0) return;
    const int now = list_->currentIndex().isValid() ? list_->currentIndex().row() : (by > 0 ? -1 : count);
    const int next = std::clamp(now + by, 0, count - 1);
    const QModelIndex index = rows_->index(next, 0);
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
    // The current row written into the box, as the toolkit's completer
    // writes it; the list stays for the next step.
    box_.setText(lead_ + index.data().toString());
}

void NameCompletions::take(int row) {
    if (row < 0 || row >= rows_->rowCount()) return;
    box_.setText(lead_ + rows_->index(row, 0).data().toString());
    hide();
    box_.setFocus(Qt::OtherFocusReason);
}

bool NameCompletions::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &box_) {
        // The dialog moved, hid or lost the keys: the list does not stay behind.
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Hide || type == QEvent::WindowDeactivate || type == QEvent::Resize)
            list_->hide();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !isShown()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    switch (key->key()) {
    case Qt::Key_Down: step(1); return true;
    case Qt::Key_Up: step(-1); return true;
    case Qt::Key_PageDown: step(kRowsShown); return true;
    case Qt::Key_PageUp: step(-kRowsShown); return true;
    case Qt::Key_Escape: hide(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A row stepped onto is taken, and the key goes on to open it (or
        // go into its folder), as the toolkit's completer hands it on; with
        // none the key goes on alike.
        if (list_->currentIndex().isValid()) take(list_->currentIndex().row());
        else hide();
        return false;
    default: return false;
    }
}

}  // namespace FileDialog
