#include "platform/message_dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "platform/dialog_room.h"
#include "platform/dialog_start_folder.h"
#include "platform/file_name_kinds.h"
#include "platform/kept_row_sizes.h"
#include "platform/listing_batches.h"
#include "platform/listing_sort.h"
#include "platform/one_line_names.h"
#include "platform/shown_folder_rows.h"
#include "platform/column_room.h"
#include "platform/typed_save_name.h"
#include "platform/view_switch.h"

namespace Messages {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Every file dialog of the program is Qt's own, judging the kinds of the
// files it lists by their names (FileNameKinds): set before the dialog's
// event loop runs, before the listing that its folder was asked for comes in.
// So are the pace at which a listing's rows reach its views, their sort and
// the List View's measure of its rows, what the views hear of the folders
// they do not show, the switch between the views, and the room it opens
// with for its columns (platform/listing_batches.h, listing_sort.h,
// kept_row_sizes.h, shown_folder_rows.h, view_switch.h, dialog_room.h).
// The Detail View's rows are of one height, each a line of
// a name beside an icon of the view's one size: its End, Home and a
// selection's repaint measured every row from the top one to the row they
// went to, the first End with 300,000 files shown standing the dialog
// still 5 s. So each name shows on one line whatever it holds, and the
// Size, Type and Date Modified columns grow to the texts drawn
// (one_line_names.h, column_room.h).
void judgeKindsByName(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&FileNameKinds::shared());
    if (auto* files = dialog.findChild<QFileSystemModel*>()) {
        putListingsInByDoubling(*files);
        sortByKeptKeys(*files);
    }
    KeptRowSizes::keepFor(dialog.findChild<QListView*>(QStringLiteral("listView")));
    if (auto* detail = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        detail->setUniformRowHeights(true);
        OneLineNames::keepFor(detail);
        ColumnRoom::keepFor(detail);
    }
    switchViewsAsMeasured(dialog);
    for (const char* view : {"listView", "treeView"})
        hearOnlyTheFolderShown(dialog.findChild<QAbstractItemView*>(QLatin1String(view)));
    listCompletionsAsRows(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")));
    DialogRoom::giveColumnsRoom(dialog);
}

std::function<void(QDialog&)>& fileDialogFinish() {
    static std::function<void(QDialog&)> finish;
    return finish;
}

void finish(QFileDialog& dialog) {
    if (fileDialogFinish()) fileDialogFinish()(dialog);
}

// The side bar's role of a place's folder (the framework's QSidebar).
constexpr int kPlaceUrlRole = Qt::UserRole + 1;

// The side bar of places selects the place the dialog goes to with no
// current item (it clears its selection, current item too, and selects the
// place anew), and its arrow keys move from the current item, or where
// there is none to the first place: Down from "Computer" went nowhere and
// no other place could be reached by the keys. The selected place is made
// the current one as well, silently (the side bar goes to the place that
// becomes current: this one is where the dialog already is), once the
// selecting is done; the keys then step from it, its menu opens there. The
// place the dialog is made in is selected and current as it is made.
void keepPlaceCurrent(QFileDialog& dialog) {
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    QItemSelectionModel* selection = places ? places->selectionModel() : nullptr;
    if (!selection) return;
    const QPointer<QListView> view(places);
    const auto adopt = [view] {
        QItemSelectionModel* s = view ? view->selectionModel() : nullptr;
        if (!s || s->currentIndex().isValid()) return;
        const QModelIndexList selected = s->selectedIndexes();
        if (selected.size() != 1) return;
        const QSignalBlocker quiet(s);
        s->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
        view->viewport()->update();
    };
    // Each place the dialog goes to (as it is made it selects none).
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, places,
                     [places, adopt] { QMetaObject::invokeMethod(places, adopt, Qt::QueuedConnection); });
    // The place the dialog is made in: the framework selects a place as the
    // dialog goes to a folder, which it did before the side bar held its
    // places, so that none showed selected and Down went to the first
    // (Computer), leaving the folder. Selected silently, as the dialog is
    // already there.
    const QString here = QDir::cleanPath(dialog.directory().absolutePath());
    for (int row = 0; row < places->model()->rowCount(); ++row) {
        const QModelIndex place = places->model()->index(row, 0);
        const QUrl url = place.data(kPlaceUrlRole).toUrl();
        if (!url.isLocalFile() || QDir::cleanPath(url.toLocalFile()) != here) continue;
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(place, QItemSelectionModel::ClearAndSelect);
        break;
    }
}

