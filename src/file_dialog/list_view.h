// The List View of a file dialog: the folder model's names in columns, as
// the kit's list.
#pragma once
#include <QListView>

namespace FileDialog {

class ListView : public QListView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
};

}  // namespace FileDialog
