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
// an accept, and where the dialog first shows.
#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "file_dialog/dialog_driving.h"
#include "file_dialog/drawn_names.h"
#include "file_dialog/file_dialog.h"
#include "support/file_dialog_parts.h"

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
        if (!v) return false;
        const int row = rowsOf(*v).indexOf(name);
        if (row < 0) return false;
        const QModelIndex index = v->model()->index(row, 0, v->rootIndex());
        v->scrollTo(index);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(index).center());
        return true;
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

}  // namespace Oracle
