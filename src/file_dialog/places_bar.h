// The side bar of a file dialog: its places (Computer, the home, the
// folders the person put there), the kit's list; a click or the keys on a
// place take the dialog there.
//
// Each place shows its icon and its folder's name ("Computer" for the file
// system's roots), its path as its tip; one whose folder is gone shows
// greyed, with no tip, as its folder is looked at each time the dialog goes
// to a folder (on a thread of its own, place_looks: a place on a share that
// no longer answers holds only its look, shown as last known; a place
// chosen is gone to, or refused with the bell, as its look answers). A
// folder dragged onto
// the bar (from the dialog's list or another program) becomes a place where
// it is let go, a place already there moving, and a place dragged to another
// row of the bar moves there; "Remove" in a place's menu takes it away
// (Computer stays). The places are kept for later dialogs and
// runs (kept_places.h).
//
// The place of the folder shown is marked, selected and current, without a
// word of it (Computer's where the dialog shows the root, "/", and no place
// is that folder itself): the arrows step from there. In a folder that is no place none
// is marked, and as the bar takes the keys its current place (the one its
// menu keys open on) is the first place with a folder, else Computer: the
// Menu key and Shift+F10 open the menu there on its first row, in any
// folder. As the bar takes the keys its current place is told to a screen
// reader as the focus, so that the place framed is the place said. A menu
// of no row to choose (Computer's, whose "Remove" is disabled) opens by the
// keys not at all, and the bell says so.
//
// The bar is as wide as its widest place, icon and name whole, at the font
// shown: as it first shows and as its font changes it widens in its
// splitter, the dialog growing for it within nine tenths of its screen and
// the files' side giving the rest (the bar then takes up to a third of the
// splitter), until the person drags the splitter, whose width it keeps from
// then on, and a later dialog of the run at the same font opens with.
#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "file_dialog/place_looks.h"

class ListBox;
class QMimeData;
class QSplitter;

namespace FileDialog {

class PlacesList;

class PlacesBar : public QWidget {
    Q_OBJECT
public:
    explicit PlacesBar(QWidget* parent = nullptr);

    // The folder the dialog shows: its place, where it is one, is marked.
    void setFolder(const QString& folder);

    // The places in their order: their folders ("" for Computer).
    QStringList places() const { return places_; }
    // The kit's list that shows them, a row a place.
    ListBox& list() const;
    // The place of a row: its folder ("" for Computer).
    QString placeAt(int row) const { return places_.value(row); }
    // Whether the place of that row shows greyed: its folder is gone.
    bool goneAt(int row) const;

    // Folders put in as a drop puts them, before the place of that row (-1:
    // after the last); a folder that is a place already moves there. False
    // where any is no folder: then none is put in.
    bool putIn(const QStringList& folders, int before);
    // The place of that row taken away (not Computer); kept for later dialogs.
    void remove(int row);
    // What a drag of the place of that row carries, for a drop on this bar
    // alone (nullptr for Computer, which stays first); the caller owns it.
    QMimeData* dragOf(int row) const;

    // Forgets the width the person dragged the side bar to, as a new run
    // starts without it.
    static void forgetDraggedWidth();

    // The width that shows every place whole at the bar's font.
    int neededWidth() const;
    QSize sizeHint() const override;

signals:
    // A place chosen: the folder to go to ("" for Computer).
    void placeChosen(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PlacesList;
    void showPlaces();
    // Folders known to be folders (cleaned, each once) put in as putIn puts them.
    void place(const QStringList& clean, int before);
    // Each place's folder looked at: a gone one greyed, one back shown whole
    // (every row drawn anew where `repaint`: the palette changed).
    void markGone(bool repaint = false);
    // What the looks last said of each place shown.
    void showGone(bool repaint = false);
    // A look's answer: shown, and a place chosen gone to or refused.
    void answered(const QString& folder);
    void mark(int row);
    // The place of that row chosen (a click, Return, the arrows): gone to,
    // unless its folder is gone, which is refused with the bell, the dialog
    // staying where it is.
    void choose(int row);
    void keep();
    // The row the keys come to where none is current.
    int keysRow() const;
    // The bar given its room in its splitter, unless the person dragged it;
    // the dialog grown for it within its screen where `grow`.
    void widen(bool grow = true);
    // The bar's width in its splitter made `width`, the files' side giving or taking.
    void takeWidth(int width);
    void fitRows();
    void fontChanged();
    // The row of the folder shown's place, -1 where it is none.
    int rowOfFolder() const;

    PlaceLooks* looks_ = nullptr;
    std::optional<QString> choosing_;  // the place chosen whose look is out
    QStringList places_;
    std::vector<int> gone_;  // per row: 1 gone, 0 there
    QString folder_;
    PlacesList* list_ = nullptr;
    bool dragged_ = false;
    int filesWidth_ = -1;  // the files' width as the dialog grew for the bar (-1: it did not)
    bool watchingSplitter_ = false;
    bool shownOnce_ = false;
};

}  // namespace FileDialog
