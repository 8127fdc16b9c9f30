// Spectrum files dropped on the ISO 3664 window's "Load..." button, through
// the shared drop queue: each file is opened on its own, in drop order, and
// the poll and measuring buttons come back however the processing ends.
#include <QDragEnterEvent>
#include <QMimeData>

#include "app/exception_text.h"
#include "app/top_window.h"
#include "app/window_registry.h"
#include "io/import_entry.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;

void ISO3664::wireDropQueue() {
    DropTimer->Begin = [this] {
        if (GV::frontmostTool() != "ISO 3664+") Show();
        dropPause_.emplace();
        store.InputWasEnabled = ISO_getData->isEnabled();
        if (store.InputWasEnabled) {
            ISO_getData->setEnabled(false);
            ISO_TuneButton->setEnabled(false);
        }
    };
    DropTimer->LoadFile = [this](const QString& path) { loadDroppedFile(path); };
    DropTimer->End = [this] {
        if (store.ISO_TFmode > 0) {
            if (dropPause_) dropPause_->leaveOff();  // the sequence's timer takes over
            TimerTakeAll->start();
        } else if (store.InputWasEnabled) {
            ISO_TuneButton->setEnabled(true);
        }
        dropPause_.reset();
        if (store.InputWasEnabled) ISO_getData->setEnabled(true);
    };
}

void ISO3664::loadDroppedFile(const QString& path) {
    if (!DropQueue::checkFile(path)) return;
    std::string folder, fileName, baseName;
    if (!GV::OpenFile_Custom("", folder, fileName, baseName, false, path.toStdString(), 1, {"spectrum"}, false)) return;
    if (GV::spectrumBW == 5) {
        Messages::show("This tool cannot open files with 5 nm data!\nFile name: " + fileName);
        return;
    }
    putSpectrumIn();
}

bool ISO3664::ISO_loadData_DropObject(const QList<QUrl>& urls) { return DropTimer->drop(urls); }

bool ISO3664::overLoadButton(QPoint windowPos) const {
    return ISO_loadData->isVisible() && QRect(ISO_loadData->mapTo(this, QPoint(0, 0)), ISO_loadData->size()).contains(windowPos);
}

void ISO3664::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void ISO3664::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls() && overLoadButton(event->position().toPoint())) event->acceptProposedAction();
    else event->ignore();
}

void ISO3664::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls() || !overLoadButton(event->position().toPoint())) return;
    event->acceptProposedAction();
    Errors::guarded(Errors::kHandlerHeadline, [&] { ISO_loadData_DropObject(event->mimeData()->urls()); });
}
