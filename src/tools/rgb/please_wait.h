// The busy window of the deck loads: "Loading:" and the name of the item
// being read. The program reads on its one thread, so every change of the
// name is painted at once. Application-modal, shown without blocking; it has
// no close, minimise or zoom button and cannot be resized.
#pragma once
#include <QDialog>
#include <string>

class QLabel;

class PleaseWait : public QDialog {
    Q_OBJECT
public:
    explicit PleaseWait(QWidget* parent = nullptr);
    QLabel* PWtext(int index) const;  // 0 the caption, 1 the item's name
    // Shows the window on first use, names the item and repaints at once.
    void showItem(const std::string& name);

private:
    QLabel* labels_[2];
};
