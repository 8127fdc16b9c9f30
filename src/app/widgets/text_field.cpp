#include "app/widgets/text_field.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTextCharFormat>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "app/desktop.h"
#include "app/accessibility/accessible_events.h"
#include "app/widgets/cut_text.h"
#include "app/widgets/focus_reasons.h"
#include "platform/key_codes.h"

namespace {

// Judges the person's edits by the box's entry rules: typed and pasted keys
// that make the text longer than the typing limit are refused, the others
// go to the box's acceptance; a deletion is refused only where it takes a
// number past a limit (a value the program wrote past one, a suggestion,
// can still be edited). A text written from code passes whole, and so does
// the text as it stands (the line edit asks again on Return and on leaving).
class EditCheck : public QValidator {
public:
    EditCheck(const int& limit, const QString& before, const bool& writing, const bool& deleting,
              const TextField::EntryRules& rules, bool& refused, std::function<bool(const QString&)> bringsNothing,
              QObject* parent)
        : QValidator(parent), limit_(limit), before_(before), writing_(writing), deleting_(deleting),
          rules_(rules), refused_(refused), bringsNothing_(std::move(bringsNothing)) {}
    State validate(QString& input, int& caret) const override {
        if (writing_ || input == before_) return Acceptable;
        const qsizetype n = input.size();
        if (limit_ > 0 && n > limit_ && n > before_.size()) return Invalid;
        if (deleting_) {
            if (rules_.limits && pastLimit(input, rules_.limits()) && !pastLimit(before_, rules_.limits())) {
                refused_ = true;
                return Invalid;
            }
            return Acceptable;
        }
        if (!rules_.accept) return Acceptable;
        const QString typed = input;
        if (!rules_.accept(input, caret)) return Invalid;
        // A key that the acceptance takes out again leaves the box as it was,
        // also a selection it was typed over.
        if (input != typed && bringsNothing_(input)) return Invalid;
        return Acceptable;
    }

private:
    // A number that no further digit brings within the limits: above a
    // maximum of 0 or more, or below a minimum of 0 or less.
    static bool pastLimit(const QString& text, TextField::Limits l) {
        QString t = text;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool number = false;
        const double v = t.toDouble(&number);
        if (!number) return false;
        return (v > l.maximum && l.maximum >= 0) || (v < l.minimum && l.minimum <= 0);
    }
    const int& limit_;
    const QString& before_;
    const bool& writing_;
    const bool& deleting_;
    const TextField::EntryRules& rules_;
    bool& refused_;
    std::function<bool(const QString&)> bringsNothing_;
};

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    CutText::watch(*this);  // read-only, a text wider than the box ends in "…"
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        textBefore_ = now;
        if (writing_) return;
        // The person's text, also where the acceptance wrote it back (which
        // clears the line edit's own flag).
        setModified(true);
        if (holdingChange_) changeHeld_ = true;
        else emit TextChange();
    });
    // A caret or selection moved other than by typing (a key, a click, a
    // write) ends the run of typing, also where it comes back to where the
    // run left it. The line edit moves them only once it has taken a
    // preedit away (a click in the box): the place under it is gone then.
    const auto moved = [this] {
        if (composing_) return;
        run_.moved();
        underPreedit_.reset();
        preeditShown_ = false;
    };
    connect(this, &QLineEdit::cursorPositionChanged, this, moved);
    connect(this, &QLineEdit::selectionChanged, this, moved);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int from, int) { keepPairsWhole(from); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { keepPairsWhole(cursorPosition()); });
    restyle();
}

void TextField::setText(const QString& text) {
    if (Keys::wholeCharacters(text, maxLength()) == QLineEdit::text()) return;
    writeText(text);
}

// A text longer than the length limit keeps the whole characters that fit.
void TextField::writeText(const QString& text) {
    dropPreedit();
    writing_ = true;
    QLineEdit::setText(Keys::wholeCharacters(text, maxLength()));
    writing_ = false;
    emit TextChange();
}

void TextField::setReadOnly(bool on) {
    if (on) endPreedit();
    QLineEdit::setReadOnly(on);
}

void TextField::setLimitText(int characters) { setMaxLength(characters > 0 ? characters : 32767); }