// Qt's dialog selects in its list the files that the box's text names, and
// where its box has not the keys it writes the names of the files selected
// over the box; only where the box has the keys does it unselect what the
// box named before. Keys that come together as the box's list of
// completions closes are taken before the dialog is active again, so a path
// typed quickly ("/proc/kmsg") became the bare name of the file ("kmsg"),
// looked for in the dialog's own folder, and a name typed after another
// left both selected, Open taking the first. Here the list selects just
// what the box holds, read from the box itself after each change of it
// (keys an input method commits may come while the dialog still selects
// for an earlier change: each is the box's, and the selection follows),
// and that selection never writes over the box. A selection the person
// makes in the list names its files in the box, as in Qt's dialog.
void keepTypedText(QFileDialog& dialog) {
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QItemSelectionModel* selection = list ? list->selectionModel() : nullptr;
    if (!box || !selection ||
        !QObject::disconnect(box, SIGNAL(textChanged(QString)), &dialog, SLOT(_q_autoCompleteFileName(QString))))
        return;  // a toolkit whose dialog has no such step
    if (!QObject::disconnect(selection, SIGNAL(selectionChanged(QItemSelection,QItemSelection)), &dialog,
                             SLOT(_q_selectionChanged()))) {
        QObject::connect(box, SIGNAL(textChanged(QString)), &dialog, SLOT(_q_autoCompleteFileName(QString)));
        return;
    }
    auto selecting = std::make_shared<int>(0);  // the list is being given what the box holds
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, &dialog, [&dialog, selecting] {
        QMetaObject::invokeMethod(&dialog, *selecting > 0 ? "_q_updateOkButton" : "_q_selectionChanged",
                                  Qt::DirectConnection);
    });
    QObject::connect(box, &QLineEdit::textChanged, &dialog, [&dialog, box, selection, selecting] {
        ++*selecting;
        QString held;
        do {
            held = box->text();
            selection->clearSelection();
            QMetaObject::invokeMethod(&dialog, "_q_autoCompleteFileName", Qt::DirectConnection, Q_ARG(QString, held));
        } while (held != box->text());
        --*selecting;
    });
}

QString titleOf(const Request& r) {
    if (!r.title.empty()) return q(r.title);
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? QStringLiteral("Velquor") : app;
}

// The prompt above the file dialog's folder view, when there is one: every
// item of the grid moves one row down and the prompt takes the top row.
void addPrompt(QFileDialog& dialog, const std::string& prompt) {
    if (prompt.empty()) return;
    // Only Qt's own dialog can carry a prompt.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    auto* label = new QLabel(q(prompt), &dialog);
    label->setObjectName(QStringLiteral("prompt"));
    label->setWordWrap(true);
    if (!grid) {
        if (dialog.layout()) dialog.layout()->addWidget(label);
        return;
    }
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> placed;
    const int columns = grid->columnCount();
    while (grid->count() > 0) {
        Placed p{};
        grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(0);
        placed.push_back(p);
    }
    grid->addWidget(label, 0, 0, 1, columns);
    for (const Placed& p : placed) grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
}

