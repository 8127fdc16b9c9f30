// A single-line text area with the framework's events. Writing the text
// from code raises TextChange when the text changes (setText) or always
// (writeText, for boxes whose handling must run on every write); typing
// raises it for each change. GotFocus and LostFocus follow the focus;
// KeyDown sees each typed key first (true: consumed), as the shared key
// texts give it (platform/key_codes.h): editing shortcuts are the box's own,
// as in any text box. A paste (Ctrl+V, the Edit menu, a middle click or a
// drop) is one edit. Each edit of the person's (a run of typed keys, a
// deletion, a paste, a cut, Edit > Clear) is a step of the window's one
// history (window_history.h), holding what the edit's checks wrote into the
// other controls and the window; Ctrl+Z and Ctrl+Shift+Z (the desktop's
// keys) and Edit > Undo step through that history from any box. A write
// from code outside every step of the window starts its history anew.
// A box's entry rules (setEntryRules) judge every key the person types and
// every deletion, and write the box's format when the editing ends.
// Cut and Edit > Clear delete as the Delete key does, through KeyDown.
// A character that an input method commits (a dead key's, a compose
// sequence's, a Japanese or Chinese input method's) is typed as a key is;
// the text being composed (the preedit) is no text of the box's: shown over
// a selection, it leaves text, selection and caret as they were until a
// commit that the box takes replaces them. Typing keeps every character it
// gives (Keys::typedCharacter), and so does a paste.
// A read-only box takes no typing and no input-method text, but keeps its
// events; the length limit refuses extra characters, each whole: a
// character that does not fit is refused (a commit or a paste stops there),
// and a longer text written from code keeps the whole characters that fit.
// A typing limit refuses them only from the keyboard or a paste: a longer
// text written from code is kept whole and can still be shortened.
// The caret and the selection's ends never stand inside a surrogate pair,
// and no deletion takes half of one, also where the framework's boundary
// finder reports a break between its halves (an emoji before a Devanagari sign).
#pragma once
#include <QColor>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/typing_run.h"
#include "app/widgets/window_history.h"
#include "platform/pasted_text.h"

class TextField : public QLineEdit, public HistoryControl {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Raises TextChange only when the text changes.
    void setText(const QString& text);
    // Raises TextChange even when the text stays the same.
    void writeText(const QString& text);

    bool ReadOnly() const { return isReadOnly(); }
    void setReadOnly(bool on);
    void setLimitText(int characters);  // 0: no limit
    void setTypingLimit(int characters);
    // What a box takes from the person and how it writes its text when the
    // editing ends. While the person types or deletes, the box shows exactly
    // what was typed (isModified() is then true: the person's text, not yet
    // in the box's format); the format is written only when the editing ends.
    struct Limits {
        double minimum, maximum;
    };
    struct EntryRules {
        // Judges a typed (or pasted) key with the text and caret as the key
        // leaves them: it may drop what cannot be typed or hold a value at a
        // limit (writing text and caret back); false refuses the key.
        std::function<bool(QString& text, int& caret)> accept;
        // A deletion (BackSpace, Delete, their word and line forms, Cut,
        // Edit > Clear) that takes a number past a limit that more digits
        // cannot bring back is refused with a beep ("625" from "62.5" where
        // 100 is the most); below a minimum above 0 it is kept (".5" of 0.5),
        // and so is a number the program wrote past a limit (a suggestion).
        std::function<Limits()> limits;
        // The person's text in the box's format, written when the editing ends.
        std::function<QString(const QString& typed)> format;
        // The decimals the format shows (0 whole numbers, n > 0 n decimals,
        // -1 three significant digits): with the limits and the system's
        // decimal mark, the kind of number a paste gives (numberKind).
        int digits = 0;
    };
    void setEntryRules(EntryRules rules);
    // A key that an acceptance takes out again (a refused character, also
    // typed over a selection; a paste whose every character it takes out) is
    // refused whole, so that the text, the selection and the caret stay as they were.
    // An acceptance for a box that cannot hold some characters: such a key is
    // refused and `refused` told (a beep). The box's change handler still
    // cleans a text that comes otherwise.
    std::function<bool(QString& text, int& caret)> refusing(QString characters, std::function<void()> refused) const;
    // Ends the editing (the box left by the person, Return or Enter, which
    // the box does itself; GO or a window's apply, which call it): a text the
    // person edited is written in the box's format; a text the program wrote stays.
    void finishEditing();
    // The person left the box by a choice in the list of a pop-up that a
    // click does not give the keys (the pop-up takes them after the choice):
    // the edit ends as when the box is left for any other control (its
    // format written, its steps one). While the list is open it goes on.
    void leaveForPopup();
    void setBold(bool bold);
    void setTextColor(const QColor& colour);
    void setBackgroundColor(const QColor& colour);
    QColor TextColor() const { return textColour_; }
    QColor BackgroundColor() const { return background_; }
    void setFocusRing(bool on);  // the framework's focus ring; off draws no focus frame

