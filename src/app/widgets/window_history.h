// One history per window (a tool window or a dialog) of the person's steps
// in it, in order, as a document keeps them: a typed run in one box, a
// deletion, a paste, a cut, a clear, a pop-up choice, a check box or radio
// button, a slider or arrow step, a button (GO). Each step keeps what it
// changed: the values before and after of the kit controls (HistoryControl)
// it changed (of a text, what the step changed of it), and of the parts of
// what the window computed from them (setWindowState) that it changed. Undo
// puts the values before the latest step back, redo the values after it, so
// that no box disagrees with what the window shows; an older step is reached
// by undoing the later ones first. The steps of one edit of a box (a deletion, then typing) become
// one as the edit ends (the box left, Return), with any step of another
// control that came into it while the box kept the keys and showed a text
// that no editing left. A step that changes nothing one sees (no control,
// and the window's figures only past their sixth digit), or
// whose edit ends as it began, is not kept, and a step whose restore would
// change nothing that still exists (a closed cell editor's) is passed over.
//
// The history stays true by construction: it keeps the window as its latest
// step or restore left it, and a window found otherwise at the next step,
// undo or redo was changed outside every step (a measurement, a file read,
// another row shown, a dialog's OK), so its history starts anew. A window's
// own state therefore never holds what it reads from the screen. A dialog
// (any other top-level window but a pop-up) that opens while a step runs,
// and a load or a measurement that starts in one, end that step first.
//
// It stays small: at most kMaxSteps steps (the oldest dropped), and none
// once the window is closed.
#pragma once
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <deque>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/text_edits.h"

class QWidget;

// A kit control whose value the window's history keeps.
class HistoryControl {
public:
    virtual ~HistoryControl() = default;
    virtual QVariant historyState() const = 0;
    // Puts a kept value back, raising none of the control's events.
    virtual void putHistoryState(const QVariant& state) = 0;
    // What the control keeps beside its value that the person does not see
    // (a box's typed flag): put back with each state, but no step of its own.
    virtual QVariant historyNote() const { return {}; }
    virtual void putHistoryNote(const QVariant&) {}
    // Puts the caret (or what the person was at) back after an undo or redo
    // of a step of this control's own.
    virtual void putHistoryPlace(const QVariant&) {}
    virtual QVariant historyPlace() const { return {}; }
    // Raises the control's change event for a value put back, in a window
    // whose handlers apply each control at once (raiseOnRestore).
    virtual void raiseRestored() {}

    // A control too large to copy at every step (a list of lamps): its
    // historyState is a token that changes with every change of what it
    // keeps, and it journals its own changes while a step runs.
    virtual bool historyJournaled() const { return false; }
    virtual void startHistoryJournal() {}
    // The changes since the journal started; an invalid value when they
    // cannot be put back (rows added or removed).
    virtual QVariant takeHistoryJournal() { return {}; }
    // Puts the values before (undoing) or after the journalled changes back;
    // true when that changes something.
    virtual bool putHistoryJournal(const QVariant&, bool /*undoing*/) { return false; }
    virtual bool historyJournalChanges(const QVariant&, bool /*undoing*/) const { return false; }

    // A control whose value holds a text (a box's, a note's), which may be
    // long: a step keeps what it changed of the text (text_edits.h) and the
    // rest of the value whole. The text a value holds (none: the control
    // keeps no text), and the value with another text.
    virtual std::optional<QString> historyText(const QVariant&) const { return std::nullopt; }
    virtual QVariant withHistoryText(const QVariant& state, const QString&) const { return state; }
};

class WindowHistory : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kMaxSteps = 1000;
    // A dialog with this property true shows the progress of the step's own
    // work (a please-wait), so it does not end the step as a dialog does.
    static constexpr const char* kShowsProgress = "velquorShowsProgress";

    // The history of the window that holds widget.
    static WindowHistory& of(const QWidget* widget);
    // Ctrl+Z and Ctrl+Shift+Z (the desktop's undo and redo keys) step
    // through the history from any control that is not a text of its own
    // (a pop-up, a check box, a slider), and a dialog shown during a step
    // ends it; one rule on the application, installed as the program starts.
    static void installKeys();
    // The program takes over from the person (a load, a measurement): every
    // step running ends here, and what follows is the program's change.
    static void endRunningSteps();

    // What the window computed from its controls (a colour, a patch, a
    // working space), kept with every step and put back after the controls.
    // A QVariantList is kept part by part: a step keeps the parts it changed.
    // restore is called after every undo and redo with the whole state.
    void setWindowState(std::function<QVariant()> capture, std::function<void(const QVariant&)> restore);
    // A window whose controls each take effect at once (the preferences):
    // after an undo or redo every control put back raises its change event,
    // so that the window applies it as it applied the person's step.
    void setRaiseOnRestore(bool on) { raise_ = on; }
    // A window that keeps no history (the launcher, whose choices connect
    // instruments): its steps only run.
    void setKept(bool on);

    enum class Join {
        New,     // a step of its own
        Starts,  // a step that later steps of the same control may go on with (a typed key, a drag's press)
        Run      // goes on with the latest step when that is the same control's run and nothing changed since
    };
    // Runs a step of the person's in control. A step within a running step
    // is part of it (and counts as a change). before, when given, is the control's value before the
    // step (for a control that hears of the person's change only after it).
    // True when the step changed the window (kept, or joined to the latest).
    bool step(QObject* control, const std::function<void()>& change, Join join = Join::New,
              const QVariant* before = nullptr);
    // Runs a control's completion of its edit (a box's format written as it
    // is left, a name trimmed, a default name): part of the latest step when
    // that is the control's and nothing changed since, else a step of its own.
    // The edit's steps before it (a name emptied, then the new one typed)
    // become one step with it: an edit that has ended is undone whole.
    // endsEdit false: the focus only went to a menu, a popup or another
    // window, and the edit goes on.
    void complete(QObject* control, const std::function<void()>& change, bool endsEdit = true);
    // A dialog that ended the running step (its Cancel, its close box)
    // changed nothing: the step goes on, so that what its handler does next
    // is part of the person's step, which an undo takes back whole.
    void resumeStep();
    // True while a step, a completion or a restore runs.
    bool running() const { return depth_ > 0 || restoring_; }
    bool restoring() const { return restoring_; }
    // A control changed by the program: outside every step the history starts anew.
    void programChange();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoCount() const { return undo_.size(); }
    // About how many bytes the kept steps hold (for the benchmarks and tests).
    std::size_t keptBytes() const;
    void undo();
    void redo();

