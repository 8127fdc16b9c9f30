// The program's windows in front-to-back order. Qt keeps no such list, so
// this registry follows the windows itself: a window enters it when it is
// created by the program, shown or activated, moves to the front when it is
// shown or activated, stays listed while hidden and leaves when it is closed
// for good or destroyed. Menus, tooltips and other popups are not windows here.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCloseEvent;

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    static WindowRegistry& instance();

    // Follows the application's window events from now on.
    void install();

    int count() const;
    QWidget* at(int index) const;         // 0 is the front window
    std::vector<QWidget*> windows() const;  // front to back
    bool contains(const QWidget* w) const;

    void add(QWidget* w);           // a new window enters at the front
    void bringToFront(QWidget* w);  // adds it when it is not listed
    void remove(QWidget* w);

    // A top-level window of the kinds the program lists (not a popup,
    // tooltip or desktop widget).
    static bool isProgramWindow(const QWidget* w);

    // A window's close request: runs cancelClose under the error guard (after
    // a failure the window stays, unless quitting). When cancelled, ignores
    // the event and returns false; otherwise marks the window closed, takes
    // it off the list, accepts the event and returns true.
    bool closeRequest(QWidget* w, QCloseEvent* event, bool& closed, const std::function<bool()>& cancelClose);

signals:
    // The list, a window's visibility or the active window changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowRegistry() = default;
    void prune();
    std::vector<QPointer<QWidget>> list_;  // front to back
    bool installed_ = false;
};

namespace GlobalVariables {

// With exactly one window, its title; otherwise the title of the first
// visible window, front to back, whose title does not contain "Orvanel
// Velquor"; "Orvanel Velquor" when there is none.
std::string frontmostTool();

}  // namespace GlobalVariables
