// The program's file dialog and the toolkit's own (QFileDialog on its own
// widgets, never the desktop's), made on the same folder and driven alike:
// both give their parts the same object names (the name box
// "fileNameEdit", the views "listView" and "treeView", the view and New
// Folder buttons), so that a test presses the same keys and clicks in each
// and compares what a person meets there, the toolkit's the oracle.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>

#include "file_dialog/file_dialog.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"

namespace FolderTest {

enum class Maker { Ours, Toolkits };
inline const char* nameOf(Maker m) { return m == Maker::Ours ? "ours" : "the toolkit's"; }

class DrivenDialog {
public:
    // An Open or a Save As on folder, a save proposing `proposed`.
    DrivenDialog(Maker maker, bool save, const QString& folder, const QString& proposed = {})
        : maker_(maker), folder_(folder) {
        if (maker == Maker::Ours) {
            FileDialog::Setup s;
            s.mode = save ? FileDialog::Mode::Save : FileDialog::Mode::Open;
            s.title = QStringLiteral("Test");
            s.folder = folder;
            s.fileName = proposed;
            auto* d = new FileDialog::Dialog(s);
            ours_ = d;
            QObject::connect(d, &QDialog::accepted, [this, d] { chosen_ = d->chosenPath(); });
            dialog_.reset(d);
        } else {
            auto* d = new QFileDialog(nullptr, QStringLiteral("Test"), folder);
            d->setOption(QFileDialog::DontUseNativeDialog);
            d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            d->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            if (!proposed.isEmpty()) d->selectFile(proposed);
            QObject::connect(d, &QFileDialog::fileSelected, [this](const QString& path) { chosen_ = path; });
            dialog_.reset(d);
        }
    }

    QDialog& dialog() const { return *dialog_; }
    Maker maker() const { return maker_; }
    QLineEdit& box() const { return *dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
    QAbstractItemView& view(bool detail) const {
        return *dialog_->findChild<QAbstractItemView*>(detail ? QStringLiteral("treeView") : QStringLiteral("listView"));
    }
    QAbstractButton& button(const char* name) const { return *dialog_->findChild<QAbstractButton*>(QLatin1String(name)); }
    QPushButton& acceptButton() const {
        auto* box = dialog_->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) return *qobject_cast<QPushButton*>(b);
        return *qobject_cast<QPushButton*>(box->buttons().front());
    }
    // The folder shown.
    QString folderShown() const {
        if (ours_) return ours_->folder();
        return qobject_cast<QFileDialog*>(dialog_.get())->directory().absolutePath();
    }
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
    // The folder shown lists `rows` rows in the view shown.
    bool listed(int rows) const {
        return waitFor([&] {
            const QAbstractItemView& v = shownView();
            if (ours_ && !(ours_->folder() == folder_ && ours_->model().complete())) return false;
            return v.model()->rowCount(v.rootIndex()) == rows && (ours_ || sortedByName(v));
        });
    }
    QAbstractItemView& shownView() const { return view(view(true).isVisible()); }
    // The row of name in the view.
    QModelIndex indexOf(const QAbstractItemView& v, const QString& name) const {
        const QAbstractItemModel* m = v.model();
        for (int row = 0; row < m->rowCount(v.rootIndex()); ++row) {
            const QModelIndex at = m->index(row, 0, v.rootIndex());
            if (at.data().toString() == name) return at;
        }
        return {};
    }
    // The name of the row the view has current ("" for none).
    static QString currentName(const QAbstractItemView& v) { return v.currentIndex().siblingAtColumn(0).data().toString(); }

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

    Maker maker_;
    QString folder_;
    std::unique_ptr<QDialog> dialog_;
    FileDialog::Dialog* ours_ = nullptr;
    QString chosen_;
};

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

// A click on the row of name in the view, as the mouse makes it.
inline void clickRow(DrivenDialog& d, QAbstractItemView& view, const QString& name) {
    const QModelIndex at = d.indexOf(view, name);
    ASSERT_TRUE(at.isValid()) << name.toStdString();
    view.scrollTo(at);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(at).center());
    QCoreApplication::processEvents();
}

}  // namespace FolderTest
