#include "app/widgets/text_field.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QValidator>
#include <algorithm>

#include "app/widgets/cut_text.h"
#include "platform/key_codes.h"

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
    if (editing_ == 0) {
        undo_.clear();
        redo_.clear();
        lastTyped_ = false;
    }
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

// Two costs of typing are not repeated for every key of a long paste: the
// framework lays the whole shown text out again after each inserted key (the
// keys go in unshown and the text is laid out once at the end), and a key
// that left the box as it was (refused by a check, which may recompute the
// window) is not typed again until the box changes, as it would leave it so
// again. Each other key is typed with the box's checks, as the keyboard types it.
void TextField::typeText(const QString& text) {
    if (isReadOnly()) return;
    const QPointer<TextField> alive(this);
    const EchoMode shown = echoMode();
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(NoEcho);
    Place at = place();
    QSet<QString> refused;  // keys that left the box as it is now
    for (const QString& key : Keys::typedKeys(text)) {
        if (refused.contains(key)) continue;
        if (!(KeyDown && KeyDown(key))) insert(key);
        if (!alive) return;
        Place now = place();
        if (now == at) {
            refused.insert(key);
        } else {
            at = std::move(now);
            refused.clear();
        }
    }
    setEchoMode(shown);
    setInputMethodHints(hints);
}

void TextField::paste() {
    edit(false, [this] { typeText(QApplication::clipboard()->text()); });
}

void TextField::cut() {
    edit(false, [this] { QLineEdit::cut(); });
}

void TextField::del() {
    if (isReadOnly()) return;
    edit(false, [this] { QLineEdit::del(); });
}

// The framework's own history is cleared by every setText, which most boxes
// call while checking a keystroke; the box keeps the texts between edits.
bool TextField::asEdit(const std::function<void()>& change) {
    const QPointer<TextField> alive(this);
    ++editing_;
    change();
    if (!alive) return false;
    --editing_;
    return true;
}

TextField::Place TextField::place() const {
    return {text(), cursorPosition(), hasSelectedText() ? int(selectionStart()) : cursorPosition(),
            int(selectedText().size())};
}

// A typed key goes on with the run of typing when the box is as the run's
// last key left it, caret and selection included: a check that rewrote a key
// and selected its text (an emptied name's default, a size's 1) leaves the
// next key in the run, while a caret or selection the person moved starts a
// new step.
void TextField::edit(bool typing, const std::function<void()>& change) {
    const Place before = place();
    if (!asEdit(change) || editing_ > 0) return;
    const bool goesOn = typing && lastTyped_ && !undo_.empty() && before == afterLast_;
    if (text() == before.text) {
        // A key that the box's check wrote back to the same text ("2." over
        // "2.00") still moves the caret along the run of typing.
        if (goesOn) afterLast_ = place();
        return;
    }
    if (!goesOn) undo_.push_back({before.text, before.caret});
    redo_.clear();
    lastTyped_ = typing;
    afterLast_ = place();
}

// The step's text is written as an edit, so that the box checks it as it
// checks typing and the history stays.
void TextField::restore(std::vector<Step>& from, std::vector<Step>& to) {
    if (isReadOnly() || from.empty()) return;
    const Step step = from.back();
    from.pop_back();
    to.push_back({text(), cursorPosition()});
    if (!asEdit([&] { writeText(step.text); })) return;
    setCursorPosition(std::min(step.caret, int(text().size())));
    lastTyped_ = false;
}

void TextField::undo() { restore(undo_, redo_); }
void TextField::redo() { restore(redo_, undo_); }

void TextField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redo();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) paste();
        return;
    }
    edit(Keys::kind(*event) == Keys::Kind::Character, [this, event] {
        if (KeyDown) {
            const QString key = Keys::text(*event);
            if (!key.isEmpty() && KeyDown(key)) return;
        }
        QLineEdit::keyPressEvent(event);
    });
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
    // The X11 selection's middle-click paste, typed as any other paste.
    QClipboard* c = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && c->supportsSelection() && !isReadOnly()) {
        deselect();
        edit(false, [this, c] { typeText(c->text(QClipboard::Selection)); });
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextField::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    edit(false, [this, event] { typeText(event->mimeData()->text()); });
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

void TextField::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason: personEntered_ = true; break;
        case Qt::ActiveWindowFocusReason: personEntered_ = !away_; break;  // a window's first focus
        default: personEntered_ = false;
    }
    away_ = false;
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

void TextField::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason r = event->reason();
    away_ = r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason || r == Qt::MenuBarFocusReason;
    QLineEdit::focusOutEvent(event);
    emit LostFocus();
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
    if (!menu.raise(*this, event->pos())) event->ignore();
}
