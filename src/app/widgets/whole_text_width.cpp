#include "app/widgets/whole_text_width.h"

#include <QFontMetrics>
#include <QGuiApplication>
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
    const int most = int(screen->availableGeometry().width() * kScreenShare);
    box.setMinimumWidth(std::min(needed, most));
}

}  // namespace WholeTextWidth
