// A window's menu bar that shows which title has the keys. Alt pressed and
// released alone, or Escape closing a menu that the keys opened, leave the
// keys on the bar (its keyboard mode: Left and Right move along it, Down and
// Return open the title's menu, Escape gives the keys back to the control
// that had them). Qt's bar then marks its title as selected only, which
// styles such as Fusion draw as nothing at all, so no control showed that it
// had the keys. While the bar has the keys and no menu of it is open, its
// active title is drawn as the style draws the title of an open menu, as
// GTK and other desktop programs highlight it. The title that takes the keys
// with the bar is told to a screen reader as the bar takes them (Qt tells
// only a later move along the bar), so Alt alone is heard as "File".
// The window losing the keys while the bar has them (another window
// activated, a dialog opened by its shortcut) ends the bar's keyboard mode
// and leaves the window's keys to the control that had them before the
// bar, where Qt left them on the bar, unseen, Escape no longer giving them
// back, once the window had the keys again. A press of the mouse in the
// window away from the bar gives the keys back as Escape does, as desktop
// programs end a menu bar's keyboard mode, where the bar kept them.
#pragma once
#include <QMenuBar>
#include <QPointer>

class KeyedMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit KeyedMenuBar(QWidget* parent = nullptr);

    // Whether the bar has the keys with a title of it active and no menu of
    // it open.
    bool keysOnTitle() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    // The window's control that last had the keys other than the bar.
    QPointer<QWidget> keysBefore_;
};
