// The rows a file dialog selects itself, told from the person's own choice
// of rows (a click, a key, a screen reader's selection). Only the person's
// choice names its files in the name box over what the box holds, as in the
// toolkit's dialog: what the dialog selects never writes over a typed name.
// The dialog selects rows of two kinds:
// - carried: the person's choice carried on (their file renamed, selected
//   again by its new name); it names its file where the box named the
//   person's choice, and nowhere else;
// - made: a row the dialog chose (a new folder, opened for its name); the
//   box keeps what it holds, and the selection is no longer the person's.
// (The row kept current where the person's file left is selected only
// where they had selected it, kept_current.h: their choice, named so.)
#pragma once
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class QItemSelectionModel;

namespace FileDialog {

class OwnSelection : public QObject {
    Q_OBJECT
public:
    enum class Kind { Carried, Made };

    // Made on the selection, its child.
    explicit OwnSelection(QItemSelectionModel& selection);
    // The selection's, where it has one.
    static OwnSelection* of(const QItemSelectionModel& selection);

    // The kind of the selecting going on; none where it is the person's.
    std::optional<Kind> now() const;

    // What is selected while a scope lives is the dialog's own, of its kind.
    // A selection without an OwnSelection takes it as a no-op.
    class Scope {
    public:
        Scope(const QItemSelectionModel& selection, Kind kind);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        QPointer<OwnSelection> own_;
    };

private:
    void begin(Kind kind) { kinds_.push_back(kind); }
    void end() {
        if (!kinds_.empty()) kinds_.pop_back();
    }

    std::vector<Kind> kinds_;  // the scopes open, innermost last
};

}  // namespace FileDialog
