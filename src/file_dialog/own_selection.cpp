#include "file_dialog/own_selection.h"

#include <QItemSelectionModel>

namespace FileDialog {

OwnSelection::OwnSelection(QItemSelectionModel& selection) : QObject(&selection) {
    setObjectName(QStringLiteral("ownSelection"));
}

OwnSelection* OwnSelection::of(const QItemSelectionModel& selection) {
    return selection.findChild<OwnSelection*>(QStringLiteral("ownSelection"), Qt::FindDirectChildrenOnly);
}

std::optional<OwnSelection::Kind> OwnSelection::now() const {
    if (kinds_.empty()) return std::nullopt;
    return kinds_.back();
}

OwnSelection::Scope::Scope(const QItemSelectionModel& selection, Kind kind) : own_(OwnSelection::of(selection)) {
    if (own_) own_->begin(kind);
}

OwnSelection::Scope::~Scope() {
    if (own_) own_->end();
}

}  // namespace FileDialog
