// The completions of a file dialog's name box: the names of the folder
// shown that start with what was typed (or, for a typed path, the names of
// its folder that start with its last part), found by a search over the
// names the folder's model keeps in order, never a sort of the folder. They
// show in a list below the box, a row of one height each, that never takes
// the keys from the box nor from an input method composing there: the box
// keeps the focus, Down and Up step through the rows (each written into the
// box as it becomes current, as the toolkit's completer does), Return (and
// Enter) takes the current row and goes on to the box, which opens it as a
// name typed, Escape closes the list, and an emptied box closes it.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QListView;
class QStringListModel;
class TextField;

namespace FileDialog {

class FolderModel;

class NameCompletions : public QObject {
    Q_OBJECT
public:
    // The most completions a list holds.
    static constexpr int kMost = 1000;

    NameCompletions(TextField& box, FolderModel& shown);
    ~NameCompletions() override;

    QListView* list() const { return list_; }
    bool isShown() const;
    void hide();
    // The completions of the box's text, anew (the person's edit).
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The folder the typed text completes in, and its last part.
    struct Typed {
        QString folder, start, lead;  // lead: the text before the last part, kept in a choice
    };
    Typed typed() const;
    FolderModel& modelFor(const QString& folder);
    void fill();
    void place();
    void step(int by);
    void take(int row);

    TextField& box_;
    FolderModel& shown_;
    std::unique_ptr<FolderModel> other_;  // a typed path's folder, while one is typed
    QListView* list_ = nullptr;
    QStringListModel* rows_ = nullptr;
    QString lead_;
    bool wanted_ = false;  // the person's latest edit asks for completions (none since Escape or a choice)
};

}  // namespace FileDialog
