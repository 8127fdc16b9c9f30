// The List View of a file dialog: the folder model's names in columns, top
// to bottom and wrapping, as the kit's list. Its items are all of one size
// (the first item's, never every name measured on a switch or as the
// folder comes in), each name on one line; a folder of few names shows no
// scroll bar. The dialog sets the model and its selection model and
// connects activated() (a double click, Return).
#pragma once
#include <QListView>

namespace FileDialog {

class ViewCells;

class ListView : public QListView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // How it draws its cells (and what that cost, ViewCells::work).
    const ViewCells& cells() const { return *cells_; }

private:
    ViewCells* cells_;
};

}  // namespace FileDialog