void TextField::setTypingLimit(int characters) {
    textBefore_ = text();
    typingLimit_ = characters;
    installCheck();
}

void TextField::setEntryRules(EntryRules rules) {
    rules_ = std::move(rules);
    installCheck();
}

std::function<bool(QString&, int&)> TextField::refusing(QString characters, std::function<void()> refused) const {
    return Refusal{this, std::move(characters), std::move(refused)};
}

bool TextField::Refusal::refuses(QStringView key) const {
    return std::any_of(key.begin(), key.end(), [this](QChar c) { return characters.contains(c); });
}

bool TextField::Refusal::operator()(QString& text, int&) const {
    QString kept;
    for (const QChar c : text)
        if (!characters.contains(c)) kept += c;
    if (kept.size() == text.size()) return true;
    // A key that brings nothing but what is refused leaves the box as it
    // found it, its selection too. A longer text (an insertion by code)
    // goes on to the box's own clean-up.
    const bool nothingElse = box->bringsNothing(kept);
    if (nothingElse) refused();
    return !nothingElse;
}

bool TextField::bringsNothing(const QString& left) const {
    const QString& before = textBefore_;
    const Place& at = editFrom_;
    return left == before || (at.text == before && at.selLength > 0 &&
                              left == before.left(at.selStart) + before.mid(at.selStart + at.selLength));
}

// The typing limit as its check judges it: a text longer than the limit
// may be typed over as long as it grows no longer.
bool TextField::fits(const QString& key) const {
    const qsizetype now = QLineEdit::text().size(), after = now - selectedText().size() + key.size();
    return after <= maxLength() && (typingLimit_ <= 0 || after <= typingLimit_ || after <= now);
}

bool TextField::takes(const QString& key) const {
    const QValidator* check = validator();
    if (!check || isReadOnly()) return true;
    const QString now = QLineEdit::text();
    const int from = hasSelectedText() ? int(selectionStart()) : cursorPosition();
    QString left = now.left(from) + key + now.mid(from + selectedText().size());
    int caret = from + int(key.size());
    return check->validate(left, caret) != QValidator::Invalid;
}

void TextField::finishEditing() {
    if (!isModified() || isReadOnly() || !rules_.format) return;
    setText(rules_.format(text()));
    setModified(false);
}

