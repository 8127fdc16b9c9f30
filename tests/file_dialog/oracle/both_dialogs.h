// The program's file dialog beside the toolkit's own (QFileDialog on the
// toolkit's widgets), made for the same request on the same folder, so that
// a road a person takes through a file dialog is driven in each by the same
// keys, clicks and typed text, and what the person meets there compared:
// the toolkit's dialog is the oracle (docs/file_dialog_roads.md lists the
// roads). Both name their parts alike (support/file_dialog_parts.h): the
// name box, Look in, the two views, the side bar, the buttons. What a
// person meets is read from what each shows: the folder, the name box's
// text, the view shown and its rows in their order, the current and the
// selected rows, the names a view draws cut, a menu's rows, the answer of
// an accept, and where the dialog first shows. A road walks a Person's
// steps in a dialog shown with its rows (shownWithRows), or holds a dialog
// in a DrivenDialog: made for a request, shown in a view of its choice, its
// parts reached by name, keys sent as the window system delivers them, and
// the file it accepted kept.
#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "file_dialog/dialog_driving.h"
#include "file_dialog/drawn_names.h"
#include "file_dialog/file_dialog.h"
#include "support/file_dialog_parts.h"
#include "support/focus_keys.h"

namespace Oracle {

enum class Which { Ours, Toolkit };
inline const char* nameOf(Which w) { return w == Which::Ours ? "the program's dialog" : "the toolkit's dialog"; }

// The request both dialogs answer.
struct Request {
    FileDialog::Mode mode = FileDialog::Mode::Open;
    QString folder;
    QString fileName;  // Save: the name proposed
    QString filter;    // ";;" between the filters
};

// An Open of the folder; a Save As in it proposing that name.
inline Request openIn(const QString& folder) { return {FileDialog::Mode::Open, folder, {}, {}}; }
inline Request saveIn(const QString& folder, const QString& proposed = {}) {
    return {FileDialog::Mode::Save, folder, proposed, {}};
}

inline std::unique_ptr<QDialog> make(Which which, const Request& r, QWidget* parent = nullptr) {
    if (which == Which::Ours) {
        FileDialog::Setup s;
        s.mode = r.mode;
        s.title = QStringLiteral("Road");
        s.folder = r.folder;
        s.fileName = r.fileName;
        s.filter = r.filter;
        return std::make_unique<FileDialog::Dialog>(s, parent);
    }
    auto d = std::make_unique<QFileDialog>(parent, QStringLiteral("Road"), r.folder, r.filter);
    d->setOption(QFileDialog::DontUseNativeDialog);
    switch (r.mode) {
    case FileDialog::Mode::Open: d->setFileMode(QFileDialog::ExistingFile); break;
    case FileDialog::Mode::Save:
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        break;
    case FileDialog::Mode::Folder:
        d->setFileMode(QFileDialog::Directory);
        d->setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!r.fileName.isEmpty()) d->selectFile(r.fileName);
    return d;
}

inline bool isOurs(const QDialog& d) { return qobject_cast<const FileDialog::Dialog*>(&d) != nullptr; }

// The folder the dialog shows.
inline QString folderOf(const QDialog& d) {
    if (const auto* ours = qobject_cast<const FileDialog::Dialog*>(&d)) return ours->folder();
    return QDir::cleanPath(static_cast<const QFileDialog&>(d).directory().absolutePath());
}

// The view the dialog shows: its List View or its Detail View (the
// stack's page, or the view on the page the stack shows).
inline QAbstractItemView* shownView(const QDialog& d) {
    auto* stack = d.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QWidget* page = stack ? stack->currentWidget() : nullptr;
    if (!page) return nullptr;
    if (auto* view = qobject_cast<QAbstractItemView*>(page)) return view;
    for (const char* name : {"listView", "treeView"})
        if (auto* view = page->findChild<QAbstractItemView*>(QLatin1String(name))) return view;
    return nullptr;
}
inline bool detailShown(const QDialog& d) {
    const QAbstractItemView* v = shownView(d);
    return v && v->objectName() == QLatin1String("treeView");
}
inline QAbstractItemView* listOf(const QDialog& d) { return d.findChild<QAbstractItemView*>(QStringLiteral("listView")); }
inline QAbstractItemView* detailOf(const QDialog& d) { return d.findChild<QAbstractItemView*>(QStringLiteral("treeView")); }
inline QHeaderView* headingOf(const QDialog& d) {
    QAbstractItemView* v = detailOf(d);
    if (auto* tree = qobject_cast<QTreeView*>(v)) return tree->header();
    if (auto* table = qobject_cast<QTableView*>(v)) return table->horizontalHeader();
    return nullptr;
}

// The names of a view's rows, in its order (its model's rows under its root).
inline QStringList rowsOf(const QAbstractItemView& v) {
    QStringList names;
    const QAbstractItemModel* m = v.model();
    if (!m) return names;
    for (int row = 0; row < m->rowCount(v.rootIndex()); ++row) names << m->index(row, 0, v.rootIndex()).data().toString();
    return names;
}

// The names of the rows the shown view draws cut, among those in view.
inline QStringList cutIn(const QDialog& d) {
    QStringList cut;
    const QAbstractItemView* v = shownView(d);
    if (!v || !v->model()) return cut;
    const QRect room = v->viewport()->rect();
    for (int row = 0; row < v->model()->rowCount(v->rootIndex()); ++row) {
        const QModelIndex index = v->model()->index(row, 0, v->rootIndex());
        if (!room.intersects(v->visualRect(index))) continue;
        // What its delegate draws there, read alike in both (drawn_names.h).
        if (FolderTest::drawnName(*v, index) != index.data().toString()) cut << index.data().toString();
    }
    return cut;
}

// The row of that name in the view (under its root); invalid where none.
inline QModelIndex indexOf(const QAbstractItemView& v, const QString& name) {
    const int row = rowsOf(v).indexOf(name);
    return row < 0 ? QModelIndex() : v.model()->index(row, 0, v.rootIndex());
}

// The name of the row the view has current ("" for none).
inline QString currentName(const QAbstractItemView& v) { return v.currentIndex().siblingAtColumn(0).data().toString(); }

// A click on the row of that name in the view, as the mouse makes it,
// scrolled to first; false where the view has no such row.
inline bool clickRowOf(QAbstractItemView& v, const QString& name) {
    const QModelIndex index = indexOf(v, name);
    if (!index.isValid()) return false;
    v.scrollTo(index);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(index).center());
    return true;
}

