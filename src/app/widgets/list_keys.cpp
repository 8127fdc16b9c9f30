#include "app/widgets/list_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace ListKeys {

namespace {

// A shortcut override that an item view accepts keeps Ctrl+A from the
// menus; the key then reaches the view, whose own handling selects all its
// rows as far as its selection mode allows.
class SelectAllRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && qobject_cast<QAbstractItemView*>(watched) &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll))
            event->accept();
        return false;
    }
};

}  // namespace

void install() {
    static SelectAllRule* rule = nullptr;  // lives until the program ends
    if (rule || !qApp) return;
    rule = new SelectAllRule;
    qApp->installEventFilter(rule);
}

}  // namespace ListKeys
