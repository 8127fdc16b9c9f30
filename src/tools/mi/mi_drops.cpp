// Files dropped on the four "Load..." buttons. Each drop keeps its own file
// list and target (the reflectance road, or ambient slot n) and is loaded by
// its own single-shot timer after the drop event has returned, so a second
// drop before the first timer neither replaces nor redirects its files.
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTimer>

#include "app/desktop.h"
#include "app/drop_queue.h"
#include "app/exception_text.h"
#include "app/window_registry.h"
#include "instruments/poll_pause.h"
#include "platform/busy_work.h"
#include "tools/mi/mi_window.h"

bool MI::MI_loadData_DropObject(int, const QList<QUrl>& urls) { return takeDrop(kReflectanceDrop, urls); }

bool MI::MI_loadAMBIENT_DropObject(int slot, const QList<QUrl>& urls) { return takeDrop(slot, urls); }

bool MI::takeDrop(int target, const QList<QUrl>& urls) {
    if (!DropQueue::onlyMainWindowsOpen() || BusyWork::running()) {
        Desktop::beep();
        return false;
    }
    PendingDrop drop{target, {}, false, nullptr};
    for (const QUrl& url : urls)
        if (url.isLocalFile()) drop.files.push_back(url.toLocalFile());
    if (drop.files.isEmpty()) return false;  // a drag without a file starts nothing
    if (GlobalVariables::frontmostTool() != kTitle.toStdString()) Show();
    drop.pause = std::make_shared<PollPause>();
    if (target != kReflectanceDrop && MI_getAMBIENT[target]->isEnabled()) {
        drop.inputWasEnabled = true;
        MI_getAMBIENT[0]->setEnabled(false);
        MI_getAMBIENT[1]->setEnabled(false);
    }
    pendingDrops_.push_back(drop);
    QTimer::singleShot(100, this, [this] { DropTimer_Action(); });
    return true;
}

void MI::DropTimer_Action() {
    if (pendingDrops_.empty()) return;
    // Other long work runs (the timer came between its steps): the drop
    // loads after it.
    if (BusyWork::running()) {
        QTimer::singleShot(100, this, [this] { DropTimer_Action(); });
        return;
    }
    const BusyWork::Scope busy;
    const PendingDrop drop = pendingDrops_.front();
    pendingDrops_.pop_front();
    if (drop.target == kReflectanceDrop) {
        FolderItemArray = drop.files;
        processDroppedFiles();
    } else {
        processDroppedFilesAmbient(drop.target, drop.files, drop.inputWasEnabled);
    }
}

int MI::loadButtonAt(QPoint windowPos, bool& ambient) const {
    for (int i = 0; i < 2; ++i) {
        for (const bool amb : {false, true}) {
            QWidget* b = amb ? static_cast<QWidget*>(MI_loadAMBIENT[i]) : static_cast<QWidget*>(MI_loadData[i]);
            if (QRect(b->mapTo(this, QPoint(0, 0)), b->size()).contains(windowPos)) {
                ambient = amb;
                return i;
            }
        }
    }
    return -1;
}

void MI::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MI::dragMoveEvent(QDragMoveEvent* event) {
    bool ambient = false;
    if (event->mimeData()->hasUrls() && loadButtonAt(event->position().toPoint(), ambient) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void MI::dropEvent(QDropEvent* event) {
    bool ambient = false;
    const int index = loadButtonAt(event->position().toPoint(), ambient);
    if (!event->mimeData()->hasUrls() || index < 0) return;
    event->acceptProposedAction();
    const QList<QUrl> urls = event->mimeData()->urls();
    Errors::guarded(Errors::kHandlerHeadline, [&] {
        if (ambient)
            MI_loadAMBIENT_DropObject(index, urls);
        else
            MI_loadData_DropObject(index, urls);
    });
}