// What a person meets in the dialog.
struct Met {
    QString folder;       // the folder shown
    QString name;         // the name box's text
    bool detail = false;  // the Detail View shown (else the List View)
    QStringList rows;     // the shown view's rows, in its order
    QString current;      // the shown view's current row
    QStringList selected; // its selected rows, in its order
    QStringList cut;      // the names it draws cut, of those in view
    bool operator==(const Met&) const = default;
};

inline Met metIn(const QDialog& d) {
    Met m;
    m.folder = folderOf(d);
    if (const QLineEdit* box = TestSupport::nameBox(d)) m.name = box->text();
    m.detail = detailShown(d);
    if (const QAbstractItemView* v = shownView(d)) {
        m.rows = rowsOf(*v);
        const QModelIndex current = v->currentIndex();
        if (current.isValid()) m.current = current.siblingAtColumn(0).data().toString();
        QModelIndexList chosen;
        for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
            if (i.column() == 0 || !v->selectionModel()->isSelected(i.siblingAtColumn(0))) chosen << i.siblingAtColumn(0);
        std::sort(chosen.begin(), chosen.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (const QModelIndex& i : chosen) m.selected << i.data().toString();
    }
    m.cut = cutIn(d);
    return m;
}

inline std::string text(const QString& s) { return s.toStdString(); }
inline std::string text(const QStringList& l) { return "[" + l.join(QStringLiteral(", ")).toStdString() + "]"; }

inline std::string said(const Met& m) {
    const auto list = [](const QStringList& l) { return "[" + l.join(QStringLiteral(", ")).toStdString() + "]"; };
    return "folder " + m.folder.toStdString() + ", name box \"" + m.name.toStdString() + "\", " +
           (m.detail ? "Detail View" : "List View") + ", rows " + list(m.rows) + ", current \"" +
           m.current.toStdString() + "\", selected " + list(m.selected) + ", cut " + list(m.cut);
}

// The dialog shown with the keys in its name box, its folder's rows all in
// (`rows` of them in the shown view).
inline bool shownWithRows(QDialog& d, int rows) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    if (QLineEdit* box = TestSupport::nameBox(d)) box->setFocus();
    return FolderTest::waitFor(
        [&] {
            const QAbstractItemView* v = shownView(d);
            if (!v || rowsOf(*v).size() != rows || QApplication::focusWidget() == nullptr) return false;
            if (const auto* ours = qobject_cast<const FileDialog::Dialog*>(&d)) return ours->model().complete();
            // The toolkit's model reads each row's kind after its name.
            for (int row = 0; row < rows; ++row)
                if (v->model()->index(row, 2, v->rootIndex()).data().toString().isEmpty()) return false;
            return true;
        },
        20000);
}

