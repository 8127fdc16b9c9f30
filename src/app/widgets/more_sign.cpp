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
    if (watched == &button_) {
        switch (event->type()) {
        // The framework sets its own sign again as the toolbar's style or
        // orientation changes; drawn again after it, as the palette changes.
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::Resize:
            draw();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MoreSign::draw() {
    if (drawing_) return;
    drawing_ = true;
    const QPalette& palette = button_.palette();
    const QPalette::ColorRole role = button_.foregroundRole();
    const QColor normal = palette.color(QPalette::Active, role);
    const QColor disabled = palette.color(QPalette::Disabled, role);
    const QString key = normal.name(QColor::HexArgb) + disabled.name(QColor::HexArgb);
    if (colours_ != key || button_.icon().isNull() ||
        button_.icon().cacheKey() != iconKey_) {
        QIcon icon;
        for (int side : {16, 24, 32, 48, 64}) {
            icon.addPixmap(chevrons(side, normal), QIcon::Normal);
            icon.addPixmap(chevrons(side, normal), QIcon::Active);
            icon.addPixmap(chevrons(side, disabled), QIcon::Disabled);
        }
        button_.setIcon(icon);
        iconKey_ = button_.icon().cacheKey();
        colours_ = key;
    }
    drawing_ = false;
}
