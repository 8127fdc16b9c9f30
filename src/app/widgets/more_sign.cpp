#include "app/widgets/more_sign.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <QToolButton>

namespace {

// "»" as two chevrons pointing right (left where the toolbar runs right to
// left, as the framework's own sign is mirrored there), stroked in the
// colour, on a clear square of the side (device pixels).
QPixmap chevrons(int side, const QColor& colour, bool rightToLeft) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    if (rightToLeft) p.setTransform(QTransform(-1, 0, 0, 1, s, 0));
    QPen pen(colour, qMax<qreal>(1.5, s / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    for (qreal x : {0.25, 0.5}) {
        QPainterPath path;
        path.moveTo(s * x, s * 0.28);
        path.lineTo(s * (x + 0.22), s * 0.5);
        path.lineTo(s * x, s * 0.72);
        p.drawPath(path);
    }
    return pixmap;
}

}  // namespace

MoreSign::MoreSign(QToolButton& button) : QObject(&button), button_(button) {
    button_.installEventFilter(this);
    draw();
}

bool MoreSign::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &button_) return QObject::eventFilter(watched, event);
    // A new palette (the desktop's changed, a style's own) draws it anew.
    if (event->type() == QEvent::PaletteChange) draw();
    // A new direction too, once the framework has set its own sign for it,
    // as the button takes the change after this filter.
    if (event->type() == QEvent::LayoutDirectionChange) QMetaObject::invokeMethod(this, [this] { draw(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void MoreSign::draw() {
    const QPalette& palette = button_.palette();
    const QPalette::ColorRole role = button_.foregroundRole();
    const QColor normal = palette.color(QPalette::Active, role);
    const QColor disabled = palette.color(QPalette::Disabled, role);
    const bool rtl = button_.isRightToLeft();
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) {
        icon.addPixmap(chevrons(side, normal, rtl), QIcon::Normal);
        icon.addPixmap(chevrons(side, normal, rtl), QIcon::Active);
        icon.addPixmap(chevrons(side, disabled, rtl), QIcon::Disabled);
    }
    button_.setIcon(icon);
}