// A person's steps in the dialog shown.
class Person {
public:
    explicit Person(QDialog& d) : d_(d) {}
    QDialog& dialog() { return d_; }
    // Where the keys go: the part the road gave them to (the offscreen
    // platform may leave a window without the focus), else an open pop-up
    // (a list of completions that took them), else the widget with the
    // focus.
    QWidget& keys() {
        if (given_ && given_->isVisible()) return *given_;
        if (QWidget* popup = QApplication::activePopupWidget()) return *popup;
        if (QWidget* w = QApplication::focusWidget(); w && w->window() == &d_) return *w;
        return d_;
    }
    void press(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&keys(), k, mods); }
    void type(const QString& text) { QTest::keyClicks(&keys(), text); }
    // A click on a part named as both dialogs name it.
    void click(const char* part) {
        if (QAbstractButton* b = TestSupport::button(d_, part)) b->click();
        else ADD_FAILURE() << "no part " << part;
    }
    // A click on the row of that name in the shown view.
    bool clickRow(const QString& name) {
        QAbstractItemView* v = shownView(d_);
        return v && clickRowOf(*v, name);
    }
    void giveKeysTo(QWidget& w) {
        given_ = &w;
        w.setFocus(Qt::OtherFocusReason);
        FolderTest::waitFor([&] { return w.hasFocus(); }, 10000);
    }
    // Waits until the dialog's state holds.
    bool until(const std::function<bool(const Met&)>& holds, int ms = 20000) {
        return FolderTest::waitFor([&] { return holds(metIn(d_)); }, ms);
    }

private:
    QDialog& d_;
    QPointer<QWidget> given_;
};

// The rows of the menu that the act opens (a real QMenu, as both dialogs'
// menus are), read as it shows, then closed: each row's text with "[x]" or
// "[ ]" before the checkable ones; empty where no menu opened.
inline QStringList menuRows(const std::function<void()>& act) {
    QStringList rows;
    bool seen = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) {
                look.stop();
                seen = true;
                for (QAction* a : menu->actions()) {
                    if (a->isSeparator() || !a->isVisible()) continue;
                    QString text = a->text();
                    text.remove(QLatin1Char('&'));
                    rows << (a->isCheckable() ? (a->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) : QString()) + text;
                }
                menu->close();
                return;
            }
    });
    look.start();
    act();
    FolderTest::waitFor([&] { return seen; }, 5000);
    look.stop();
    return rows;
}

// What an accepted dialog answered: the file or folder chosen; empty
// where it was not accepted.
inline QString answerOf(const QDialog& d) {
    if (d.result() != QDialog::Accepted || d.isVisible()) return {};
    if (const auto* ours = qobject_cast<const FileDialog::Dialog*>(&d)) return ours->chosenPath();
    return static_cast<const QFileDialog&>(d).selectedFiles().value(0);
}

// A key as the window system delivers it: into a popup that is up (the
// toolkit's list of completions), else into the widget with the keys.
inline void keyAsDelivered(Qt::Key k, Qt::KeyboardModifiers mods = {}, const QString& text = {}) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keys";
    QTest::sendKeyEvent(QTest::Click, target, k, text, mods);
    QCoreApplication::processEvents();
}

