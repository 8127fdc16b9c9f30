// A canvas: its owner paints it, and hears the mouse. MouseDown answers
// whether the rest of the press follows (MouseDrag while moving, MouseUp at
// the release); MouseMove, MouseEnter and MouseExit come while no button is
// down. A contextual click (right button, or Ctrl-click) goes to the
// contextual menu events instead: the menu is built on request or suppressed.
// A canvas with a contextual menu also takes the keys by Tab, shows a focus
// frame while it has them, and opens the menu at itself on the Menu key and
// Shift+F10 (ContextualMenu's MenuKeyControl). A canvas that its owner makes
// a Tab stop (a chip to pick) acts by Space or Return as Press says, hands
// other keys to KeyDown (the arrows to its neighbours), shows the focus
// frame, and reads to a screen reader as a button with a press action.
#pragma once
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "app/widgets/contextual_menu.h"

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    std::function<void(QPainter& g, const QRegion& areas)> Paint;
    std::function<bool(int x, int y)> MouseDown;  // true: drag and up follow
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<void()> Press;                        // Space, Return, a screen reader's press
    std::function<bool(const QKeyEvent& event)> KeyDown;  // true: the key was the owner's
    ContextualMenuEvents menu;

    // Double buffering and backdrop are the framework's drawing settings;
    // Qt always double-buffers, so they only mark the design.
    bool DoubleBuffer = false;

    // True while the press in progress is a contextual click.
    static bool isContextualClick(const QMouseEvent& event);
    // Whether the last press was a contextual click (MouseDown may ask when
    // the canvas has no contextual menu).
    bool contextualPress() const { return contextualPress_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Draws the focus frame over what the canvas painted, while it has the keys.
    void paintFocusFrame();

private:
    MenuKeyControl menuKeys_{*this, menu};
    bool tracking_ = false;  // MouseDown answered true
    bool contextualPress_ = false;
};
