// Answers the program's real dialogs as a person does, while it lives: each
// modal window that comes up is left alone for a while (1.5 s) and until it
// has the keys (or a long while, when it never takes them), then looked
// at as the person sees it (is it the window that takes the keys, does a
// progress dialog lie over it, which cursor is shown) and answered. A
// message box gets Return typed into the focus window, an open dialog the
// given path typed into its name box and Return there (again, with the
// name completer's list closed first, while the dialog stays up), any other
// dialog the test's own action (message boxes may get another key instead,
// also pressed twice quickly). A window still up long after its answer (the
// keys went elsewhere; an open dialog's name and Return are given again
// meanwhile) is closed, so that the test ends and reports it.
#pragma once
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "support/desktop_keys.h"
#include "support/dialog_watch.h"
#include "support/file_dialog_parts.h"

namespace TestSupport {

class DialogAnswerer {
public:
    struct Seen {
        std::string title, text;
        bool active = false;     // the modal window, and the focus window that keys go to
        bool uncovered = false;  // no progress dialog shown at the time
        bool arrow = false;      // no wait cursor over it
        std::string pressed;     // the message box's button that the key pressed
        bool forced = false;     // still up long after its answer: closed by force
        std::string again;       // the title of the window that the second press went to

        // What kept a person from reading and answering it; empty when nothing did.
        std::string faults() const {
            std::string f;
            if (!active) f += "not the active window with the keys; ";
            if (!uncovered) f += "a progress dialog showed over it; ";
            if (!arrow) f += "a wait cursor over it; ";
            if (forced) f += "its answer did not close it; ";
            return f;
        }
    };

    // `act` answers a modal window that is neither a message box nor an open dialog.
    explicit DialogAnswerer(std::string openPath = {}, int afterMs = 1500,
                            std::function<void(QWidget&)> act = {})
        : openPath_(std::move(openPath)), afterMs_(afterMs), act_(std::move(act)) {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // Message boxes get `key` instead of Return, and the same key again
    // `againMs` later into the window that has the keys by then (0: once).
    void answerMessagesWith(Qt::Key key, int againMs = 0) {
        messageKey_ = key;
        againMs_ = againMs;
    }

    const std::vector<Seen>& seen() const { return seen_; }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Seen& s : seen_) out.push_back(s.text);
        return out;
    }
    // Every window answered as a person can: active, uncovered, under the
    // arrow, and a message box by its OK (or default) button.
    bool allAnsweredByHand() const {
        for (const Seen& s : seen_)
            if (!s.active || !s.uncovered || !s.arrow || s.forced) return false;
        return true;
    }

    static bool progressShown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) return true;
        return false;
    }

private:
    // The window a person would answer next: the active modal one, or under
    // a progress dialog that took that place the modal window it covers.
    static QWidget* topModal() {
        QWidget* m = QApplication::activeModalWidget();
        if (m && !qobject_cast<QProgressDialog*>(m)) return m;
        QWidget* covered = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal() && !qobject_cast<QProgressDialog*>(w)) covered = w;
        return covered;
    }

    void look() {
        QWidget* modal = topModal();
        if (answered_ && modal == answered_) {
            if (!delivered_) return;  // its answer is still on its way
            // Given up only where it stays far longer than any answer's
            // delay on a machine twice overloaded or paused a while: the
            // deadline ends the wait, and what fails is that it stayed.
            if (sinceAnswer_.elapsed() > kDialogWaitMs) {
                seen_[answeredIndex_].forced = true;
                if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
                else modal->close();
            } else if (auto* open = asFileDialog(modal);
                       open && !openPath_.empty() && sinceReturn_.elapsed() > 500) {
                // Still up: the completer's list took the Return, or the
                // dialog went into a folder that typing the path selected
                // on the way. As a person does: the name again, Return.
                type(*open);
                submit(*open);
            }
            return;
        }
        answered_ = nullptr;  // gone, or another window came up above it
        if (!modal) {
            current_ = nullptr;
            return;
        }
        if (modal != current_) {
            current_ = modal;
            since_.start();
            return;
        }
        if (since_.elapsed() < afterMs_) return;
        // Read once it has the keys, as a person waits for it to take them
        // (late on a busy machine); one that never takes them is noted so.
        const bool hasKeys = QApplication::activeModalWidget() == modal && QApplication::activeWindow() == modal &&
                             QGuiApplication::focusWindow() == modal->windowHandle();
        if (!hasKeys && since_.elapsed() < afterMs_ + kDialogWaitMs) return;
        Seen s;
        s.title = modal->windowTitle().toStdString();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box) s.text = box->text().toStdString();
        s.active = hasKeys;
        s.uncovered = !progressShown();
        const QCursor* c = QGuiApplication::overrideCursor();
        s.arrow = !c || c->shape() == Qt::ArrowCursor;
        seen_.push_back(s);
        answeredIndex_ = seen_.size() - 1;
        answered_ = modal;
        current_ = nullptr;
        delivered_ = false;
        // Answered from the event loop, not inside this timer's slot, so that
        // a dialog the answer opens is answered in its turn. The time the
        // window has to go counts from the answer's delivery: a machine that
        // holds the test before it comes does not count against the window.
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, &timer_, [this, target, box = QPointer<QMessageBox>(box)] {
            delivered_ = true;
            sinceAnswer_.start();
            sinceReturn_.start();
            if (!target) return;
            if (box) {
                const std::size_t index = answeredIndex_;
                QWindow* keys = QGuiApplication::focusWindow();
                if (keys) QTest::keyClick(keys, messageKey_);
                if (box && box->clickedButton()) seen_[index].pressed = box->clickedButton()->text().toStdString();
                if (againMs_ > 0)
                    QTimer::singleShot(againMs_, &timer_, [this, index] {
                        if (QWindow* now = QGuiApplication::focusWindow()) {
                            seen_[index].again = now->title().toStdString();
                            QTest::keyClick(now, messageKey_);
                        }
                    });
            } else if (auto* open = asFileDialog(target.data()); open && !openPath_.empty()) {
                // The path typed into the file name box, then Return.
                type(*open);
                submit(*open);
            } else if (act_) {
                act_(*target);
            }
        });
    }

    // The path typed into the open dialog's name box; only the file's name
    // where the dialog already shows its folder.
    void type(FileDialog::Dialog& open) {
        QLineEdit* name = nameBox(open);
        if (!name) return;
        const QFileInfo file(QString::fromStdString(openPath_));
        const bool here = QFileInfo(open.folder()).absoluteFilePath() == file.absolutePath();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        name->setFocus();
        name->clear();
        typeText(*name, here ? file.fileName() : file.filePath());
    }

    // Return in the open dialog's name box, its completer's list closed
    // first (that list would take the key and only close).
    void submit(FileDialog::Dialog& open) {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QWidget* name = nameBox(open);
        QTest::keyClick(name ? name : &open, Qt::Key_Return);
        sinceReturn_.start();
    }

    std::string openPath_;
    int afterMs_;
    std::function<void(QWidget&)> act_;
    Qt::Key messageKey_ = Qt::Key_Return;
    int againMs_ = 0;
    DialogWatch::Expect expect_;  // every modal window is answered here
    QTimer timer_;
    QPointer<QWidget> current_, answered_;
    QElapsedTimer since_, sinceAnswer_, sinceReturn_;
    bool delivered_ = false;  // the answer to answered_ has been given
    std::vector<Seen> seen_;
    std::size_t answeredIndex_ = 0;
};

}  // namespace TestSupport
