#include "file_dialog/name_search.h"

#include <QApplication>

#include "file_dialog/folder_model.h"

namespace FileDialog {

int rowStartingWith(const FolderModel& model, const QString& start) {
    if (start.isEmpty()) return -1;
    const QString title = start.left(1).toUpper() + start.mid(1).toLower();
    int best = -1;
    for (const QString& variant : {start, start.toLower(), start.toUpper(), title}) {
        // Among the names that start so, the one the view shows first.
        for (const QString& name : model.completions(variant, 16)) {
            const int row = model.rowOfName(name);
            if (row >= 0 && (best < 0 || row < best)) best = row;
        }
    }
    return best;
}

bool NameSearch::running() const {
    return since_.isValid() && since_.elapsed() <= QApplication::keyboardInputInterval() && !run_.isEmpty();
}

QString NameSearch::typed(const QString& text) {
    if (!since_.isValid() || since_.elapsed() > QApplication::keyboardInputInterval()) run_.clear();
    since_.restart();
    run_ += text;
    return run_;
}

}  // namespace FileDialog
