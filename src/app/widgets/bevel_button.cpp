#include "app/widgets/bevel_button.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "app/accessibility/accessible_names.h"
#include "app/widgets/contextual_menu.h"

BevelButton::BevelButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &BevelButton::clickedHere);
}

// A screen reader hears the new caption: a menu button's choice is its
// value (and its description beside a name of its own).
void BevelButton::setCaption(const QString& caption) {
    const bool changed = caption != text();
    setText(caption);
    update();
    if (!changed) return;
    AccessibleNames::rename(*this);
    if (menuStyle_ != NoMenu) {
        QAccessibleValueChangeEvent told(this, caption);
        QAccessible::updateAccessibility(&told);
    }
}

void BevelButton::setBold(bool bold) {
    bold_ = bold;
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    update();
}

void BevelButton::setBevel(Bevel bevel) {
    bevel_ = bevel;
    update();
}

void BevelButton::setButtonType(ButtonType type) {
    type_ = type;
    setCheckable(type == Sticky);
    if (type != Sticky) setChecked(false);
}

void BevelButton::setMenuStyle(MenuStyle style) {
    menuStyle_ = style;
    // A menu button is chosen like a pop-up, by the mouse or by the keys.
    setFocusPolicy(style == NoMenu ? Qt::NoFocus : Qt::StrongFocus);
    update();
}

void BevelButton::setValue(bool pressed) {
    if (type_ == Sticky) setChecked(pressed);
}

void BevelButton::setIcon(const QImage& face) {
    face_ = face;
    update();
}

void BevelButton::AddRow(const QString& text) { rows_.append(text); }

void BevelButton::DeleteAllRows() {
    rows_.clear();
    menuValue_ = -1;
}

QString BevelButton::List(int row) const { return row >= 0 && row < rows_.size() ? rows_.at(row) : QString(); }

void BevelButton::setMenuValue(int row) { menuValue_ = (row >= 0 && row < rows_.size()) ? row : -1; }

void BevelButton::chooseRow(int row) {
    if (row < 0 || row >= rows_.size()) return;
    WindowHistory::of(this).step(this, [this, row] {
        menuValue_ = row;
        emit Action();
    });
}

void BevelButton::putHistoryState(const QVariant& state) {
    const QVariantList s = state.toList();
    if (s.size() != 2) return;
    const QSignalBlocker quiet(this);
    setChecked(s[0].toBool());
    menuValue_ = s[1].toInt();
    update();
}

void BevelButton::nextCheckState() {
    // A sticky button stays pressed once clicked; a menu button's pressed
    // state follows the menu, not the click.
    wasPressed_ = isChecked();
    if (type_ == Sticky && menuStyle_ == NoMenu) setChecked(true);
}

void BevelButton::clickedHere() {
    if (menuStyle_ != NoMenu) {
        popUp();
        return;
    }
    // The step's state before holds the button as it was before the click pressed it.
    const QVariant before = QVariantList{wasPressed_, menuValue_};
    WindowHistory::of(this).step(this, [this] { emit Action(); }, WindowHistory::Join::New, &before);
    wasPressed_ = isChecked();
}

void BevelButton::popUp(bool byKeys) {
    if (rows_.isEmpty()) return;
    QMenu menu(this);
    QAction* current = nullptr;
    for (int i = 0; i < rows_.size(); ++i) {
        QAction* a = menu.addAction(rows_.at(i));
        a->setData(i);
        if (i == menuValue_) {
            a->setCheckable(true);
            a->setChecked(true);
            current = a;
        }
    }
    // Opened by the keys, the menu starts on the chosen row, so that the
    // arrows go on from it.
    const QPoint at = menuStyle_ == MenuAtRight ? QPoint(width(), 0) : QPoint(0, height());
    const auto by = byKeys ? ContextualMenu::OpenedBy::Keys : ContextualMenu::OpenedBy::Pointer;
    if (QAction* chosen = ContextualMenu::run(menu, mapToGlobal(at), by, current)) chooseRow(chosen->data().toInt());
}

void BevelButton::keyPressEvent(QKeyEvent* event) {
    if (menuStyle_ != NoMenu && isEnabled()) {
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        const int key = event->key();
        const bool plainOpen = mods == Qt::NoModifier &&
                               (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4);
        const bool altOpen = mods == Qt::AltModifier && (key == Qt::Key_Down || key == Qt::Key_Up);
        if ((plainOpen || altOpen) && !event->isAutoRepeat()) {
            popUp(true);
            return;
        }
    }
    QAbstractButton::keyPressEvent(event);
}

QSize BevelButton::sizeHint() const { return QSize(80, 21); }

void BevelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown() || isChecked();
    if (!face_.isNull()) {
        p.drawImage(r, face_);
    } else {
        p.fillRect(r, down ? QColor(0xB8, 0xB8, 0xB8) : QColor(0xEC, 0xEC, 0xEC));
    }
    // Bevel: light top-left and dark bottom-right edges (reversed while down),
    // two pixels wide for the normal bevel.
    const int depth = bevel_ == NormalBevel ? 2 : 1;
    const QColor light = down ? QColor(0x70, 0x70, 0x70) : QColor(0xFF, 0xFF, 0xFF);
    const QColor dark = down ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x70, 0x70, 0x70);
    for (int i = 0; i < depth; ++i) {
        p.setPen(light);
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(dark);
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(r.adjusted(0, 0, -1, -1));

    QRect textArea = r;
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    if (menuStyle_ == MenuAtRight) {
        const int cx = r.right() - 9, cy = r.center().y();
        p.drawPolygon(QPolygon({QPoint(cx - 3, cy - 2), QPoint(cx + 3, cy - 2), QPoint(cx, cy + 2)}));
        textArea.setRight(r.right() - 14);
    } else if (menuStyle_ == MenuAtBottom) {
        const int cx = r.right() - 7, cy = r.bottom() - 5;
        p.drawPolygon(QPolygon({QPoint(cx - 3, cy - 2), QPoint(cx + 3, cy - 2), QPoint(cx, cy + 1)}));
    }
    p.setPen(isEnabled() ? Qt::black : QColor(0x90, 0x90, 0x90));
    p.setFont(font());
    p.drawText(textArea, Qt::AlignCenter, text());
    // The keys are here: a dotted frame inside the bevel, black dots on a
    // white line, so that it shows on any face and on any window a picture
    // face lets through (black dots alone vanished on a dark desktop's).
    if (hasFocus()) {
        const QRect ring = r.adjusted(depth + 1, depth + 1, -depth - 2, -depth - 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(ring);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(ring);
    }
}
