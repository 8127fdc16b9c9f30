// Driving a file dialog as a person does, with the events the window
// system sends: keys into the widget that has them, a whole text typed
// character by character, a row of a view clicked; and the waits for the
// dialog's folder to be listed, or for a box that comes up over it, which
// the test answers.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "file_dialog/file_dialog.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/selected_rows.h"
#include "support/dialog_watch.h"

namespace FolderTest {

inline void key(QWidget& target, Qt::Key k, Qt::KeyboardModifiers mods = {}, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QCoreApplication::sendEvent(&target, &release);
}

inline void type(QWidget& target, const QString& text) {
    for (const QChar c : text) {
        const Qt::Key k = c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key(c.unicode());
        key(target, k, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

// The dialog's folder listed to its end, at folder.
inline bool listedAt(const FileDialog::Dialog& dialog, const QString& folder) {
    return waitFor([&] { return dialog.folder() == folder && dialog.model().complete(); });
}

// The names the view's selection holds, in its order.
inline QStringList selectedNames(const FileDialog::Dialog& dialog, const QAbstractItemView& view) {
    QStringList names;
    for (const int row : FileDialog::selectedRows(*view.selectionModel())) names << dialog.model().entryAt(row)->name;
    return names;
}

// Runs act, which puts up a message box over the dialog; the box is given to
// answer once it shows (its text read there), and any other box fails the
// test by its text. False when none came up.
inline bool answerBox(const std::function<void()>& act, const std::function<void(QMessageBox&)>& answer) {
    const TestSupport::DialogWatch::Expect expect([](const QWidget& w) { return qobject_cast<const QMessageBox*>(&w); });
    bool seen = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                look.stop();
                seen = true;
                answer(*box);
                return;
            }
    });
    look.start();
    act();
    return seen;
}

// The text of the box that act puts up, answered by its button `press`
// (its Ok where it has no such button, else its way out: a question that
// came where none was meant is answered No); "(no box)" where none came up.
inline QString boxText(const std::function<void()>& act, QMessageBox::StandardButton press = QMessageBox::Ok) {
    QString text = QStringLiteral("(no box)");
    answerBox(act, [&](QMessageBox& box) {
        text = box.text();
        QAbstractButton* answer = box.button(press) ? box.button(press) : box.button(QMessageBox::Ok);
        if (!answer) answer = box.escapeButton() ? box.escapeButton() : box.buttons().value(0);
        if (answer) answer->click();
    });
    return text;
}

}  // namespace FolderTest
