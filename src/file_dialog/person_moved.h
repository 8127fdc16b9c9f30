// Whether the person has moved a view's current row since it was made: a
// move the listing makes is not theirs. Where the file of the current row
// leaves the listing (renamed, removed), the row after it is made current
// (kept_current.h), from a current row the listing has let go (invalid by
// then); the person's own moves come from the row they were on. A rename
// that answers late carries the person's row to its new name unless the
// person went on to another meanwhile, and the listing may show the rename
// before its answer comes.
#pragma once
#include <QItemSelectionModel>
#include <QObject>
#include <memory>

namespace FileDialog {

class PersonMoved {
public:
    explicit PersonMoved(QItemSelectionModel& selection) {
        connection_ = QObject::connect(&selection, &QItemSelectionModel::currentChanged, &selection,
                                       [moved = moved_](const QModelIndex&, const QModelIndex& previous) {
                                           if (previous.isValid()) *moved = true;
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
