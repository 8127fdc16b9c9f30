#include "app/widgets/kept_menu_row.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

KeptMenuRow::KeptMenuRow(QMenu& menu) : menu_(&menu) {
    menu.installEventFilter(this);
    connect(&menu, &QMenu::hovered, this, [this](QAction* row) { row_ = row; });
}

KeptMenuRow::~KeptMenuRow() {
    if (menu_) menu_->removeEventFilter(this);
}

bool KeptMenuRow::eventFilter(QObject* watched, QEvent* event) {
    // Rows taken out and put back come all in one step: the row is put back
    // once they are in.
    if (watched == menu_ && event->type() == QEvent::ActionAdded && !pending_) {
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            putBack();
        });
    }
    return false;
}

void KeptMenuRow::putBack() {
    if (!menu_ || !menu_->isVisible() || menu_->activeAction() || !row_) return;
    if (menu_->actions().contains(row_.data()) && row_->isVisible() && row_->isEnabled() && !row_->isSeparator()) {
        menu_->setActiveAction(row_);
        return;
    }
    // The row gone: the first one, as the keys reach it.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu_, &down);
}
