// The side bar of a file dialog: its places (Computer, the home, the
// folders the person put there), the kit's list; a click or the keys on a
// place take the dialog there.
#pragma once
#include <QString>
#include <QWidget>

namespace FileDialog {

class PlacesBar : public QWidget {
    Q_OBJECT
public:
    explicit PlacesBar(QWidget* parent = nullptr);

    // The folder the dialog shows: its place, where it is one, is marked.
    void setFolder(const QString& folder);

signals:
    // A place chosen: the folder to go to ("" for Computer).
    void placeChosen(const QString& folder);
};

}  // namespace FileDialog