void TextField::installCheck() {
    if (!validator())
        setValidator(new EditCheck(typingLimit_, textBefore_, writing_, deleting_, rules_, refused_,
                                   [this](const QString& left) { return bringsNothing(left); }, this));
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

int TextField::SelStart() const { return keptPlace().selStart; }
int TextField::SelLength() const { return keptPlace().selLength; }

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
// that left the box as it was is not typed again until the box changes (typeKeys).
void TextField::typeText(const QString& text) {
    if (isReadOnly()) return;
    const EchoMode shown = echoMode();
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(NoEcho);
    if (!typeKeys(Keys::typedKeys(text))) return;
    setEchoMode(shown);
    setInputMethodHints(hints);
}

// A key that left the box as it was (refused by a check, which may recompute
// the window) would leave it so again: it is not typed again until the box
// changes. Each other key is typed with the box's checks, as the keyboard types it.
bool TextField::typeKeys(const QStringList& keys) {
    const QPointer<TextField> alive(this);
    Place at = place();
    QSet<QString> refused;  // keys that left the box as it is now
    for (const QString& key : keys) {
        if (refused.contains(key)) continue;
        if (!fits(key)) break;  // whole characters only, none after one that does not fit
        typeKey(key);
        if (!alive) return false;
        Place now = place();
        if (now == at) {
            refused.insert(key);
        } else {
            at = std::move(now);
            refused.clear();
        }
    }
    return true;
}

void TextField::typeKey(const QString& key) {
    editFrom_ = place();
    if (!(KeyDown && KeyDown(key)) && fits(key) && takes(key)) insert(key);
}

void TextField::paste() {
    edit(Edit::Change, [this] { typePasted(QApplication::clipboard()->text()); });
}

// The clipboard takes the selection only when the deletion is taken. A cut
// ends the run of typing also where it cuts nothing: keys typed after it are
// a step of their own.
void TextField::cut() {
    if (!hasSelectedText()) {
        run_.end();
        return;
    }
    const QPointer<TextField> alive(this);
    const QString taken = selectedText(), before = QLineEdit::text();
    del();
    if (alive && QLineEdit::text() != before) QApplication::clipboard()->setText(taken);
}

void TextField::del() {
    if (isReadOnly()) return;
    edit(Edit::Change, [this] { deleteForward(); });
}

// As the Delete key: through KeyDown first, then the line edit's own deletion.
void TextField::deleteForward() {
    deletion([this] {
        if (!(KeyDown && KeyDown(QString(QChar(Keys::Delete))))) deleteWhole([this] { QLineEdit::del(); }, true);
    });
}

void TextField::deleteWhole(const std::function<void()>& deletes, bool forward) {
    const QString before = text();
    const int caret = cursorPosition();
    const int end = !forward || hasSelectedText() ? caret : int(Keys::characterEnd(before, caret));
    const bool selected = end > caret + 1;
    if (selected) setSelection(caret, end - caret);
    // The text as the deletion leaves it is told once, whole.
    const bool wasHolding = std::exchange(holdingChange_, true);
    changeHeld_ = false;
    deletes();
    keepDeletionWhole(before);
    holdingChange_ = wasHolding;
    if (std::exchange(changeHeld_, false) && !wasHolding && text() != before) emit TextChange();
    if (selected && text() == before) setCursorPosition(caret);
}

// A deletion that took part of a character beyond the basic plane (the
// line edit's word deletion that does not move the caret deletes the
// finder's character after it: Ctrl+Shift+Backspace at the start) takes
// the rest of it too; where that is refused, the text is put back. The
// range is the deletion's own: the line edit removes one range and leaves
// the caret at its start (never guessed by comparing the texts, which read
// two characters that share their first unit as one range reaching into both).
void TextField::keepDeletionWhole(const QString& before) {
    const QString now = text();
    if (now.size() >= before.size()) return;
    const int from = cursorPosition();
    const qsizetype to = from + (before.size() - now.size());
    const QStringView was(before), is(now);
    if (to > before.size() || was.left(from) != is.left(from) || was.mid(to) != is.mid(from)) return;
    const int first = int(Keys::outOfPair(before, from, false)), last = int(Keys::outOfPair(before, to, true));
    if (first == from && last == to) return;
    setSelection(first, int(from - first + (last - to)));
    QLineEdit::del();
    if (text() != before.left(first) + before.mid(last)) {
        writing_ = true;
        QLineEdit::setText(before);
        writing_ = false;
        setCursorPosition(from);
    }
}

void TextField::keepPairsWhole(int from) {
    if (composing_) return;
    const QString t = text();
    const int caret = cursorPosition();
    if (!hasSelectedText()) {
        if (Keys::insidePair(t, caret)) setCursorPosition(int(Keys::outOfPair(t, caret, caret > from)));
        return;
    }
    const int start = selectionStart(), end = selectionEnd();
    const int first = int(Keys::outOfPair(t, start, false)), last = int(Keys::outOfPair(t, end, true));
    if (first == start && last == end) return;
    if (caret == start) setSelection(last, first - last);
    else setSelection(first, last - first);
}

void TextField::deletion(const std::function<void()>& change) {
    const bool outer = !deleting_;
    deleting_ = true;
    refused_ = false;
    change();
    if (!outer) return;
    deleting_ = false;
    if (std::exchange(refused_, false)) Desktop::beep();  // the text stays as it was
}

TextField::Place TextField::place() const {
    return {text(), cursorPosition(), hasSelectedText() ? int(selectionStart()) : cursorPosition(),
            int(selectedText().size())};
}

namespace {

// A box's value as its window's history keeps it: one small value, since a
// step keeps it before and after for every box it changed (of its text,
// what the step changed of it).
struct KeptBox {
    QString text;
    QColor colour, background;
    bool readOnly = false;
    bool operator==(const KeptBox&) const = default;
};

}  // namespace

Q_DECLARE_METATYPE(KeptBox)

QVariant TextField::historyState() const {
    return QVariant::fromValue(KeptBox{text(), textColour_, background_, isReadOnly()});
}

std::optional<QString> TextField::historyText(const QVariant& state) const {
    if (state.metaType() != QMetaType::fromType<KeptBox>()) return std::nullopt;
    return state.value<KeptBox>().text;
}

QVariant TextField::withHistoryText(const QVariant& state, const QString& text) const {
    if (state.metaType() != QMetaType::fromType<KeptBox>()) return state;
    KeptBox s = state.value<KeptBox>();
    s.text = text;
    return QVariant::fromValue(s);
}

void TextField::putHistoryState(const QVariant& state) {
    if (state.metaType() != QMetaType::fromType<KeptBox>()) return;
    const KeptBox s = state.value<KeptBox>();
    run_.end();
    setTextQuietly(s.text);
    textColour_ = s.colour;
    background_ = s.background;
    QLineEdit::setReadOnly(s.readOnly);
    restyle();
}

QVariant TextField::historyPlace() const {
    const Place p = keptPlace();
    return QVariantList{p.caret, p.selStart, p.selLength};
}

// Only the box that has the keys shows where the person was; another keeps no selection.
void TextField::putHistoryPlace(const QVariant& place) {
    const QVariantList p = place.toList();
    if (p.size() != 3) return;
    if (!hasFocus()) {
        deselect();
        setCursorPosition(0);
        return;
    }
    const int n = int(text().size());
    if (p[2].toInt() > 0) setSelection(std::min(p[1].toInt(), n), p[2].toInt());
    else setCursorPosition(std::min(p[0].toInt(), n));
}

void TextField::setTextQuietly(const QString& text) {
    dropPreedit();
    if (text == QLineEdit::text()) return;
    writing_ = true;
    QLineEdit::setText(text);
    writing_ = false;
}

// A rewrite of the box's own (a check on Tab or focus loss) completes the
// person's edit: part of its step when that is the window's latest.
void TextField::runKeepingHistory(const std::function<void()>& change, bool endsEdit) {
    WindowHistory::of(this).complete(this, change, endsEdit);
}

void TextField::edit(Edit kind, const std::function<void()>& change) {
    editFrom_ = place();
    run_.edit(this, kind, change);
}

void TextField::undo() { WindowHistory::of(this).undo(); }
void TextField::redo() { WindowHistory::of(this).redo(); }

void TextField::keyPressEvent(QKeyEvent* event) {
    // A key that reaches the box while a preedit is shown (one the input
    // method passes on) acts where the box stands, not where the preedit is.
    if (Keys::kind(*event) != Keys::Kind::None || !event->text().isEmpty()) endPreedit();
    // The Menu key and Shift+F10 open the box's menu at its caret.
    if (menuKey_.opens(*event) && menu.ConstructContextualMenu) {
        menu.raise(*this, ContextualMenu::keyPoint(cursorRect()), ContextualMenu::OpenedBy::Keys);
        return;
    }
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
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    // A key that types text: one character (Keys::Kind::Character), or more
    // that a keyboard's key gives at once.
    const QString typedText = event->text();
    const Keys::Kind keyKind = Keys::kind(*event);
    const bool types = keyKind == Keys::Kind::Character ||
                       (keyKind == Keys::Kind::None && !typedText.isEmpty() &&
                        Keys::typedKeys(typedText).join(QString()) == typedText);
    // With Ctrl, BackSpace and Delete remove a word; they are deletions as the keys alone are.
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                         event->matches(QKeySequence::DeleteEndOfLine) || event->matches(QKeySequence::DeleteCompleteLine);
    const auto key = [this, event, types, deletes, &typedText] {
        if (KeyDown) {
            const QString k = Keys::text(*event);
            if (!k.isEmpty() && KeyDown(k)) return;
        }
        // A character that does not fit is refused whole, also one beyond the
        // basic plane that the line edit types with Alt or Meta held (it would
        // keep the half that fits).
        const bool pair = std::any_of(typedText.begin(), typedText.end(), [](QChar c) { return c.isSurrogate(); });
        if ((types || pair) && !isReadOnly() && !fits(typedText)) return;
        // A key the check refuses changes nothing, and tells nothing.
        if (types && !deletes && !takes(typedText)) return;
        if (deletes && !isReadOnly())
            deleteWhole([this, event] { QLineEdit::keyPressEvent(event); }, event->matches(QKeySequence::Delete));
        else QLineEdit::keyPressEvent(event);
    };
    // The editing ends on Return and Enter: the format is written before
    // the box's own handling of the key (GO, a default button) reads the value.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) runKeepingHistory([this] { finishEditing(); });
    const Edit kind = types ? Edit::Typed : deletes ? Edit::Change : Edit::Key;
    edit(kind, [this, &key, deletes] {
        if (deletes) deletion(key);
        else key();
    });
}

// What an input method commits (a dead key's or a compose sequence's
// character, a word of a Japanese or Chinese input method) is typed as keys
// are: through KeyDown and the box's checks, going on with the run of typing
// under way, over the selection a preedit was shown over, so that a commit
// the box refuses leaves text, selection and caret as they were. The text
// being composed (the preedit) is shown and no text of the box's. A box that
// takes no typing takes no input-method text: nothing is shown, nothing kept.
void TextField::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    if (isReadOnly()) {
        endPreedit();
        return;
    }
    const QString committed = event->commitString();
    if (!committed.isEmpty() || event->replacementLength() > 0) {
        endPreedit();
        const QPointer<TextField> alive(this);
        edit(Edit::Typed, [&] { typeCommit(committed, event->replacementStart(), event->replacementLength()); });
        if (!alive) return;
    }
    showPreedit(event->preeditString(), event->attributes());
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled && isReadOnly()) return false;
    return QLineEdit::inputMethodQuery(query);
}

