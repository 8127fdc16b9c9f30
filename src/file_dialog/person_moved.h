// Whether the person has moved a view's current row away from an entry since
// it was made: a move the listing or the dialog makes is not theirs (the
// dialog's own selecting, own_selection.h). Where the file of the
// current row leaves the listing (renamed, removed), the row after it is made
// current (kept_current.h), from a current row the listing has let go
// (invalid by then); the person's own moves come from the row they were on.
// A rename that answers late carries the person's row to its new name unless
// the person's last move took them to another row, and the listing may show
// the rename before its answer comes. onEntry tells a row of the entry itself
// (under its old or new name): a person who went away and came back to it is
// on it again.
#pragma once
#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "file_dialog/own_selection.h"

namespace FileDialog {

class PersonMoved {
public:
    PersonMoved(QItemSelectionModel& selection, std::function<bool(const QModelIndex&)> onEntry) {
        connection_ = QObject::connect(
            &selection, &QItemSelectionModel::currentChanged, &selection,
            [moved = moved_, onEntry = std::move(onEntry), own = QPointer<OwnSelection>(OwnSelection::of(selection))](
                const QModelIndex& current, const QModelIndex& previous) {
                if (previous.isValid() && !(own && own->now())) *moved = !onEntry(current);
            });
    }
    ~PersonMoved() { QObject::disconnect(connection_); }
    PersonMoved(const PersonMoved&) = delete;
    PersonMoved& operator=(const PersonMoved&) = delete;

    bool moved() const { return *moved_; }

private:
    std::shared_ptr<bool> moved_ = std::make_shared<bool>(false);
    QMetaObject::Connection connection_;
};

}  // namespace FileDialog