// Text typed key by key as the window system delivers each key.
inline void typeAsDelivered(const QString& text) {
    for (const QChar c : text)
        keyAsDelivered(Qt::Key(c.toUpper().unicode()), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
}

// Either dialog made for a request (make) and held: shown in the view
// chosen by its button, its parts reached by the names both give them, and
// the file it accepted kept as it accepted it.
class DrivenDialog {
public:
    DrivenDialog(Which which, const Request& r) : which_(which), folder_(r.folder), dialog_(make(which, r)) {
        if (auto* ours = qobject_cast<FileDialog::Dialog*>(dialog_.get())) {
            ours_ = ours;
            QObject::connect(ours, &QDialog::accepted, [this, ours] { chosen_ = ours->chosenPath(); });
        } else {
            QObject::connect(static_cast<QFileDialog*>(dialog_.get()), &QFileDialog::fileSelected,
                             [this](const QString& path) { chosen_ = path; });
        }
    }

    QDialog& dialog() const { return *dialog_; }
    Which which() const { return which_; }
    QLineEdit& box() const { return *TestSupport::nameBox(*dialog_); }
    QAbstractItemView& view(bool detail) const { return detail ? *detailOf(*dialog_) : *listOf(*dialog_); }
    QAbstractButton& button(const char* name) const { return *dialog_->findChild<QAbstractButton*>(QLatin1String(name)); }
    QPushButton& acceptButton() const {
        auto* box = dialog_->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) return *qobject_cast<QPushButton*>(b);
        return *qobject_cast<QPushButton*>(box->buttons().front());
    }
    // The folder shown.
    QString folderShown() const { return folderOf(*dialog_); }
    // The name box's list of completions is up.
    bool completionsUp() const {
        if (!ours_) return box().completer() && box().completer()->popup()->isVisible();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("nameCompletions") && w->isVisible()) return true;
        return false;
    }
    // The file the dialog accepted ("" while none).
    QString chosen() const { return chosen_; }

    // Shown with the view (the Detail View or the List View) by its button,
    // its folder listed with `rows` rows.
    bool shownWith(bool detail, int rows) {
        dialog_->show();
        if (!TestSupport::activateAsManagerDoes(*dialog_)) return false;
        button(detail ? "detailModeButton" : "listModeButton").click();
        return listed(rows);
    }
    // The folder asked for lists `rows` rows in the view shown, in the
    // toolkit's dialog sorted as it shows them.
    bool listed(int rows) const {
        return FolderTest::waitFor([&] {
            const QAbstractItemView& v = shownView();
            if (ours_ && !(ours_->folder() == folder_ && ours_->model().complete())) return false;
            return v.model()->rowCount(v.rootIndex()) == rows && (ours_ || sortedByName(v));
        });
    }
    QAbstractItemView& shownView() const { return view(view(true).isVisible()); }
    // A click on the row of that name in the view, its events handled.
    void clickRow(QAbstractItemView& v, const QString& name) const {
        ASSERT_TRUE(clickRowOf(v, name)) << name.toStdString();
        QCoreApplication::processEvents();
    }

private:
    // The toolkit's model sorts its rows at a pass after they came: folders
    // first, then by name, letter case aside.
    static bool sortedByName(const QAbstractItemView& v) {
        const auto* files = qobject_cast<const QFileSystemModel*>(v.model());
        if (!files) return true;
        std::pair<bool, QString> last{true, {}};
        for (int row = 0; row < files->rowCount(v.rootIndex()); ++row) {
            const QModelIndex at = files->index(row, 0, v.rootIndex());
            const std::pair<bool, QString> now{!files->isDir(at), at.data().toString().toLower()};
            if (row > 0 && now < last) return false;
            last = now;
        }
        return true;
    }

    Which which_;
    QString folder_;
    std::unique_ptr<QDialog> dialog_;
    FileDialog::Dialog* ours_ = nullptr;
    QString chosen_;
};

}  // namespace Oracle
