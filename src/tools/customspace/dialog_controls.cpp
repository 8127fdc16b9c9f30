#include "tools/customspace/dialog_controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace CustomSpace {

namespace {

// The framework's one-character key of a key event, or an empty text.
QString keyText(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) return QString(QChar(3));
    if (e->matches(QKeySequence::Paste)) return QString(QChar(22));
    if (e->matches(QKeySequence::Cut)) return QString(QChar(24));
    switch (e->key()) {
        case Qt::Key_Backspace: return QString(QChar(8));
        case Qt::Key_Delete: return QString(QChar(127));
        case Qt::Key_Left: return QString(QChar(28));
        case Qt::Key_Right: return QString(QChar(29));
        case Qt::Key_Up: return QString(QChar(30));
        case Qt::Key_Down: return QString(QChar(31));
        case Qt::Key_Return:
        case Qt::Key_Enter: return QString(QChar(13));
        case Qt::Key_Escape: return QString(QChar(27));
        case Qt::Key_Home: return QString(QChar(1));
        case Qt::Key_End: return QString(QChar(4));
        default: break;
    }
    const QString t = e->text();
    return (t.size() == 1 && t[0].isPrint()) ? t : QString();
}

}  // namespace

EntryField::EntryField(QWidget* parent, int index) : QLineEdit(parent), index_(index) {
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QLineEdit::textChanged, this, [this] { emit TextChange(); });
    restyle();
}

void EntryField::setText(const QString& t) {
    if (t != text()) QLineEdit::setText(t);
}

int EntryField::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void EntryField::setSelStart(int position) {
    deselect();
    setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size())));
}

void EntryField::setBackgroundColor(const QColor& colour) {
    background_ = colour;
    restyle();
}

void EntryField::setTextColor(const QColor& colour) {
    textColour_ = colour;
    restyle();
}

void EntryField::setReadOnlyLook(bool readOnly, const QColor& background) {
    setReadOnly(readOnly);
    setBackgroundColor(background);
}

void EntryField::setSkippedByTab(bool skipped) { setFocusPolicy(skipped ? Qt::ClickFocus : Qt::StrongFocus); }

void EntryField::restyle() {
    QPalette p = palette();
    p.setColor(QPalette::Base, background_);
    p.setColor(QPalette::Text, textColour_);
    setPalette(p);
}

bool EntryField::event(QEvent* e) {
    // Tab moves the focus before keyPressEvent sees it; KeyDown hears it first.
    if (e->type() == QEvent::KeyPress && KeyDown) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && KeyDown(QString(QChar(9)))) return true;
    }
    return QLineEdit::event(e);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    const QString key = keyText(event);
    if (KeyDown && !key.isEmpty() && KeyDown(key)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit LostFocus();
}

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) emit Change();
    });
}

void PopupMenu::AddRow(const QString& text) {
    const int before = currentIndex();
    filling_ = true;
    addItem(text);
    setCurrentIndex(before);
    filling_ = false;
}

void PopupMenu::setListIndex(int row) {
    if (row != currentIndex()) setCurrentIndex(row);
}

SketchCanvas::SketchCanvas(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void SketchCanvas::redraw() {
    ++redraws_;
    repaint();
}

void SketchCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace CustomSpace
