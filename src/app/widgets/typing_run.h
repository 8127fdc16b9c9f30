// The run of typing of the kit's text controls (the text field, the text
// area): each edit of the person's is a step of the window's one history
// (window_history.h), and consecutive typed keys make one step. A typed key
// goes on with the run when the control is as the run's last key left it,
// caret and selection included (Place: its text, caret and selection): a
// check that rewrote a key and selected its text (an emptied name's
// default, a size's 1) leaves the next key in the run, while a caret or
// selection the person moved, or a step elsewhere in the window, starts a
// new step.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

#include "app/widgets/window_history.h"

template <typename Place>
class TypingRun {
public:
    // What an edit of the person's is to the run of typing.
    enum class Edit {
        Typed,   // a printable key or a commit: goes on with the run
        Key,     // another key (a caret move ends the run as it moves the caret)
        Change,  // a deletion, a paste, a cut, a clear: ends the run, also where refused
    };

    // place tells where the control stands now.
    explicit TypingRun(std::function<Place()> place) : place_(std::move(place)) {}

    // Runs an edit by the person in control as a step of its window's history.
    void edit(QWidget* control, Edit kind, const std::function<void()>& change) {
        const bool typing = kind == Edit::Typed;
        const bool goesOn = typing && lastTyped_ && place_() == afterLast_;
        const QPointer<QWidget> alive(control);
        const bool wasTyping = std::exchange(typing_, typing);
        const bool changed = WindowHistory::of(control).step(control, change,
                                                             goesOn   ? WindowHistory::Join::Run
                                                             : typing ? WindowHistory::Join::Starts
                                                                      : WindowHistory::Join::New);
        if (!alive) return;
        typing_ = wasTyping;
        if (kind == Edit::Change) lastTyped_ = false;
        if (!changed) {
            // A key that the control's check wrote back to the same text ("2."
            // over "2.00") still moves the caret along the run of typing.
            if (goesOn) afterLast_ = place_();
            return;
        }
        lastTyped_ = typing;
        afterLast_ = place_();
    }

    // The run ends (the control left, a cut, a text put back): the next typed key starts a step.
    void end() { lastTyped_ = false; }
    // The caret or the selection moved: the run ends unless a typed key moved it.
    void moved() {
        if (!typing_) lastTyped_ = false;
    }

private:
    std::function<Place()> place_;
    bool lastTyped_ = false;  // the last edit was typed keys...
    Place afterLast_;         // ...that left the control so
    bool typing_ = false;     // a typed key's edit runs
};
