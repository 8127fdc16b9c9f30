// The List View of a file dialog: the folder model's names in columns, top
// to bottom and wrapping, as the kit's list. Its items are all of one size
// (the first item's, never every name measured on a switch or as the
// folder comes in), each name on one line; a folder of few names shows no
// scroll bar. The dialog sets the model and its selection model, connects
// activated() (a double click, Return), and asks for a rename (F2 on a
// name, or editName) where it allows one.
#pragma once
#include <QListView>

namespace FileDialog {

class NameEditor;
class ViewCells;

class ListView : public QListView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    void setNamesEditable(bool on) { namesEditable_ = on; }
    bool namesEditable() const { return namesEditable_; }
    bool editName(int row);
    NameEditor& nameEditor() const { return *names_; }
    // How it draws its cells (and what that cost, ViewCells::work).
    const ViewCells& cells() const { return *cells_; }

signals:
    void nameEdited(const QString& path, const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ViewCells* cells_;
    NameEditor* names_;
    bool namesEditable_ = false;
};

}  // namespace FileDialog