signals:
    // An undo or a redo is about to put the window back (what it shows now
    // is what the person last saw), then has put it back: redraw what
    // derives from it, and tell a screen reader what it changed.
    void aboutToRestore();
    void restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowHistory(QWidget* window);
    ~WindowHistory() override;
    struct Value {
        QPointer<QObject> control;
        HistoryControl* access;
        QVariant state;
        QVariant note;
    };
    struct Snapshot {
        std::vector<Value> values;
        QVariant window;
    };
    // A text told apart from another by its length and hash, so that a step
    // can say whether it changed a text it keeps only the edits of.
    struct TextPrint {
        qsizetype size = 0;
        std::size_t hash = 0;
        bool operator==(const TextPrint&) const = default;
    };
    static TextPrint printOf(const QString& text);
    struct Change {
        QPointer<QObject> control;
        HistoryControl* access;
        QVariant before, after;  // values (a text's without its text), or a journal
        QVariant noteBefore, noteAfter;
        bool journal = false;
        // A control's text: what the step changed of it, and its prints before and after.
        bool text = false;
        TextEdits edits = {};
        TextPrint printBefore = {}, printAfter = {};
    };
    // A control's value as the history compares it: a text's by its print.
    struct Shown {
        QVariant state;
        std::optional<TextPrint> print;
        bool operator==(const Shown&) const = default;
    };
    static Shown shownOf(const HistoryControl& control, const QVariant& state);
    static Shown shownOf(const Change& change, bool undoing);
    // A text's change kept as what the step changed of it.
    static void keepEditsOnly(Change& change);
    // The value a change puts back, from the control's value now; nothing
    // where its text is not the one the step left (or found, redoing).
    static std::optional<QVariant> target(const Change& change, const QVariant& now, bool undoing);
    struct Part {
        int index;  // -1: the whole window state
        QVariant before, after;
    };
    struct Step {
        QPointer<QObject> control;
        Join join;
        std::vector<Change> changes;
        std::vector<Part> parts;
        QVariant placeBefore, placeAfter;
        bool editEnded = false;  // the control's edit ended here: its later steps are another edit
    };
    // A step being run, until it is recorded.
    struct Frame {
        QObject* control;
        Join join;
        Snapshot was;
        QVariant place;
        bool completion = false;
        bool ended = false;
        // The history as it was when a dialog ended the step: put back when
        // the dialog leaves the window as the step found it.
        std::optional<std::pair<std::deque<Step>, std::deque<Step>>> beforeDialog = std::nullopt;
    };
    Snapshot capture() const;
    // True when the window is as the history last left it.
    bool unchangedSince(const Snapshot& now) const;
    // True when now holds the values of was (controls in one only aside).
    static bool sameValues(const Snapshot& was, const Snapshot& now);
    // Starts the history anew when the window changed outside every step.
    void checkOutside(const Snapshot& now);
    void clear();
    // Runs the frame's change and keeps what it changed.
    bool run(Frame& frame, const std::function<void()>& change);
    // Keeps what the frame's step changed up to now; true when it changed the window.
    bool record(Frame& frame, Snapshot now);
    // The changes from was to now; false when a journal cannot be put back.
    bool difference(const Snapshot& was, const Snapshot& now, Step& into) const;
    // True when undone or redone the step would change nothing one sees.
    static bool empty(const Step& step);
    static void merge(Step& into, Step&& later);
    void push(Step&& step);
    // The latest step takes no more typed keys.
    void endRun();
    // The steps of control's edit, which has just ended, made one (with the
    // steps of other controls that came into it where undone apart they would
    // show a text no editing left); its undone steps no longer redone.
    void joinEdit(QObject* control);
    void dropUndoneEdit(QObject* control);
    void endFrame();
    bool visible(const Step& step, bool undoing) const;
    // False where the step cannot be put back (nothing is then changed).
    bool put(const Step& step, bool undoing);
    void move(std::deque<Step>& from, std::deque<Step>& to, bool undoing);
    static std::vector<WindowHistory*>& stepping();

    QWidget* window_;
    std::function<QVariant()> captureWindow_;
    std::function<void(const QVariant&)> restoreWindow_;
    std::deque<Step> undo_, redo_;
    Snapshot seen_;  // the window as the latest step or restore left it
    bool seenValid_ = false;
    Frame* frame_ = nullptr;
    int depth_ = 0;
    bool restoring_ = false;
    bool raise_ = false;
    bool kept_ = true;
};
