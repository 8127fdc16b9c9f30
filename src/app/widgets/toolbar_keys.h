// A toolbar reached and worked by the keys alone, as one Tab stop: Tab and
// Backtab come to its button that had the keys last (at first its first
// button shown), and go on past the toolbar from any of its buttons; Left
// and Right (mirrored right to left) move along its buttons shown and
// enabled, round from the last to the first, Home and End to the first and
// the last; the framework's "»" ("More tools") is the last of them while it
// shows. One stop, as the desktop's toolbars are: the window's other
// controls stay a few Tab presses away however many buttons the toolbar
// holds, and a screen reader tells the toolbar as it is entered.
// Space or Return presses the button with the keys; on a drop-down button
// they, Down, Alt+Down, the Menu key and Shift+F10 open its menu on its
// first row, and so do they on "»" where it lists the buttons past the
// toolbar's end in a menu; where "»" unfolds the toolbar instead, the keys
// go to the first button it unfolds. Escape folds an unfolded toolbar, the
// keys back on "»", and on a toolbar folded gives the keys back to the
// control of the window that had them before the toolbar; the keys leaving
// the toolbar fold it too.
// Every button takes the keys by Tab and by code (a screen reader's focus)
// but not by a click, which leaves the keys where they were, as the
// framework's toolbar buttons do; while one has them the focus ring
// (focus_ring.h) lies round it.
#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

class QKeyEvent;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

class ToolbarKeys : public QObject {
    Q_OBJECT
public:
    // Installs the keys on the toolbar and each button it has or makes.
    explicit ToolbarKeys(QToolBar& toolbar);

    // The buttons the keys move along, in their order: those shown and
    // enabled, "»" last.
    std::vector<QToolButton*> reachable() const;
    // The button a Tab into the toolbar comes to.
    QToolButton* tabStop() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(QObject* child);
    bool keyPressed(QToolButton& button, QKeyEvent& key);
    void tabOut(QToolButton& button, QKeyEvent& key);
    void move(QToolButton& from, int step);
    void moveTo(QToolButton* to);
    void press(QToolButton& button);
    bool openMenu(QToolButton& button);
    void escape(QToolButton& button);
    void focusChanged(QWidget* old, QWidget* now);
    QToolButton* more() const;
    bool unfolded() const;
    bool inside(const QWidget* w) const;

    QToolBar& toolbar_;
    QPointer<QToolButton> current_;
    QPointer<QWidget> before_;  // the window's control that had the keys before the toolbar
    bool passing_ = false;      // a Tab handed on to the framework, past the toolbar
};
