// The program's file dialog as the tests meet it: made from a request as the
// program makes it, and its parts found by their object names (the name box
// "fileNameEdit", the views "listView" and "treeView" on the pages of
// "stackedWidget", the side bar "sidebar", "lookInCombo", "fileTypeCombo",
// the view buttons, the "buttonBox" and the "prompt"), so that a test reads
// the parts a person sees.
#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QWidget>
#include <memory>

#include "file_dialog/file_dialog.h"
#include "platform/message_service.h"

namespace TestSupport {

// The dialog's setup for a request, as the program's answer to it makes it.
inline FileDialog::Setup fileDialogSetup(const Messages::Request& r) {
    FileDialog::Setup s;
    s.mode = r.kind == Messages::Kind::SaveFile       ? FileDialog::Mode::Save
             : r.kind == Messages::Kind::ChooseFolder ? FileDialog::Mode::Folder
                                                      : FileDialog::Mode::Open;
    s.title = QString::fromStdString(r.title);
    s.folder = QString::fromStdString(r.directory);
    s.filter = QString::fromStdString(r.filter);
    if (s.mode == FileDialog::Mode::Save) {
        s.fileName = QString::fromStdString(r.fileName);
        s.naming = r.naming;
    }
    if (s.mode != FileDialog::Mode::Open) s.prompt = QString::fromStdString(r.detail);
    return s;
}

// The dialog of the request's kind, made but not shown.
inline std::unique_ptr<FileDialog::Dialog> buildFileDialog(const Messages::Request& r) {
    return std::make_unique<FileDialog::Dialog>(fileDialogSetup(r));
}

// The same dialog for each kind, the request's kind set to it.
inline std::unique_ptr<FileDialog::Dialog> buildFileDialog(Messages::Kind kind, Messages::Request r) {
    r.kind = kind;
    return buildFileDialog(r);
}

inline FileDialog::Dialog* asFileDialog(QWidget* w) { return qobject_cast<FileDialog::Dialog*>(w); }

inline QLineEdit* nameBox(const QWidget& d) { return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
inline QComboBox* lookIn(const QWidget& d) { return d.findChild<QComboBox*>(QStringLiteral("lookInCombo")); }
inline QComboBox* fileTypes(const QWidget& d) { return d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }
inline QListView* listView(const QWidget& d) { return d.findChild<QListView*>(QStringLiteral("listView")); }
inline QTableView* detailView(const QWidget& d) { return d.findChild<QTableView*>(QStringLiteral("treeView")); }
inline QWidget* sideBar(const QWidget& d) { return d.findChild<QWidget*>(QStringLiteral("sidebar")); }
// The side bar's list of places.
inline QAbstractItemView* placesList(const QWidget& d) {
    QWidget* bar = sideBar(d);
    return bar ? bar->findChild<QAbstractItemView*>() : nullptr;
}
inline QLabel* prompt(const QWidget& d) { return d.findChild<QLabel*>(QStringLiteral("prompt")); }
inline QAbstractButton* button(const QWidget& d, const char* name) {
    return d.findChild<QAbstractButton*>(QLatin1String(name));
}

// The name box's list of completions: a window of its own, "nameCompletions"
// (one dialog's at a time in a test).
inline QListView* completionsList() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("nameCompletions"))
            if (auto* list = qobject_cast<QListView*>(w)) return list;
    return nullptr;
}

// The dialog's Open or Save (its button box's accepting button).
inline QPushButton* acceptButton(const QWidget& d) {
    auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box) return nullptr;
    for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

// A save dialog: its accepting button says Save.
inline bool isSaveDialog(const QWidget& d) {
    const QPushButton* accept = acceptButton(d);
    return accept && QString(accept->text()).remove(QLatin1Char('&')) == QLatin1String("Save");
}

// The file type chosen in Files of type.
inline QString chosenFileType(const QWidget& d) {
    const QComboBox* types = fileTypes(d);
    return types ? types->currentText() : QString();
}

// The view of the files shown (the List View or the Detail View).
inline QAbstractItemView* shownView(const QWidget& d) {
    auto* pages = d.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    return pages ? qobject_cast<QAbstractItemView*>(pages->currentWidget()) : nullptr;
}

// The Detail View shown, by its button as a person clicks it.
inline QTableView* showDetailView(QWidget& d) {
    if (QAbstractButton* b = button(d, "detailModeButton")) b->click();
    QTableView* view = detailView(d);
    return view && shownView(d) == view ? view : nullptr;
}

// The List View shown, likewise.
inline QListView* showListView(QWidget& d) {
    if (QAbstractButton* b = button(d, "listModeButton")) b->click();
    QListView* view = listView(d);
    return view && shownView(d) == view ? view : nullptr;
}

}  // namespace TestSupport
