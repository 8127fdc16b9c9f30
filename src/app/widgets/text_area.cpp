#include "app/widgets/text_area.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <algorithm>
#include <limits>

#include "app/widgets/focus_reasons.h"
#include "app/widgets/text_edits.h"
#include "platform/key_codes.h"
#include "platform/pasted_text.h"

namespace {

const QString kLineBreak = QStringLiteral("\n");

// The keys that typing a text of several lines takes: each line's typed
// keys (Keys::typedKeys), a line break one key.
QStringList keysOf(const QString& text) {
    QStringList keys;
    const QStringList lines = text.split(kLineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) keys << kLineBreak;
        keys << Keys::typedKeys(lines[i]);
    }
    return keys;
}

bool printable(const QString& text) { return !Keys::typedKeys(text).isEmpty(); }

}  // namespace

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setUndoRedoEnabled(false);  // the window's history holds the area's edits
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // The text being composed changes the document's layout, not the text.
        QString now = Text();
        if (writing_ || now == shown_) {
            shown_ = std::move(now);
            return;
        }
        shown_ = std::move(now);
        emit TextChange();
    });
    // A caret or selection moved other than by typing ends the run of typing.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { run_.moved(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { run_.moved(); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextArea::keepPairsWhole);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextArea::keepPairsWhole);
}

QString TextArea::Text() const {
    QString t = document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

void TextArea::setText(const QString& text) {
    const QString kept = limit_ > 0 ? Keys::wholeCharacters(text, limit_) : text;
    if (kept == Text()) return;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.insertText(kept);
}

void TextArea::setLimitText(int units) {
    limit_ = std::max(units, 0);
    setText(Text());
}

void TextArea::setRefused(QString characters, std::function<void()> refused) {
    refused_ = std::move(characters);
    tellRefused_ = std::move(refused);
}

void TextArea::setCursorPosition(int position) {
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    setTextCursor(c);
}

bool TextArea::refuses(const QString& key) const {
    return std::any_of(key.begin(), key.end(), [this](QChar c) { return refused_.contains(c); });
}

// The keys go in as one insertion (a long paste is laid out once); those
// that hold a refused character are left out, and the keys stop at the
// first that does not fit the limit whole.
void TextArea::typeKeys(const QStringList& keys) {
    const QTextCursor at = textCursor();
    const qsizetype kept = document()->characterCount() - 1 - (at.selectionEnd() - at.selectionStart());
    qsizetype room = limit_ > 0 ? limit_ - kept : std::numeric_limits<qsizetype>::max();
    QString typed;
    bool refused = false;
    for (const QString& key : keys) {
        if (refuses(key)) {
            refused = true;
            continue;
        }
        if (key.size() > room) break;
        room -= key.size();
        typed += key;
    }
    if (!typed.isEmpty()) insertPlainText(typed);
    if (refused && tellRefused_) tellRefused_();
}

void TextArea::typePasted(const QString& pasted) {
    if (isReadOnly()) return;
    typeKeys(keysOf(QString::fromStdU16String(Paste::intoTextArea(pasted.toStdU16String()))));
}

TextArea::Place TextArea::place() const {
    const QTextCursor c = textCursor();
    return {Text(), c.anchor(), c.position()};
}

void TextArea::paste() {
    edit(Edit::Change, [this] { typePasted(QApplication::clipboard()->text()); });
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    const QString pasted = source->text();
    edit(Edit::Change, [this, &pasted] { typePasted(pasted); });
}

void TextArea::cut() {
    if (isReadOnly() || !textCursor().hasSelection()) {
        run_.end();
        return;
    }
    copy();
    del();
}

void TextArea::del() {
    if (isReadOnly()) return;
    edit(Edit::Change, [this] {
        QTextCursor c = textCursor();
        if (!c.hasSelection()) c.setPosition(characterEnd(c.position()), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        setTextCursor(c);
    });
}

void TextArea::undo() { WindowHistory::of(this).undo(); }
void TextArea::redo() { WindowHistory::of(this).redo(); }

void TextArea::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) return undo();
    if (event->matches(QKeySequence::Redo)) return redo();
    if (event->matches(QKeySequence::Paste)) return paste();
    if (event->matches(QKeySequence::Cut)) return cut();
    if (isReadOnly()) return QPlainTextEdit::keyPressEvent(event);
    const QString text = event->text();
    const Keys::Kind kind = Keys::kind(*event);
    const bool lineBreak = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool types = lineBreak || kind == Keys::Kind::Character ||
                       (kind == Keys::Kind::None && !text.isEmpty() && Keys::typedKeys(text).join(QString()) == text);
    if (types) {
        edit(Edit::Typed, [&] { typeKeys(lineBreak ? QStringList{kLineBreak} : Keys::typedKeys(text)); });
        return;
    }
    // A character held with Ctrl, Alt or Meta is a shortcut's, no typing
    // (a named key's text, Ctrl+End's, is none).
    const bool characterKey = event->key() < Qt::Key_Escape || event->key() == Qt::Key_unknown;
    if (kind == Keys::Kind::Shortcut && characterKey && printable(text)) return event->ignore();
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                         event->matches(QKeySequence::DeleteEndOfLine) ||
                         event->matches(QKeySequence::DeleteCompleteLine);
    edit(deletes ? Edit::Change : Edit::Key, [this, event, deletes] {
        if (deletes) selectWholeDeletion(*event);
        QPlainTextEdit::keyPressEvent(event);
    });
}

