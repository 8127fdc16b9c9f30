// The Detail View of a file dialog: the folder model's rows as the kit's
// table, a row a file, its columns Name, Size, Type and Date Modified.
#pragma once
#include <QTableView>

namespace FileDialog {

class DetailView : public QTableView {
    Q_OBJECT
public:
    explicit DetailView(QWidget* parent = nullptr);
};

}  // namespace FileDialog
