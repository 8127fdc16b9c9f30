// One history per window (a tool window or a dialog) of the person's steps
// in it, in order, as a document keeps them: a typed run in one box, a
// deletion, a paste, a cut, a clear, a pop-up choice, a check box or radio
// button, a slider or arrow step, a button (GO). Each step holds the
// window's whole state before and after it: the value of every kit control
// in the window (HistoryControl) and what the window computed from them
// (setWindowState). Undo puts the state before the latest step back, redo
// the state after it, so that no box disagrees with what the window shows;
// an older step is reached by undoing the later ones first. A step that
// changes nothing, or whose edit ends as it began, is not kept, and a step
// whose restore would change nothing that still exists (a closed cell
// editor's) is passed over. A change of a control by the program outside
// every step (a measurement, a file read, a window filled) starts the
// history anew.
#pragma once
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <vector>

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
};

class WindowHistory : public QObject {
    Q_OBJECT
public:
    // The history of the window that holds widget.
    static WindowHistory& of(const QWidget* widget);
    // Ctrl+Z and Ctrl+Shift+Z (the desktop's undo and redo keys) step
    // through the history from any control that is not a text of its own
    // (a pop-up, a check box, a slider); one rule on the application,
    // installed as the program starts.
    static void installKeys();

    // What the window computed from its controls (a colour, a patch, a
    // working space), kept with every step and put back after the controls.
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
    // is left): part of the latest step when that is the control's and nothing
    // changed since, else a step of its own.
    void complete(QObject* control, const std::function<void()>& change);
    // True while a step, a completion or a restore runs.
    bool running() const { return depth_ > 0 || restoring_; }
    bool restoring() const { return restoring_; }
    // A control changed by the program: outside every step the history starts anew.
    void programChange();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();

signals:
    // An undo or a redo has put the window back: redraw what derives from it.
    void restored();

private:
    explicit WindowHistory(QWidget* window);
    struct Value {
        QPointer<QObject> control;
        HistoryControl* access;
        QVariant state;
        QVariant note;
    };
    struct State {
        std::vector<Value> values;
        QVariant window;
        bool operator==(const State& o) const;
    };
    struct Step {
        QPointer<QObject> control;
        Join join;
        State before, after;
        QVariant placeBefore, placeAfter;
    };
    State capture() const;
    // The latest step goes on to now, or goes where it ends as it began;
    // true when it is still there.
    bool goOn(State now);
    // The latest step takes no more typed keys.
    void endRun();
    // Puts a state back: every control that still exists, then the window's own.
    void put(const State& state, const Step& step, bool undoing);
    // True when putting state back would change a control that still exists.
    bool changes(const State& state) const;
    void move(std::vector<Step>& from, std::vector<Step>& to, bool undoing);
    QWidget* window_;
    std::function<QVariant()> captureWindow_;
    std::function<void(const QVariant&)> restoreWindow_;
    std::vector<Step> undo_, redo_;
    int depth_ = 0;
    bool restoring_ = false;
    bool raise_ = false;
    bool kept_ = true;
};