// Backspace deletes by code point, never half a pair; Delete the whole
// character after the caret (Keys::characterEnd); the others by the
// boundary finder's words.
void TextArea::selectWholeDeletion(const QKeyEvent& event) {
    QTextCursor c = textCursor();
    if (c.hasSelection()) return;
    if (event.matches(QKeySequence::Delete)) {
        c.setPosition(characterEnd(c.position()), QTextCursor::KeepAnchor);
        setTextCursor(c);
        return;
    }
    if (event.matches(QKeySequence::DeleteEndOfWord)) c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    else if (event.matches(QKeySequence::DeleteStartOfWord))
        c.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    else return;
    const int end = outOfPair(c.position(), c.position() > c.anchor());
    if (end == c.position()) return;
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

int TextArea::characterEnd(int at) const {
    const QTextBlock b = document()->findBlock(at);
    const int in = at - b.position();
    if (in >= b.text().size()) return std::min(at + 1, document()->characterCount() - 1);  // the line break
    return b.position() + int(Keys::characterEnd(b.text(), in));
}

int TextArea::outOfPair(int at, bool forward) const {
    const QTextBlock b = document()->findBlock(at);
    return b.position() + int(Keys::outOfPair(b.text(), at - b.position(), forward));
}

void TextArea::keepPairsWhole() {
    QTextCursor c = textCursor();
    const int anchor = c.anchor(), caret = c.position();
    const int from = std::exchange(lastCaret_, caret);
    int a = anchor, p = caret;
    if (a == p) {
        a = p = outOfPair(p, p > from);
    } else {
        a = outOfPair(a, a > p);
        p = outOfPair(p, p > a);
    }
    if (a == anchor && p == caret) return;
    c.setPosition(a);
    c.setPosition(p, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

// A commit (a dead key's or compose sequence's character, an input method's
// word) is typed as keys are, going on with the run of typing; a replacement
// range is replaced by it, and removed by an empty commit. A read-only area
// hears of no input method (read_only_text.h).
void TextArea::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty() && event->replacementLength() <= 0) return compose(*event);
    const QPointer<TextArea> alive(this);
    edit(Edit::Typed, [&] {
        // The text composed so far goes first, so that a selection held under it comes back whole.
        QInputMethodEvent ended;
        compose(ended);
        if (event->replacementLength() > 0) {
            QTextCursor c = textCursor();
            const int end = document()->characterCount() - 1;
            const int from = std::clamp(c.position() + event->replacementStart(), 0, end);
            c.setPosition(outOfPair(from, false));
            c.setPosition(outOfPair(std::min(from + event->replacementLength(), end), true), QTextCursor::KeepAnchor);
            if (committed.isEmpty()) c.removeSelectedText();
            setTextCursor(c);
        }
        typeKeys(keysOf(committed));
        if (!alive) return;
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        compose(rest);
    });
    event->accept();
}

void TextArea::compose(QInputMethodEvent& event) {
    QTextCursor c = textCursor();
    if (!event.preeditString().isEmpty() && !held_ && c.hasSelection()) {
        // The framework's text edit would delete the selection as composing
        // starts: it is held aside instead, shown as selected, and the text
        // being composed shows at its start.
        held_ = std::pair{c.anchor(), c.position()};
        QTextEdit::ExtraSelection shown;
        shown.cursor = c;
        shown.format.setBackground(palette().highlight());
        shown.format.setForeground(palette().highlightedText());
        setExtraSelections({shown});
        c.setPosition(c.selectionStart());
        setTextCursor(c);
    }
    QPlainTextEdit::inputMethodEvent(&event);
    if (event.preeditString().isEmpty()) releaseHeld();
}

void TextArea::releaseHeld() {
    if (!held_) return;
    const int end = document()->characterCount() - 1;
    QTextCursor c = textCursor();
    c.setPosition(std::min(held_->first, end));
    c.setPosition(std::min(held_->second, end), QTextCursor::KeepAnchor);
    held_.reset();
    setExtraSelections({});
    setTextCursor(c);
}

void TextArea::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    // A click ends the composing where it puts the caret: the held selection is gone.
    held_.reset();
    setExtraSelections({});
}

