#include "app/widgets/text_field.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "app/widgets/cut_text.h"

namespace {

// Refuses typed and pasted edits that make the text longer than the limit;
// a text written from code passes whole.
class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, const int& lengthBefore, const bool& writing, QObject* parent)
        : QValidator(parent), limit_(limit), lengthBefore_(lengthBefore), writing_(writing) {}
    State validate(QString& input, int&) const override {
        const qsizetype n = input.size();
        return writing_ || n <= limit_ || n <= lengthBefore_ ? Acceptable : Invalid;
    }

private:
    int limit_;
    const int& lengthBefore_;
    const bool& writing_;
};

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    CutText::watch(*this);  // read-only, a text wider than the box ends in "…"
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        lengthBefore_ = static_cast<int>(now.size());
        if (!writing_) emit TextChange();
    });
    restyle();
}

void TextField::setText(const QString& text) {
    if (text == QLineEdit::text()) return;
    writeText(text);
}

void TextField::writeText(const QString& text) {
    writing_ = true;
    QLineEdit::setText(text);
    writing_ = false;
    emit TextChange();
}

void TextField::setReadOnly(bool on) { QLineEdit::setReadOnly(on); }

void TextField::setLimitText(int characters) { setMaxLength(characters > 0 ? characters : 32767); }

void TextField::setTypingLimit(int characters) {
    lengthBefore_ = static_cast<int>(text().size());
    setValidator(new TypingLimit(characters, lengthBefore_, writing_, this));
}

void TextField::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void TextField::setTextColor(const QColor& colour) {
    textColour_ = colour;
    restyle();
}

void TextField::setBackgroundColor(const QColor& colour) {
    background_ = colour;
    restyle();
}

void TextField::setFocusRing(bool on) {
    focusRing_ = on;
    restyle();
}

void TextField::restyle() {
    QPalette p = palette();
    p.setColor(QPalette::Base, background_);
    p.setColor(QPalette::Text, textColour_);
    setPalette(p);
    setAttribute(Qt::WA_MacShowFocusRect, focusRing_);
}

int TextField::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
int TextField::SelLength() const { return int(selectedText().size()); }

void TextField::setSelStart(int start) { setCursorPosition(start); }

void TextField::setSelLength(int length) {
    const int start = SelStart();
    if (length <= 0) {
        setCursorPosition(start);
        deselect();
    } else {
        setSelection(start, length);
    }
}

void TextField::keyPressEvent(QKeyEvent* event) {
    if (KeyDown && !event->text().isEmpty()) {
        QString key = event->text();
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = QStringLiteral("\r");
        if (KeyDown(key)) return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit LostFocus();
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
    if (!menu.raise(*this, event->pos())) event->ignore();
}