    // Selection in the framework's terms (while a preedit is shown over a
    // selection, the selection that it leaves as it was).
    int SelStart() const;
    int SelLength() const;
    void setSelStart(int start);
    void setSelLength(int length);

    // For the GotFocus and LostFocus handlers: the person entered the box
    // (Tab, Backtab, a click, a shortcut, or the first focus of its window),
    // and the person left it. The focus that goes to a menu, a popup or
    // another window and comes back is neither, and a focus that code gives
    // is no entry: a box selects all only when entered, and an Edit command
    // acts at the person's caret or selection.
    bool personEntered() const { return personEntered_; }
    bool personLeft() const { return !away_; }

    // The kind of number a box with entry rules takes, from their limits (as
    // they stand now) and decimals: a paste then gives the number it says or
    // is refused whole (text_field_paste.cpp). A box without limits takes a
    // pasted text with its line ends and tabs as blanks, judged once as a
    // whole: KeyDown hears each kind of key in it once, the rest goes in as
    // one insertion that the checks and the change handler judge once.
    std::optional<Paste::NumberKind> numberKind() const;

    // Types a text key by key at the caret (its printable characters, each
    // through KeyDown first), as the keyboard would.
    void typeText(const QString& text);

    // A read-only box tells the input method (a dead key's, a compose key's
    // or a Japanese one) that it takes no text, so that none composes there.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    using QLineEdit::inputMethodQuery;

    std::function<bool(const QString& key)> KeyDown;  // true: the key is consumed
    // Opens on a right-click at the pointer, and at the caret on the Menu key
    // and Shift+F10 (which then reach no KeyDown).
    ContextualMenuEvents menu;

public slots:
    // The clipboard's text, as one edit (typePasted).
    void paste();
    // The selection to the clipboard, as one edit.
    void cut();
    // The selection (or the character after the caret) removed, as one edit,
    // as the Delete key does (Edit > Clear).
    void del();
    // Back to the window before the person's latest step in it, and forth again.
    void undo();
    void redo();

signals:
    void TextChange();
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // For a box that handles its own keys: change runs as the box's own
    // completion of the person's edit (a rewrite on Tab), part of its step;
    // endsEdit as for WindowHistory::complete.
    void runKeepingHistory(const std::function<void()>& change, bool endsEdit = true);

public:
    QVariant historyState() const override;
    void putHistoryState(const QVariant& state) override;
    std::optional<QString> historyText(const QVariant& state) const override;
    QVariant withHistoryText(const QVariant& state, const QString& text) const override;
    QVariant historyPlace() const override;
    void putHistoryPlace(const QVariant& place) override;
    void raiseRestored() override { emit TextChange(); }
    // The typed flag: whether the text is the person's, not yet in the box's format.
    QVariant historyNote() const override { return isModified(); }
    void putHistoryNote(const QVariant& note) override { setModified(note.toBool()); }

private:
    // A pasted text as the box's kind takes it (a refused paste beeps): a
    // number typed key by key, a text box's text judged whole (pasteWhole).
    void typePasted(const QString& text);
    void pasteWhole(const QStringList& keys);
    // The acceptance that refusing() makes; a paste leaves out the keys it
    // refuses before the rest goes in, and tells once (pasteWhole).
    struct Refusal {
        const TextField* box;
        QString characters;
        std::function<void()> refused;
        bool refuses(QStringView key) const;
        bool operator()(QString& text, int& caret) const;
    };
    // Keys typed one by one at the caret as the keyboard types them, up to
    // the first that does not fit the length whole; false: the box is gone.
    bool typeKeys(const QStringList& keys);
    // One key typed at the caret: through KeyDown, then inserted where it fits whole.
    void typeKey(const QString& key);
    // The selection, else the character after the caret, deleted as the
    // Delete key deletes it (through KeyDown, within the entry rules).
    void deleteForward();
    // Whether the key fits the length limit whole, over the selection.
    bool fits(const QString& key) const;
    // Whether the box's check takes the text that typing the key over the
    // selection would leave. A refused key never reaches the line edit,
    // which would tell a screen reader the selection deleted and the key
    // inserted, and then put the text back untold.
    bool takes(const QString& key) const;
    // Whether a key's edit leaves the text as the key found it (over a
    // selection: only that deleted): the key brought nothing and is refused.
    bool bringsNothing(const QString& left) const;
    // Where an edit leaves the box: its text, caret and selection.
    struct Place {
        QString text;
        int caret = 0, selStart = 0, selLength = 0;
        bool operator==(const Place&) const = default;
    };
    Place place() const;
    // The place kept under a preedit shown over a selection, else where the box stands.
    Place keptPlace() const { return underPreedit_ ? *underPreedit_ : place(); }
    // Puts the caret and selection of a place back (its text is the box's).
    void putPlace(const Place& at);