void TextField::showPreedit(const QString& preedit, QList<QInputMethodEvent::Attribute> attributes) {
    if (preedit.isEmpty()) {  // none, or it ends: Escape, or a commit
        composing([&] {
            QInputMethodEvent rest(QString(), attributes);
            QLineEdit::inputMethodEvent(&rest);
        });
        preeditShown_ = false;
        endPreedit();
        return;
    }
    if (!underPreedit_ && hasSelectedText()) {
        underPreedit_ = place();
        composing([this] {
            const int start = selectionStart();
            deselect();
            setCursorPosition(start);
        });
    }
    if (underPreedit_) {
        // The selected text, after the preedit, marked as what a commit replaces.
        QTextCharFormat marked;
        marked.setBackground(palette().brush(QPalette::Highlight));
        marked.setForeground(palette().brush(QPalette::HighlightedText));
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, int(preedit.size()),
                                                   underPreedit_->selLength, marked);
    }
    composing([&] {
        QInputMethodEvent shown(preedit, attributes);
        QLineEdit::inputMethodEvent(&shown);
    });
    preeditShown_ = true;
}

void TextField::endPreedit() {
    if (preeditShown_) {
        composing([this] {
            QInputMethodEvent none;
            QLineEdit::inputMethodEvent(&none);
        });
        preeditShown_ = false;
    }
    if (!underPreedit_) return;
    const Place under = *std::exchange(underPreedit_, std::nullopt);
    if (under.text == text()) composing([&] { putPlace(under); });
}

