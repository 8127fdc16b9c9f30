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
#include <utility>

#include "app/desktop.h"
#include "app/widgets/cut_text.h"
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
              const TextField::EntryRules& rules, bool& refused, QObject* parent)
        : QValidator(parent), limit_(limit), before_(before), writing_(writing), deleting_(deleting),
          rules_(rules), refused_(refused) {}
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
        // A key that the acceptance takes out again leaves the box as it was, unchanged.
        if (input != typed && input == before_) return Invalid;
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
};

}  // namespace

class TextField::History : public QObject {
public:
    using QObject::QObject;
    std::vector<Step> undo, redo;
    int editing = 0;  // depth of the edits of the window's boxes being handled
};

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    CutText::watch(*this);  // read-only, a text wider than the box ends in "…"
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        countChange();
        textBefore_ = now;
        if (writing_) return;
        // The person's text, also where the acceptance wrote it back (which
        // clears the line edit's own flag).
        setModified(true);
        emit TextChange();
    });
    restyle();
}

void TextField::setText(const QString& text) {
    if (text == QLineEdit::text()) return;
    writeText(text);
}

void TextField::writeText(const QString& text) {
    noteChange();
    // A write from code outside every edit of the window starts its history anew.
    if (history().editing == 0) clearHistory();
    writing_ = true;
    QLineEdit::setText(text);
    writing_ = false;
    emit TextChange();
}

void TextField::setReadOnly(bool on) { QLineEdit::setReadOnly(on); }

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

void TextField::finishEditing() {
    if (!isModified() || isReadOnly() || !rules_.format) return;
    setText(rules_.format(text()));
    setModified(false);
}

void TextField::installCheck() {
    if (!validator())
        setValidator(new EditCheck(typingLimit_, textBefore_, writing_, deleting_, rules_, refused_, this));
}

void TextField::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void TextField::setTextColor(const QColor& colour) {
    if (colour != textColour_) lookChanges();
    textColour_ = colour;
    restyle();
}

void TextField::setBackgroundColor(const QColor& colour) {
    if (colour != background_) lookChanges();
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
        if (key.size() > maxLength() - (QLineEdit::text().size() - selectedText().size())) break;  // whole characters only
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
    edit(false, [this] { typePasted(QApplication::clipboard()->text()); });
}

// The clipboard takes the selection only when the deletion is taken.
void TextField::cut() {
    if (!hasSelectedText()) return;
    const QPointer<TextField> alive(this);
    const QString taken = selectedText(), before = QLineEdit::text();
    del();
    if (alive && QLineEdit::text() != before) QApplication::clipboard()->setText(taken);
}