    // Input-method text. A commit is typed as keys are, over the selection
    // the preedit was shown over; the preedit is shown by the line edit,
    // which would delete a selection as it starts: the selection is kept
    // (underPreedit_), the preedit shown at its start and the selected text
    // marked after it, until the commit or the preedit's end.
    void showPreedit(const QString& preedit, QList<QInputMethodEvent::Attribute> attributes);
    // The preedit taken out of the display without asking the input method
    // (which would commit it), and the box put back as it stood under it.
    void endPreedit();
    // The same for a text written over it: nothing is put back.
    void dropPreedit();
    // A commit with the input method's replacement of the text around the
    // caret (start from the caret, length), as the line edit does it.
    void typeCommit(const QString& committed, int start, int length);
    // Runs the line edit's own moves of a preedit: they end no run of typing.
    void composing(const std::function<void()>& moves);
    std::optional<Place> underPreedit_;
    bool preeditShown_ = false;  // the line edit shows a preedit
    bool composing_ = false;
    TypingRun<Place> run_{[this] { return place(); }};
    using Edit = TypingRun<Place>::Edit;
    // Runs an edit by the person as a step of the window's history;
    // consecutive typed characters make one step.
    void edit(Edit kind, const std::function<void()>& change);
    // The edit deletes: kept only as far as the entry rules allow.
    void deletion(const std::function<void()>& change);
    // A deletion by the line edit (a key's, Edit > Clear's), which its
    // boundary finder can end inside a surrogate pair: a forward deletion's
    // whole character is selected for it (the caret put back where the
    // deletion is refused), and any that takes half a pair takes it whole.
    void deleteWhole(const std::function<void()>& deletes, bool forward);
    void keepDeletionWhole(const QString& before);
    bool holdingChange_ = false;  // TextChange waits until the deletion is whole
    bool changeHeld_ = false;
    // A caret or a selection's end that the line edit put inside a surrogate
    // pair is moved out of it: a caret on the way it moved (from where it
    // stood), a selection widened to take the pair whole.
    void keepPairsWhole(int from);
    // Writes the text raising nothing (a text put back from the history).
    void setTextQuietly(const QString& text);
    void restyle();
    Place editFrom_;  // where the person's latest key or edit found the box
    bool writing_ = false;
    bool deleting_ = false;
    bool refused_ = false;  // the deletion being checked was refused
    int typingLimit_ = 0;
    EntryRules rules_;
    void installCheck();
    QString textBefore_;  // the text before the edit being checked
    bool personEntered_ = false;
    bool away_ = false;  // the focus went to a menu, a popup or another window
    bool focusRing_ = true;
    ContextualMenu::KeyPress menuKey_;
    QColor textColour_ = Qt::black;
    QColor background_ = Qt::white;
};
