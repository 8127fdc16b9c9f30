// The kit's text field of several lines (a report's notes), with the text
// field's rules (text_field.h): a typed key, an input method's commit and a
// paste are typed as whole characters (Keys::typedKeys), each through the
// area's refused characters and its length limit, and a paste stops at the
// first character that does not fit; Return types a line break, a paste
// keeps its line ends (Paste::intoTextArea) and Tab moves the focus on. The
// text being composed shows at the caret and is no text of the area's: over a
// selection it leaves the selection as it is until a commit the area takes
// replaces it. Each edit of the person's (a run of typed keys, a deletion, a
// paste, a cut, Edit > Clear) is a step of the window's one history
// (window_history.h), and the steps of one visit become one as the area is
// left; Ctrl+Z, Ctrl+Shift+Z and Edit > Undo step through that history. The
// area keeps no undo of its own. Writing the text from code raises
// TextChange when the text changes, and so does every edit that changes it.
// As in the text field, no caret, selection end or deletion parts a surrogate pair.
#pragma once
#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <utility>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/typing_run.h"
#include "app/widgets/window_history.h"

class TextArea : public QPlainTextEdit, public HistoryControl {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    // The text, line breaks as LF, every character as typed (a no-break space too).
    QString Text() const;
    // Raises TextChange only when the text changes; a text longer than the
    // limit keeps the whole characters that fit.
    void setText(const QString& text);
    void setLimitText(int units);  // UTF-16 units; 0: no limit
    // Characters the area cannot hold: a key that holds one is refused, the
    // other keys of a paste or commit go in, and refused is told once per edit.
    void setRefused(QString characters, std::function<void()> refused);
    int cursorPosition() const { return textCursor().position(); }
    void setCursorPosition(int position);

    ContextualMenuEvents menu;

public slots:
    void paste();  // the clipboard's text, typed, as one edit
    void cut();    // the selection to the clipboard, as one edit
    void del();    // the selection (or the character after the caret) removed, as one edit
    void undo();   // the window's history
    void redo();

signals:
    void TextChange();

public:
    QVariant historyState() const override { return Text(); }
    // Writes only the range where the text put back differs, so that an
    // undo in a long note does not lay the whole note out again.
    void putHistoryState(const QVariant& state) override;
    std::optional<QString> historyText(const QVariant& state) const override {
        return state.typeId() == QMetaType::QString ? std::optional(state.toString()) : std::nullopt;
    }
    QVariant withHistoryText(const QVariant&, const QString& text) const override { return text; }
    QVariant historyPlace() const override;
    void putHistoryPlace(const QVariant& place) override;
    void raiseRestored() override { emit TextChange(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Every other road of a paste (a middle click) comes here.
    void insertFromMimeData(const QMimeData* source) override;

private:
    struct Place {
        QString text;
        int anchor = 0, position = 0;
        bool operator==(const Place&) const = default;
    };
    Place place() const;
    // Each edit by the person a step of the window's history; consecutive typed keys make one step.
    TypingRun<Place> run_{[this] { return place(); }};
    using Edit = TypingRun<Place>::Edit;
    void edit(Edit kind, const std::function<void()>& change) { run_.edit(this, kind, change); }
    // Puts keys in at the caret, over the selection, as the rules take them.
    void typeKeys(const QStringList& keys);
    void typePasted(const QString& pasted);
    bool refuses(const QString& key) const;
    // The text being composed: a selection it starts over is held aside, shown but kept.
    void compose(QInputMethodEvent& event);
    void releaseHeld();
    // Place at of the document moved out of a surrogate pair it lies inside
    // (forward to its end, else back to its start).
    int outOfPair(int at, bool forward) const;
    // Where the character after place at of the document ends, as Delete
    // deletes it (Keys::characterEnd; a line's end: its line break).
    int characterEnd(int at) const;
    // A caret or a selection's end that the text edit put inside a surrogate
    // pair (where its boundary finder reports a break there) is moved out of
    // it: a caret on the way it moved, a selection widened to take the pair.
    void keepPairsWhole();
    // A deletion key's range as the text edit finds it (Delete, and a word's
    // with Ctrl), widened to take a pair whole, selected for it to delete.
    void selectWholeDeletion(const QKeyEvent& event);
    int lastCaret_ = 0;  // where the caret stood before its latest move
    int limit_ = 0;
    QString refused_;
    std::function<void()> tellRefused_;
    bool writing_ = false;
    QString shown_;                           // the text as last told by TextChange
    std::optional<std::pair<int, int>> held_;  // a selection under the text being composed: anchor, position
};
