// Typing to a name in a file dialog's view: the keys typed in a quick run
// make a start ("re" for README), and the view goes to the first row shown
// whose name begins with it, letter case aside, as the toolkit's views'
// keyboard search does. Found by searches over the names the folder's model
// keeps in order, never by reading every row.
#pragma once
#include <QElapsedTimer>
#include <QString>

namespace FileDialog {

class FolderModel;

// The first row shown whose name starts with start (as typed, or in lower,
// upper or title case), -1 where none does.
int rowStartingWith(const FolderModel& model, const QString& start);

class NameSearch {
public:
    // A typed character: the run so far, begun anew after a pause longer
    // than the desktop's keyboard interval.
    QString typed(const QString& text);
    // Whether a run is under way (a space then belongs to the name).
    bool running() const;

private:
    QString run_;
    QElapsedTimer since_;
};

}  // namespace FileDialog
