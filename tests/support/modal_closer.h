// Closes every modal window the program opens while it lives, keeping their
// titles, so that a road through the real Qt dialogs runs to its end; a
// test's look at each, where it gives one, comes before its close.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "support/dialog_watch.h"

namespace TestSupport {

class ModalCloser {
public:
    explicit ModalCloser(std::function<void(QWidget&)> look = {}) : look_(std::move(look)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            titles_.push_back(m->windowTitle().toStdString());
            if (look_) look_(*m);
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            else m->close();
        });
        timer_.start();
    }
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;

    const std::vector<std::string>& titles() const { return titles_; }

private:
    std::function<void(QWidget&)> look_;
    DialogWatch::Expect expect_;  // every modal window is closed here
    QTimer timer_;
    std::vector<std::string> titles_;
};

}  // namespace TestSupport
