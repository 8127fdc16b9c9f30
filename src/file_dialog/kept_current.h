// The person's current row kept through a change of the folder shown, as
// the toolkit's views of a folder keep it: where the file it is on leaves
// the rows shown (removed, renamed, filtered out), the row that followed it
// becomes current (the row before it where it was the last), selected in
// its stead where the person had selected it. A file selected by the name
// typed in the box gives no other file the selection (which would put that
// file's name in the box over what was typed): only the current row moves.
#pragma once
#include <QItemSelectionModel>
#include <QObject>
#include <functional>

namespace FileDialog {

class FolderModel;

class KeptCurrent : public QObject {
    Q_OBJECT
public:
    // personsSelection tells whether the selection is one the person made in
    // the views (rather than one the dialog made for a typed name). Made
    // after selection, so that the selection has taken each change first.
    KeptCurrent(FolderModel& model, QItemSelectionModel& selection, std::function<bool()> personsSelection,
                QObject* parent = nullptr);

private:
    void before();
    void after();

    FolderModel& model_;
    QItemSelectionModel& selection_;
    std::function<bool()> personsSelection_;
    int row_ = -1;  // the current row before the change, -1 where none
    int column_ = 0;
    bool selected_ = false;
};

}  // namespace FileDialog