// Qt's file dialog that, on Save or Return, computes once the path the save
// writes: the typed name read in the folder shown (typedTarget), given the
// one the save writes (the chosen type's extension, the save's own naming);
// then it asks about replacing each file the save writes from it that
// exists, and hands that path on. No keeps the dialog open, as does a name
// that gives no file, with a message saying why. Qt's own reading of the
// name and its question, about the typed name alone, are never used: Qt
// would take quoted names as a list, "*" as a filter, ":" as a resource and
// an entry of the folder listing that a typed path selected on its way.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(const QString& title, const QString& start, const QString& filter, SaveNaming naming)
        : QFileDialog(nullptr, title, start, filter), naming_(std::move(naming)) {
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override {
        QLineEdit* name = nameBox();
        if (!name) return;
        const QString folder = directory().absolutePath();
        const TypedTarget target = typedTarget(name->text(), folder);
        switch (target.kind) {
            case TypedTarget::Kind::Nothing: return;
            case TypedTarget::Kind::Refused: refuse(target.reason); return;
            case TypedTarget::Kind::Folder:
                setDirectory(target.path);
                name->clear();
                return;
            case TypedTarget::Kind::File: break;
        }
        const std::string saved = savedName(naming_, target.path.toStdString(), selectedNameFilter().toStdString());
        const std::vector<std::string> files = savedFiles(naming_, saved);
        if (const QString why = unwritableReason(files); !why.isEmpty()) {
            refuse(why);
            return;
        }
        const QString path = QString::fromStdString(saved);
        const QFileInfo info(path);
        name->setText(info.absolutePath() == folder ? info.fileName() : path);
        if (naming_.asksReplace && !mayReplace(existingFiles(files))) return;
        emit fileSelected(path);
        QDialog::accept();
    }

private:
    QLineEdit* nameBox() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // A message over the dialog, which stays open with the name as typed.
    void refuse(const QString& reason) { refuseOver(*this, nameBox(), reason); }

    bool mayReplace(const std::vector<std::string>& existing) {
        if (existing.empty()) return true;
        bool yes = false;
        withoutCompleter(nameBox(), [&] {
            yes = QMessageBox::warning(this, windowTitle(), QString::fromStdString(replaceQuestion(existing)),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
        });
        return yes;
    }

    SaveNaming naming_;
};

// The screen a box without a parent shows on: the one under the pointer.
const QScreen* boxScreen() {
    if (const QScreen* s = QGuiApplication::screenAt(QCursor::pos())) return s;
    return QGuiApplication::primaryScreen();
}

// Room kept on the screen beside the box's own height: its title bar and
// frame, and its details area when the person opens it.
constexpr int kFrameRoom = 40;
constexpr int kDetailsRoom = 220;

// The largest n in [0, most] for which fits(n) holds, fits being true up to
// some n and false after it.
qsizetype largestFitting(qsizetype most, const std::function<bool(qsizetype)>& fits) {
    qsizetype low = 0, high = most;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid)) low = mid;
        else high = mid - 1;
    }
    return low;
}

// A text taller than the screen would push the box's buttons off it: the
// box shows as many of the text's first lines as fit (of one long line, as
// much of its start as fits), then "...", and holds the whole text in its
// details (a scrolling area behind "Show Details..."). The text's height is
// taken as the box lays it out: wrapped a little narrower than the box's
// widest text line on that screen, so that the estimate errs on the tall side.
void fitOnScreen(QMessageBox& box, const QString& text) {
    const QScreen* screen = boxScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const int room = area.height() - kFrameRoom;
    const QFontMetrics fm(box.font());
    const int wrapWidth = std::max(200, std::min(500, area.width() / 2) - 50);
    const auto textHeight = [&fm, wrapWidth](const QString& t) {
        return fm.boundingRect(QRect(0, 0, wrapWidth, 1 << 24), Qt::TextWordWrap, t).height();
    };
    // The box without its text: icon, margins, informative text, buttons.
    box.setText(QStringLiteral("X"));
    const int chrome = std::max(0, box.sizeHint().height() - fm.lineSpacing());
    box.setText(text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // More lines than the screen can hold never fit: no need to lay them out.
    const qsizetype most = room / std::max(1, fm.lineSpacing()) + 1;
    if (lines.size() <= most && chrome + textHeight(text) <= room) return;
    box.setDetailedText(text);
    const auto fits = [&](const QString& shown) { return chrome + textHeight(shown) + kDetailsRoom <= room; };
    const auto firstLines = [&lines](qsizetype n) {
        return QStringList(lines.mid(0, n)).join(QLatin1Char('\n')) + QStringLiteral("\n...");
    };
    const qsizetype n = largestFitting(std::min(lines.size(), most), [&](qsizetype k) { return fits(firstLines(k)); });
    if (n > 0) {
        box.setText(firstLines(n));
        return;
    }
    const QString& first = lines.constFirst();
    const auto start = [&first](qsizetype k) { return first.left(k) + QStringLiteral("..."); };
    const qsizetype perLine = wrapWidth / std::max(1, fm.horizontalAdvance(QLatin1Char('i')));
    const qsizetype chars =
        largestFitting(std::min(first.size(), most * perLine), [&](qsizetype k) { return fits(start(k)); });
    box.setText(start(chars));
}

}  // namespace

void listCompletionsAsRows(QLineEdit* box) {
    QCompleter* completer = box ? box->completer() : nullptr;
    if (!completer) return;
    if (auto* list = qobject_cast<QListView*>(completer->popup())) list->setUniformItemSizes(true);
    // An emptied box (the dialog gone into the folder typed, its name
    // cleared for a name there) completes nothing: the list closes, and
    // keeps no match of the folder being listed to redo as its rows come.
    QObject::connect(box, &QLineEdit::textChanged, completer, [completer](const QString& text) {
        if (!text.isEmpty()) return;
        completer->setCompletionPrefix(QString());
        completer->popup()->hide();
    });
}

