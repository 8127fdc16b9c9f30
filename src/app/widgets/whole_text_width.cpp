#include "app/widgets/whole_text_width.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <optional>

#include "app/dialog_on_screen.h"
#include "app/frame_fit.h"

namespace WholeTextWidth {

namespace {

// The share of its screen's width a box may take.
constexpr double kScreenShare = 0.6;

// At each resize of the window (its growth comes as the layouts and the
// window system take the box's width).
class KeptOnScreenAsItGrows : public QObject {
public:
    static constexpr const char* kName = "keptOnScreenAsItGrows";

    // One per window: a filter installed while the window's own event
    // passes its filters would be passed that event again, and so on.
    static void watch(QWidget& window) {
        if (!window.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
            new KeptOnScreenAsItGrows(window);  // the window's child
    }

private:
    explicit KeptOnScreenAsItGrows(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(kName));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) keepOnScreen(window_);
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void keepOnScreen(QWidget& window) {
    // A dialog is fitted by the piece that keeps every dialog within its
    // screen's available area, the window manager's frame included once
    // it comes: a move by the frame read before then put the print
    // dialog's Properties with their title bar above the screen.
    if (DialogOnScreen::refit(window)) return;
    if (const std::optional<FrameFit::Room> room = FrameFit::roomFor(window)) FrameFit::moveInside(window, *room);
}

void fit(QLineEdit& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QFontMetrics fm(box.font());
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    opt.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &box) : 0;
    const QMargins margins = box.textMargins();
    // The text, the two pixels the box keeps at each side, its margins and
    // the caret after the last letter, inside the style's frame.
    const int contents = fm.horizontalAdvance(box.text()) + 4 + margins.left() + margins.right() + 1;
    const int needed =
        box.style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(contents, fm.height()), &box).width();
    const QRect area = screen->availableGeometry();
    box.setMinimumWidth(std::min(needed, int(area.width() * kScreenShare)));
    // The window grows where it stands, its left edge kept: one that then
    // passes the screen's right edge moves left, within the screen.
    QWidget* window = box.window();
    KeptOnScreenAsItGrows::watch(*window);
}

}  // namespace WholeTextWidth
