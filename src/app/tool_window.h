// The protocol every tool window follows. A tool window exists once per run:
// its accessor creates it on first use and runs its Open handling, which
// places it (cascaded by the launcher unless the start layout reopens it).
// Showing it brings it to the front and activates it; activation presses its
// toolbar button and has the launcher release the others. Closing it only
// hides it, so it keeps its data, until the program is quitting (RealQuit).
// The launcher also reaches a tool through its next-input flags, its
// instrument flags, its measure, calibrate and tune buttons and its redraw
// after a change of display profile.
#pragma once
#include <QAbstractButton>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <cstdint>
#include <optional>
#include <string>

#include "app/tool_table.h"

class QScrollArea;

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Design {
        QSize content;              // size of the window's content below the menu bar
        bool resizable = false;
        bool visibleWhenCreated = true;
    };

    ToolWindow(int toolRow, const QString& title, const Design& design);
    ~ToolWindow() override;

    int toolRow() const { return row_; }
    const ToolInfo& tool() const { return ToolTable::rows()[row_]; }
    const Design& design() const { return design_; }

    // Client-area position and size in global screen pixels.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    int MinWidth() const { return minimumWidth(); }
    int MinHeight() const { return minimumHeight(); }

    // Visible, in front and active; raises the Activate handling at once.
    void Show();
    // Invisible; the window and its data stay.
    void Hide();

    // Keeps every control of the window reachable on the available area of
    // its screen: a window that would reach past the area moves up or left
    // only as far as it needs; a window larger than the area takes the
    // area's size and its content scrolls. Run as the window opens, by the
    // cascade, by Arrange and when a fixed-size window's content grows; the
    // whole frame counts, title bar included, and a window placed before
    // its own frame was known is fitted again once the platform reports it.
    // True when the window had to move.
    bool keepOnScreen();
    // The scroll area around the content; null while the window has never
    // been larger than its screen.
    QScrollArea* scrollArea() const { return scroll_; }

    // True once the window has really closed (quit road).
    bool isClosed() const { return closed_; }

    // Whether the window is shown but the person does not see it as the
    // tool in front: another visible tool window was active after it. A
    // desktop that refuses to raise a window on request (one that prevents
    // focus stealing) leaves a shown tool behind without activating it,
    // whatever the program's own order says; before any tool window was
    // active, that order stands.
    bool leftBehind() const;

    // Which input takes the next instrument reading ("On" or "Off").
    virtual void manageNextFlags(const std::string& onOff);
    // Which inputs the connected instrument allows, and the title.
    virtual void updateFlags();
    // Buttons the launcher can press; null where the tool has none.
    virtual QAbstractButton* measureButton();
    virtual QAbstractButton* calibrateButton();
    virtual QAbstractButton* tuneButton();  // CRI and ISO 3664 only
    // Ends a running tune as a press of the tune button does; a tool whose
    // tune button can be disabled while it tunes ends it directly.
    virtual void stopTune();
    // Redraw of the colour-managed patches after a display-profile change.
    virtual bool DisplayProfileChanged();

    // The accessor pattern: the single instance of T, created and opened on
    // first use (again after the window really closed).
    template <class T>
    static T& access(QPointer<T>& slot) {
        if (!slot || slot->isClosed()) {
            slot = new T;
            slot->open();
        }
        return *slot;
    }
    template <class T>
    static T* existing(const QPointer<T>& slot) {
        return (slot && !slot->isClosed()) ? slot.data() : nullptr;
    }

protected:
    // Runs once, after construction: placement, then shown when designed visible.
    void open();
    // Placement: cascaded by the launcher unless the start layout reopens it.
    virtual void Event_Open();
    // Presses its own toolbar button and releases the others.
    virtual void Event_Activate();
    // True cancels the close: while not quitting, the window hides itself.
    virtual bool Event_CancelClose();
    // Releases the tool's button, hides the window and presses the button of
    // the tool now in front.
    void hideToBack();

    QWidget* content() const { return content_; }
    // A fixed-size window's new content size (below the menu bar): the
    // window takes it and is kept on the screen once it has opened.
    void setContentSize(const QSize& size);

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void scrollContent();

    int row_;
    Design design_;
    QWidget* content_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QSize wholeContent_;  // a fixed-size window's content; a resizable one's minimum once it scrolls
    bool opened_ = false;
    bool closed_ = false;
    bool frameAwaited_ = false;  // last fitted without its own frame known
    std::uint64_t activatedAt_ = 0;  // when it was last active, in activations counted; 0 never
};
