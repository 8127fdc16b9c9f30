// The launcher within the room its screen's work area leaves it (the area
// less the window's frame). Where its whole size fits, it keeps that size,
// every control where its design puts it. Where it does not (a scale of
// 200 %, a small screen, a task bar), the launcher is bounded to the room:
// its toolbar, as wide as the window, shows the framework's "»" ("More
// tools") for the buttons past its end, and the instrument panel, whose
// controls have fixed places, scrolls. Once there is room again (a larger
// screen, a mode set anew) it comes back to its whole size, the panel out
// of the scroll area.
#pragma once
#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>

class QMainWindow;
class QScreen;
class QScrollArea;
class QWidget;

class LauncherRoom : public QObject {
    Q_OBJECT
public:
    // The window's whole size is `whole`; its central widget `content`, of
    // fixed size, is what scrolls. `refit` is called, once the events of a
    // change have come, whenever the window's screen or that screen's
    // geometry or work area changes.
    LauncherRoom(QMainWindow& window, QWidget& content, const QSize& whole, std::function<void()> refit);

    // Sizes the window to its whole size bounded by the room, the panel
    // scrolling where the room is smaller than the whole size.
    void fit(const QSize& room);
    // The panel sits in a scroll area (the room smaller than the whole size).
    bool scrolls() const { return !scroll_.isNull(); }
    const QSize& whole() const { return whole_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scroll();
    void unscroll();
    void watch(QScreen* screen);
    void askRefit();

    QMainWindow& window_;
    QWidget& content_;
    const QSize whole_;
    std::function<void()> refit_;
    QPointer<QScrollArea> scroll_;
    QPointer<QScreen> watched_;
    bool handleWatched_ = false;
    bool refitAsked_ = false;
    QMetaObject::Connection screenMoves_[2];
};