void withoutCompleter(QLineEdit* box, const std::function<void()>& show) {
    QPointer<QCompleter> completer = box ? box->completer() : nullptr;
    if (completer) box->setCompleter(nullptr);
    show();
    if (completer && box) box->setCompleter(completer);
}

void refuseOver(QDialog& dialog, QLineEdit* box, const QString& reason) {
    withoutCompleter(box, [&] { QMessageBox::warning(&dialog, dialog.windowTitle(), reason); });
}

QString filterExtension(const QString& nameFilter) {
    const QString filter = nameFilter.section(QStringLiteral(";;"), 0, 0);
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const qsizetype close = filter.indexOf(QLatin1Char(')'), open + 1);
    const QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    const QString first = patterns.simplified().section(QLatin1Char(' '), 0, 0);
    return first.startsWith(QLatin1String("*.")) && first.size() >= 3 ? first.mid(1) : QString();
}

QString nameWithExtension(const QString& typed, const QString& nameFilter) {
    const QString extension = filterExtension(nameFilter);
    if (extension.isEmpty()) return typed;
    const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
    const QString base = typed.mid(slash + 1);
    if (base.isEmpty()) return typed;
    if (base.endsWith(QLatin1Char('.'))) return typed.left(typed.size() - 1) + extension;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString own = base.mid(dot + 1);
        bool letters = false, plain = own.size() <= 5;
        for (const QChar c : own) {
            plain = plain && c.isLetterOrNumber();
            letters = letters || c.isLetter();
        }
        if (plain && letters) return typed;
    }
    return typed + extension;
}

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
        case Icon::Note: return QMessageBox::Information;
        case Icon::Caution: return QMessageBox::Warning;
        case Icon::Stop: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

std::unique_ptr<QMessageBox> buildMessageBox(const Request& r, std::vector<QPushButton*>& buttons) {
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(titleOf(r));
    box->setIcon(qtIcon(r.icon));
    box->setText(q(r.text));
    if (!r.detail.empty()) box->setInformativeText(q(r.detail));
    buttons.clear();
    if (r.kind == Kind::Question) {
        for (const auto& caption : r.buttons) buttons.push_back(box->addButton(q(caption), QMessageBox::ActionRole));
        if (r.defaultButton >= 0 && r.defaultButton < int(buttons.size()))
            box->setDefaultButton(buttons[r.defaultButton]);
        if (r.cancelButton >= 0 && r.cancelButton < int(buttons.size()))
            box->setEscapeButton(buttons[r.cancelButton]);
    } else {
        buttons.push_back(box->addButton(QMessageBox::Ok));
    }
    fitOnScreen(*box, q(r.text));
    return box;
}

void setFileDialogFinish(std::function<void(QDialog&)> f) { fileDialogFinish() = std::move(f); }

std::unique_ptr<QFileDialog> buildOpenDialog(const Request& r) {
    startDialogsIn(q(r.directory));
    auto dialog = std::make_unique<QFileDialog>(nullptr, q(r.title), q(r.directory), q(r.filter));
    judgeKindsByName(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    keepTypedText(*dialog);
    keepPlaceCurrent(*dialog);
    finish(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> buildSaveDialog(const Request& r) {
    // The folder first and the proposed name after, so that the name's
    // entry is looked up with the kinds judged by name too.
    const bool named = !r.fileName.empty() && !r.directory.empty();
    const QString start = named || r.fileName.empty() ? q(r.directory) : q(r.fileName);
    startDialogsIn(start);
    auto dialog = std::make_unique<SaveDialog>(q(r.title), start, q(r.filter), r.naming);
    judgeKindsByName(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (named) dialog->selectFile(q(r.fileName));
    keepTypedText(*dialog);
    keepPlaceCurrent(*dialog);
    addPrompt(*dialog, r.detail);
    finish(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> buildFolderDialog(const Request& r) {
    startDialogsIn(q(r.directory));
    auto dialog = std::make_unique<QFileDialog>(nullptr, q(r.title), q(r.directory));
    judgeKindsByName(*dialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    keepTypedText(*dialog);
    keepPlaceCurrent(*dialog);
    addPrompt(*dialog, r.detail);
    finish(*dialog);
    return dialog;
}

}  // namespace Messages
