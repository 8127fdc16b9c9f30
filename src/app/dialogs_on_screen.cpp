#include "app/dialogs_on_screen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include "app/dialog_on_screen.h"

namespace DialogsOnScreen {

namespace {

// Sees each show before the dialog's own filters: a dialog kept now has
// its fit's filter installed in time for this very show, before the
// window system maps the window.
class EveryDialog : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow()) DialogOnScreen::keep(*dialog);
        return false;
    }
};

}  // namespace

void install() {
    static EveryDialog* every = nullptr;  // lives until the program ends
    if (every || !qApp) return;
    every = new EveryDialog;
    qApp->installEventFilter(every);
}

}  // namespace DialogsOnScreen