// As the Delete key: through KeyDown first, then the line edit's own deletion.
void TextField::del() {
    if (isReadOnly()) return;
    edit(false, [this] {
        deletion([this] {
            if (!(KeyDown && KeyDown(QString(QChar(Keys::Delete))))) QLineEdit::del();
        });
    });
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

// The framework's own history is cleared by every setText, which most boxes
// call while checking a keystroke; the box keeps the texts between edits.
bool TextField::asEdit(const std::function<void()>& change) {
    const QPointer<TextField> alive(this);
    const QPointer<History> window(&history());
    ++editing_;
    ++window->editing;
    change();
    if (window) --window->editing;
    if (!alive) return false;
    --editing_;
    return true;
}

TextField::Place TextField::place() const {
    return {text(), cursorPosition(), hasSelectedText() ? int(selectionStart()) : cursorPosition(),
            int(selectedText().size())};
}

TextField::Look TextField::look() const { return {text(), textColour_, background_}; }

namespace {
const char* const kChanges = "velquorBoxChanges";
}  // namespace

quint64 TextField::changes() const { return window()->property(kChanges).toULongLong(); }

void TextField::countChange() { window()->setProperty(kChanges, changes() + 1); }

void TextField::lookChanges() {
    noteChange();
    countChange();
}

bool TextField::holds(const std::vector<OtherWrite>& writes, const TextField* box) {
    return std::any_of(writes.begin(), writes.end(), [box](const OtherWrite& w) { return w.box == box; });
}

void TextField::noteChange() {
    TextField* r = recorder_.data();
    if (!r || r == this || !undoneWithOthers_ || r->window() != window()) return;
    if (!holds(r->recorded_, this)) r->recorded_.push_back({this, look(), {}});  // its look before the edit
}

void TextField::setTextQuietly(const QString& text) {
    if (text == QLineEdit::text()) return;
    writing_ = true;
    QLineEdit::setText(text);
    writing_ = false;
}

bool TextField::startRecording() {
    if (recorder_) return false;
    recorder_ = this;
    recorded_.clear();
    return true;
}

// The boxes that the edit changed, with their looks before and after it.
std::vector<TextField::OtherWrite> TextField::stopRecording() {
    if (recorder_ == this) recorder_ = nullptr;
    std::vector<OtherWrite> changed;
    for (OtherWrite& w : recorded_) {
        if (!w.box) continue;
        w.after = w.box->look();
        if (w.after != w.before) changed.push_back(w);
    }
    recorded_.clear();
    return changed;
}

// Adds writes to a step's: a box already in it keeps its look before the step.
void TextField::merge(std::vector<OtherWrite>& into, const std::vector<OtherWrite>& writes) {
    for (const OtherWrite& w : writes) {
        auto it = std::find_if(into.begin(), into.end(), [&](const OtherWrite& o) { return o.box == w.box; });
        if (it == into.end()) into.push_back(w);
        else it->after = w.after;
    }
}

void TextField::putBack(const Look& l) {
    lastTyped_ = false;
    setTextQuietly(l.text);
    setModified(false);
    if (textColour_ != l.textColour || background_ != l.background) countChange();
    textColour_ = l.textColour;
    background_ = l.background;
    restyle();
}

// A rewrite of the box's own (a check on Tab or focus loss): its history
// stays, and what it writes into other boxes joins the last step, the edit
// whose end it completes.

namespace {
const char* const kHistory = "velquorEditHistory";
}  // namespace

TextField::History& TextField::history() const {
    QWidget* w = window();
    for (QObject* c : w->children())
        if (c->objectName() == QLatin1String(kHistory))
            if (auto* h = dynamic_cast<History*>(c)) return *h;
    auto* h = new History(w);
    h->setObjectName(QString::fromLatin1(kHistory));
    return *h;
}

std::vector<TextField::Step>& TextField::undoSteps() const { return history().undo; }
std::vector<TextField::Step>& TextField::redoSteps() const { return history().redo; }

void TextField::clearHistory() {
    History& h = history();
    h.undo.clear();
    h.redo.clear();
    lastTyped_ = false;
}

// A rewrite of the box's own (a check on Tab or focus loss): the history
// stays, and what it writes into other boxes joins the last step when that
// step is this box's edit, whose end it completes.
void TextField::runKeepingHistory(const std::function<void()>& change) {
    std::vector<Step>& undo = undoSteps();
    const bool joins = !undo.empty() && undo.back().box == this && latest(undo.back());
    const bool recording = startRecording();
    if (!asEdit(change)) return;
    if (!recording) return;
    const std::vector<OtherWrite> writes = stopRecording();
    if (!joins) return;
    std::vector<Step>& steps = undoSteps();
    if (steps.empty()) return;
    merge(steps.back().others, writes);
    steps.back().changes = changes();
    if (!writes.empty()) redoSteps().clear();
}

// A typed key goes on with the run of typing when the box is as the run's
// last key left it, caret and selection included: a check that rewrote a key
// and selected its text (an emptied name's default, a size's 1) leaves the
// next key in the run, while a caret or selection the person moved, or an
// edit in another box, starts a new step.
void TextField::edit(bool typing, const std::function<void()>& change) {
    const Place before = place();
    const Look colours = look();
    const bool modifiedBefore = isModified();
    const quint64 changesBefore = changes();
    const std::vector<Step>& was = undoSteps();
    const bool onLatest = !was.empty() && was.back().box == this && latest(was.back());
    const bool recording = startRecording();
    if (!asEdit(change) || editing_ > 0) return;
    const std::vector<OtherWrite> writes = recording ? stopRecording() : std::vector<OtherWrite>{};
    const bool goesOn = typing && lastTyped_ && onLatest && before == afterLast_;
    std::vector<Step>& undo = undoSteps();
    if (text() == before.text && writes.empty()) {
        // A key that the box's check wrote back to the same text ("2." over
        // "2.00") still moves the caret along the run of typing.
        if (goesOn && !undo.empty()) {
            afterLast_ = place();
            undo.back().changes = changes();
        }
        return;
    }
    if (goesOn && !undo.empty()) merge(undo.back().others, writes);
    else undo.push_back({this, before.text, colours.textColour, colours.background, before.caret, modifiedBefore, writes,
                         changesBefore});
    undo.back().changes = changes();
    redoSteps().clear();
    lastTyped_ = typing;
    afterLast_ = place();
}

// The step's text is written as an edit, so that the box checks it as it
// checks typing and the history stays. When the step is the window's latest
// change, every box is then put back as the step found it: the boxes that
// the step wrote, those that this restore's check wrote (the step left them
// as they were), and this box where its check rewrote the step's text. An
// older step (the window changed since, outside the history) gives back this
// box's text alone, and the check derives the rest from what the window
// holds now. The step back records every box that the restore changed; the
// step before it becomes the window's latest when nothing came between them.
void TextField::restore(std::vector<Step>& from, std::vector<Step>& to) {
    const Step step = from.back();
    from.pop_back();
    const bool wholeWindow = latest(step);
    Step back{this, text(), textColour_, background_, cursorPosition(), isModified(), {}, changes()};
    const bool recording = startRecording();
    if (!asEdit([&] { restoreText(step.text); })) return;
    std::vector<OtherWrite> touched = recording ? stopRecording() : std::vector<OtherWrite>{};
    if (wholeWindow) {
        // touched holds each box as it stood before this restore.
        for (auto w = step.others.rbegin(); w != step.others.rend(); ++w) {
            if (!w->box) continue;
            if (!holds(touched, w->box)) touched.push_back({w->box, w->box->look(), {}});
            w->box->putBack(w->before);
        }
        for (const OtherWrite& d : touched)
            if (d.box && !holds(step.others, d.box)) d.box->putBack(d.before);
    }
    if (wholeWindow) putBack({step.text, step.textColour, step.background});
    setTextQuietly(step.text);
    setModified(step.modified);
    setCursorPosition(std::min(step.caret, int(text().size())));
    for (const OtherWrite& t : touched)
        if (t.box && t.box->look() != t.before) back.others.push_back({t.box, t.before, t.box->look()});
    back.changes = changes();
    if (wholeWindow && !from.empty() && from.back().changes == step.changesBefore) from.back().changes = changes();
    to.push_back(back);
    lastTyped_ = false;
    emit HistoryRestored();
}

void TextField::step(bool undoing) {
    std::vector<Step>& from = undoing ? undoSteps() : redoSteps();
    // Steps of boxes that are gone (a list cell's editor) or read-only now are passed over.
    while (!from.empty() && (!from.back().box || from.back().box->isReadOnly())) from.pop_back();
    if (from.empty()) return;
    TextField* box = from.back().box;
    box->restore(from, undoing ? redoSteps() : undoSteps());
}

void TextField::undo() { step(true); }
void TextField::redo() { step(false); }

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
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    const auto key = [this, event] {
        if (KeyDown) {
            const QString k = Keys::text(*event);
            if (!k.isEmpty() && KeyDown(k)) return;
        }
        QLineEdit::keyPressEvent(event);
    };
    // The editing ends on Return and Enter: the format is written before
    // the box's own handling of the key (GO, a default button) reads the value.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) runKeepingHistory([this] { finishEditing(); });
    // With Ctrl, BackSpace and Delete remove a word; they are deletions as the keys alone are.
    const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                         event->matches(QKeySequence::DeleteEndOfLine) || event->matches(QKeySequence::DeleteCompleteLine);
    edit(Keys::kind(*event) == Keys::Kind::Character, [this, &key, deletes] {
        if (deletes) deletion(key);
        else key();
    });
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
    // The X11 selection's middle-click paste, typed as any other paste.
    QClipboard* c = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && c->supportsSelection() && !isReadOnly()) {
        deselect();
        edit(false, [this, c] { typePasted(c->text(QClipboard::Selection)); });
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
    edit(false, [this, event] { typePasted(event->mimeData()->text()); });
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

// The rewrite of a box that is left is the box's own: its history stays.
void TextField::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason r = event->reason();
    away_ = r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason || r == Qt::MenuBarFocusReason;
    runKeepingHistory([&] {
        if (!away_) finishEditing();
        QLineEdit::focusOutEvent(event);
        emit LostFocus();
    });
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
    if (!menu.raise(*this, event->pos())) event->ignore();
}