// As the text field: a menu, a pop-up or another window that takes the keys
// does not end the edit; leaving the area does (its steps become one).
void TextArea::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason r = event->reason();
    const bool away = FocusReasons::awayAndBack(r) || QApplication::activePopupWidget();
    if (!away) run_.end();
    QPlainTextEdit::focusOutEvent(event);
    if (held_ && textCursor().block().layout()->preeditAreaText().isEmpty()) releaseHeld();
    WindowHistory::of(this).complete(this, [] {}, !away);
}

void TextArea::contextMenuEvent(QContextMenuEvent* event) {
    const auto by = event->reason() == QContextMenuEvent::Mouse ? ContextualMenu::OpenedBy::Pointer : ContextualMenu::OpenedBy::Keys;
    if (!menu.raise(*this, mapFromGlobal(event->globalPos()), by)) event->ignore();
}

void TextArea::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) return QPlainTextEdit::dropEvent(event);
    setTextCursor(cursorForPosition(event->position().toPoint()));
    const QString dropped = event->mimeData()->text();
    edit(Edit::Change, [this, &dropped] { typePasted(dropped); });
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

void TextArea::putHistoryState(const QVariant& state) {
    if (state.typeId() != QMetaType::QString) return;
    run_.end();
    const QString put = state.toString(), now = Text();
    if (put == now) return;
    // The units both share at the start and the end, a surrogate pair whole.
    auto [start, end] = TextEdits::sharedEnds(put, now);
    start = Keys::outOfPair(now, start, false);
    end = now.size() - Keys::outOfPair(now, now.size() - end, true);
    writing_ = true;
    QTextCursor c(document());
    c.setPosition(int(start));
    c.setPosition(int(now.size() - end), QTextCursor::KeepAnchor);
    c.insertText(put.mid(start, put.size() - start - end));
    writing_ = false;
}

// A selection held under the text being composed is where the person is.
QVariant TextArea::historyPlace() const {
    if (held_) return QVariantList{held_->first, held_->second};
    const QTextCursor c = textCursor();
    return QVariantList{c.anchor(), c.position()};
}

// Only the area that has the keys shows where the person was.
void TextArea::putHistoryPlace(const QVariant& place) {
    const QVariantList p = place.toList();
    if (p.size() != 2) return;
    const int end = document()->characterCount() - 1;
    QTextCursor c = textCursor();
    if (!hasFocus()) {
        c.setPosition(0);
    } else {
        c.setPosition(std::clamp(p[0].toInt(), 0, end));
        c.setPosition(std::clamp(p[1].toInt(), 0, end), QTextCursor::KeepAnchor);
    }
    setTextCursor(c);
}
