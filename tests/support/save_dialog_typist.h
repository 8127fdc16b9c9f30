// Answers the program's real save dialogs as a person does, while it lives:
// each save dialog that comes up is noted (the folder it opened in, the file
// type chosen) and gets the next queued name typed into its file-name box
// with key events, then Return; a name of a folder takes the dialog there, and
// the next name is typed in it. A question that comes up over it (whether to
// replace a file) is noted and answered Yes ("y") or No (Return, its
// default) once it has the keys; any other message box is noted and closed
// with Return.
// A save dialog with no name left is cancelled with Escape.
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <string>
#include <vector>

#include "support/desktop_keys.h"
#include "support/dialog_watch.h"
#include "support/file_dialog_parts.h"

namespace TestSupport {

class SaveDialogTypist {
public:
    struct Seen {
        std::string folder;  // where the dialog opened
        std::string filter;  // the file type chosen when it opened
        std::string typed;   // the name typed, empty when cancelled
    };

    // names: typed into the save dialogs in turn; replace: the answer to a
    // question over a save dialog.
    explicit SaveDialogTypist(std::vector<std::string> names, bool replace = true)
        : names_(names.begin(), names.end()), replace_(replace) {
        timer_.setInterval(30);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    SaveDialogTypist(const SaveDialogTypist&) = delete;
    SaveDialogTypist& operator=(const SaveDialogTypist&) = delete;

    const std::vector<Seen>& dialogs() const { return dialogs_; }
    const std::vector<std::string>& questions() const { return questions_; }
    // What a box tells: its whole text, held in its details where the box
    // shows it cut (a name too long for its line).
    static std::string told(const QMessageBox& box) {
        return (box.detailedText().isEmpty() ? box.text() : box.detailedText()).toStdString();
    }

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || busy_) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box == answeredBox_) return;  // its button's click is still on its way
            if (QApplication::activeWindow() != box) {
                // Read once it has the keys, as a person does: a key pressed
                // before would go to the dialog below. One that never takes
                // them is noted so and closed by its No (or OK).
                if (box != waiting_) {
                    waiting_ = box;
                    waitingSince_.start();
                }
                if (waitingSince_.elapsed() < kDialogWaitMs) {
                    box->activateWindow();
                    return;
                }
                answeredBox_ = box;
                questions_.push_back("(never took the keys) " + told(*box));
                QAbstractButton* no = box->button(QMessageBox::No);
                if (!no) no = box->button(QMessageBox::Ok);
                if (no) no->click();
                else box->close();
                return;
            }
            answeredBox_ = box;
            questions_.push_back(told(*box));
            typedInto_ = nullptr;  // a dialog still up after the answer takes the next name
            // A box without Yes (a message of the program) is closed by its OK.
            answer(modal, replace_ && box->button(QMessageBox::Yes) ? Qt::Key_Y : Qt::Key_Return);
            return;
        }
        FileDialog::Dialog* dialog = asFileDialog(modal);
        if (!dialog || !isSaveDialog(*dialog)) return;
        // The dialog went into the folder the typed name named: the next name.
        if (dialog == typedInto_ && dialog->folder() != typedFolder_) typedInto_ = nullptr;
        if (dialog == typedInto_) {
            // Return again after a while, as a person does when the first one
            // only closed the name completer's list.
            if (typedAt_.elapsed() < 1500) return;
            typedAt_.start();
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            answer(modal, Qt::Key_Return);
            return;
        }
        if (QApplication::activeWindow() != dialog) {
            // As a person clicks into it first: a question just closed may
            // have left the keys with the name completer's list, which the
            // click closes.
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            dialog->activateWindow();
            return;
        }
        Seen s;
        s.folder = dialog->folder().toStdString();
        s.filter = chosenFileType(*dialog).toStdString();
        if (names_.empty()) {
            // Escape again while it stays up: the first may only close the name completer's list.
            if (dialog != cancelled_) dialogs_.push_back(s);
            cancelled_ = dialog;
            answer(modal, Qt::Key_Escape);
            return;
        }
        typedInto_ = dialog;
        typedFolder_ = dialog->folder();
        s.typed = names_.front();
        names_.pop_front();
        dialogs_.push_back(s);
        busy_ = true;
        // Typed from the event loop, not inside this timer's slot, so that the
        // dialog's own answer (a question) is looked at in its turn.
        QTimer::singleShot(0, &timer_, [this, target = QPointer<FileDialog::Dialog>(dialog), name = s.typed] {
            busy_ = false;
            if (!target) return;
            QLineEdit* box = nameBox(*target);
            if (!box) return;
            box->setFocus(Qt::MouseFocusReason);
            press(*box, kSelectAll);
            QTest::keyClick(box, Qt::Key_Backspace);
            typeText(*box, QString::fromStdString(name));
            typedAt_.start();
            QTest::keyClick(target->windowHandle(), Qt::Key_Return);
        });
    }

    void answer(QWidget* modal, Qt::Key key) {
        busy_ = true;
        QTimer::singleShot(0, &timer_, [this, target = QPointer<QWidget>(modal), key] {
            busy_ = false;
            if (!target) return;
            QTest::keyClick(target->windowHandle(), key);
        });
    }

    // Every modal window is answered: save dialogs and messages here, the
    // dialogs before a save (export options, report choices) by the test.
    DialogWatch::Expect expect_;
    std::deque<std::string> names_;
    bool replace_;
    bool busy_ = false;
    QTimer timer_;  // its looks, and the context of its answers: none comes after the typist has gone
    QPointer<FileDialog::Dialog> typedInto_, cancelled_;
    QString typedFolder_;  // the folder typedInto_ showed when the name was typed
    QPointer<QMessageBox> answeredBox_, waiting_;
    QElapsedTimer waitingSince_, typedAt_;
    std::vector<Seen> dialogs_;
    std::vector<std::string> questions_;
};

}  // namespace TestSupport