void TextField::dropPreedit() {
    underPreedit_.reset();
    endPreedit();
}

void TextField::composing(const std::function<void()>& moves) {
    const bool was = std::exchange(composing_, true);
    moves();
    composing_ = was;
}

void TextField::putPlace(const Place& at) {
    const int n = int(text().size());
    if (at.selLength <= 0) {
        setCursorPosition(std::min(at.caret, n));
    } else if (at.caret == at.selStart) {  // selected towards the start
        setSelection(std::min(at.selStart + at.selLength, n), -at.selLength);
    } else {
        setSelection(std::min(at.selStart, n), at.selLength);
    }
}

// The line edit deletes the selection, then the range from the caret (one
// that ends within the text), and inserts the commit there; where its check
// refuses the result, the whole event is undone. So here: a deletion that
// the entry rules refuse, or a commit refused whole after a deletion, leaves
// the box as the event found it.
void TextField::typeCommit(const QString& committed, int start, int length) {
    const Place found = place();
    const bool modified = isModified();
    const auto refuse = [&] {
        if (text() != found.text) {
            setTextQuietly(found.text);
            setModified(modified);
            emit TextChange();  // the window computes from the text put back
        }
        putPlace(found);
    };
    if (length > 0) {
        if (hasSelectedText()) {
            deleteForward();
            if (text() == found.text) return refuse();
        }
        const QString before = text();
        const int caret = cursorPosition(), from = std::max(0, caret + start);
        int first = from;  // where the deletion begins, taking a surrogate pair whole
        if (from + length <= int(before.size())) {
            first = int(Keys::outOfPair(before, from, false));
            const int last = int(Keys::outOfPair(before, from + length, true));
            setSelection(first, last - first);
            deleteForward();
            if (text() == before) return refuse();
        }
        const int n = int(text().size());
        if (committed.isEmpty())
            setCursorPosition(std::clamp(start <= 0 ? caret - std::min(-start, length) - (from - first) : caret, 0, n));
        else setCursorPosition(std::min(first, n));
    }
    const bool deleted = text() != found.text;
    const Place typedFrom = place();
    if (!typeKeys(Keys::typedKeys(committed))) return;
    if (deleted && !committed.isEmpty() && place() == typedFrom) refuse();
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
    // The X11 selection's middle-click paste, typed as any other paste.
    QClipboard* c = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && c->supportsSelection() && !isReadOnly()) {
        deselect();
        edit(Edit::Change, [this, c] { typePasted(c->text(QClipboard::Selection)); });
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
    edit(Edit::Change, [this, event] { typePasted(event->mimeData()->text()); });
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

void TextField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason r = event->reason();
    // A window's first focus counts as an entry unless the focus only came back.
    personEntered_ = FocusReasons::byPerson(r) || (r == Qt::ActiveWindowFocusReason && !away_);
    away_ = false;
    AccessibleEvents::tellFocus(*this);  // before the caret and selection the line edit moves now
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

void TextField::leaveForPopup() {
    if (window()->focusWidget() != this || WindowHistory::of(this).restoring()) return;
    away_ = false;
    run_.end();
    runKeepingHistory([this] {
        finishEditing();
        emit LostFocus();
    });
}

// The rewrite of a box that is left is the box's own: its history stays.
void TextField::focusOutEvent(QFocusEvent* event) {
    // A preedit still shown (the input method, asked to commit as the keys
    // went, committed nothing) ends: the box as it stood under it.
    endPreedit();
    const Qt::FocusReason r = event->reason();
    // A pop-up's list that opens takes the keys by code: the box is not left.
    away_ = FocusReasons::awayAndBack(r) || QApplication::activePopupWidget();
    // A box left ends its run of typing: keys typed on coming back are a step of their own.
    if (!away_) run_.end();
    // A box that an undo or a redo hides keeps the text put back: the restore
    // puts the window back whole, and a format written now no step would hold.
    const bool restoring = WindowHistory::of(this).restoring();
    // Only a box the person left ends its edit (its steps become one).
    runKeepingHistory([&] {
        if (!away_ && !restoring) finishEditing();
        // A menu opened by its key (Alt+E) takes the keys for the menu bar,
        // the first one of a session from the box itself: the line edit drops
        // its selection for that reason alone. The box keeps it, as for a
        // popup, so that the Edit command acts on it.
        if (r == Qt::MenuBarFocusReason) {
            QFocusEvent kept(QEvent::FocusOut, Qt::PopupFocusReason);
            QLineEdit::focusOutEvent(&kept);
        } else {
            AccessibleEvents::leaveUntold(*this, [this, event] { QLineEdit::focusOutEvent(event); });
        }
        emit LostFocus();
    }, !away_);
}

// A click's menu opens at the pointer; a window system's contextual event
// from the keyboard at the caret, as the menu keys open it (once per key).
void TextField::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse && menu.ConstructContextualMenu) {
        if (!menuKey_.answered(*event))
            menu.raise(*this, ContextualMenu::keyPoint(cursorRect()), ContextualMenu::OpenedBy::Keys);
        return;
    }
    if (!menu.raise(*this, event->pos())) event->ignore();
}
