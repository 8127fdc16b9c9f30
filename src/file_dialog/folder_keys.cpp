#include "file_dialog/folder_keys.h"

#include <QAction>
#include <QDialog>
#include <QKeySequence>

#include "app/widgets/bevel_button.h"

namespace FileDialog::FolderKeys {

namespace {

// A key of the whole dialog that does `go`.
void windowKey(QDialog& dialog, QKeySequence keys, const char* name, const std::function<void()>& go) {
    auto* action = new QAction(&dialog);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &dialog, [go] {
        if (go) go();
    });
    dialog.addAction(action);
}

}  // namespace

void give(QDialog& dialog, const Roads& roads) {
    // A button's own key presses it as a click does, only while it can be pressed.
    if (roads.back) roads.back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    if (roads.forward) roads.forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    if (roads.parent) roads.parent->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    windowKey(dialog, QKeySequence(Qt::CTRL | Qt::Key_Up), "goToParentKey", roads.up);
    windowKey(dialog, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), "goHomeKey", roads.home);
}

}  // namespace FileDialog::FolderKeys
