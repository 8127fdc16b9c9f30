#include "app/widgets/whole_text_width.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace WholeTextWidth {

namespace {

// The share of its screen's width a box may take.
constexpr double kScreenShare = 0.6;

}  // namespace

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
    // The window grows where it stands, its left edge kept: one that would
    // then pass the screen's right edge moves left, within the screen.
    QWidget* window = box.window();
    if (!window->isVisible()) return;
    // The layouts between the box and the window take its new width now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window->layout()) layout->activate();
    const QRect frame = window->frameGeometry();
    const int over = std::min(frame.right() - area.right(), frame.left() - area.left());
    if (over > 0) window->move(window->pos() - QPoint(over, 0));
}

}  // namespace WholeTextWidth
