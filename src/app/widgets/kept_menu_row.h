// The row of a menu opened by the keys kept active while the framework
// fills the menu anew under it. The toolbar's "»" lists the buttons past
// the toolbar's end in a menu that the toolbar's layout empties and fills
// again each time it lays the toolbar out: on the desktop it does so right
// after the menu opens (its button shown pressed), and the row the keys
// had, the first one, went with it, leaving the menu open on no row and a
// screen reader nothing to say. Put back: the row active last, where it is
// still in the menu, else the first row the keys reach. For as long as the
// keeper lives (the menu's showing, on the stack of the code that shows it).
#pragma once
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

class KeptMenuRow : public QObject {
public:
    explicit KeptMenuRow(QMenu& menu);
    ~KeptMenuRow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void putBack();

    QPointer<QMenu> menu_;
    QPointer<QAction> row_;  // the row active last
    bool pending_ = false;
};
