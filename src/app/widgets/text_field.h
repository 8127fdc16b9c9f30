// A single-line text area with the framework's events. Writing the text
// from code raises TextChange when the text changes (setText) or always
// (writeText, for boxes whose handling must run on every write); typing
// raises it for each change. GotFocus and LostFocus follow the focus;
// KeyDown sees each typed key first (true: consumed), as the shared key
// texts give it (platform/key_codes.h): editing shortcuts are the box's own,
// as in any text box. A paste (Ctrl+V, the Edit menu, a middle click or a
// drop) is typed key by key, so that the length limit and the box's checks
// treat it as they treat typing the same text. Undo and redo (the
// desktop's keys, Ctrl+Z and Ctrl+Shift+Z on X11, and Edit > Undo) step
// through the person's edits even where the box rewrote its text while
// checking them; a run of typed keys is one step, and Edit > Clear is one
// edit as Delete is; a write from code outside an edit starts the history
// anew. A read-only box takes no typing but keeps its events; the length
// limit refuses extra characters. A typing limit refuses them only from the
// keyboard or a paste: a longer text written from code is kept whole and
// can still be shortened.
#pragma once
#include <QColor>
#include <QLineEdit>
#include <functional>
#include <vector>

#include "app/widgets/contextual_menu.h"

class TextField : public QLineEdit {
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
    void setBold(bool bold);
    void setTextColor(const QColor& colour);
    void setBackgroundColor(const QColor& colour);
    QColor TextColor() const { return textColour_; }
    QColor BackgroundColor() const { return background_; }
    void setFocusRing(bool on);  // the framework's focus ring; off draws no focus frame

    // Selection in the framework's terms.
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

    // Types a text key by key at the caret (its printable characters, each
    // through KeyDown first), as the keyboard would.
    void typeText(const QString& text);

    std::function<bool(const QString& key)> KeyDown;  // true: the key is consumed
    ContextualMenuEvents menu;

public slots:
    // The clipboard's text, typed (typeText), as one edit.
    void paste();
    // The selection to the clipboard, as one edit.
    void cut();
    // The selection (or the character after the caret) removed, as one edit,
    // as the Delete key does (Edit > Clear).
    void del();
    // Back to the text before the last edit, and forth again (a field with
    // its own step may add to them).
    virtual void undo();
    virtual void redo();

signals:
    void TextChange();
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // For a box that handles its own keys: change runs as an edit by the
    // person (an undo step; typing continues a run of typed characters), or
    // as a rewrite of the box's own (a check on Tab or focus loss), which
    // keeps the history and adds no step.
    void runAsEdit(bool typing, const std::function<void()>& change) { edit(typing, change); }
    void runKeepingHistory(const std::function<void()>& change) { asEdit(change); }

private:
    struct Step {
        QString text;
        int caret = 0;
    };
    // Where an edit leaves the box: its text, caret and selection.
    struct Place {
        QString text;
        int caret = 0, selStart = 0, selLength = 0;
        bool operator==(const Place&) const = default;
    };
    Place place() const;
    // Runs change with the history kept through the box's own rewrites;
    // false when the box is gone after it (a key handler may close its window).
    bool asEdit(const std::function<void()>& change);
    // Runs an edit by the person and keeps the text before it as an undo
    // step; consecutive typed characters make one step.
    void edit(bool typing, const std::function<void()>& change);
    void restore(std::vector<Step>& from, std::vector<Step>& to);
    void restyle();
    std::vector<Step> undo_, redo_;
    int editing_ = 0;          // depth of the edits being handled
    bool lastTyped_ = false;   // the last step was typed characters...
    Place afterLast_;          // ...that left the box so (a check may select)
    bool writing_ = false;
    int lengthBefore_ = 0;  // the text's length before the edit being checked
    bool personEntered_ = false;
    bool away_ = false;  // the focus went to a menu, a popup or another window
    bool focusRing_ = true;
    QColor textColour_ = Qt::black;
    QColor background_ = Qt::white;
};
