#include "app/widgets/more_sign.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

// "»" as two chevrons pointing right, stroked in the colour, on a clear
// square of the side (device pixels).
QPixmap chevrons(int side, const QColor& colour) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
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
    // A new palette (the desktop's changed, a style's own) draws it anew.
    if (watched == &button_ && event->type() == QEvent::PaletteChange) draw();
    return QObject::eventFilter(watched, event);
}

void MoreSign::draw() {
    const QPalette& palette = button_.palette();
    const QPalette::ColorRole role = button_.foregroundRole();
    const QColor normal = palette.color(QPalette::Active, role);
    const QColor disabled = palette.color(QPalette::Disabled, role);
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) {
        icon.addPixmap(chevrons(side, normal), QIcon::Normal);
        icon.addPixmap(chevrons(side, normal), QIcon::Active);
        icon.addPixmap(chevrons(side, disabled), QIcon::Disabled);
    }
    button_.setIcon(icon);
}
