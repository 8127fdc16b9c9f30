// The keys of a file dialog that go to a folder from any of its controls
// (the name box, either view, Look in, the buttons), as the toolkit's
// dialog has them: Alt+Left back, Alt+Right forward and Alt+Up the parent
// folder are the keys of their buttons (a screen reader tells each button
// its key, and a button that cannot be pressed takes none); Ctrl+Up is the
// parent folder too, and Ctrl+Shift+H the home folder. Backspace in a view
// (the parent folder) is the views' own key.
#pragma once
#include <functional>

class BevelButton;
class QDialog;

namespace FileDialog::FolderKeys {

struct Roads {
    BevelButton* back = nullptr;
    BevelButton* forward = nullptr;
    BevelButton* parent = nullptr;
    std::function<void()> up;    // the parent folder, as its button goes
    std::function<void()> home;  // the home folder, a step of Back and Forward
};

// Gives the dialog its keys.
void give(QDialog& dialog, const Roads& roads);

}  // namespace FileDialog::FolderKeys
