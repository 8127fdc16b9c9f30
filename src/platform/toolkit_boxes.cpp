#include "platform/toolkit_boxes.h"

#include <QChildEvent>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include "platform/message_dialogs.h"

namespace Messages {
namespace {

// Watches the dialog and the widgets it holds for the boxes put up over
// them. A box is only known as one once it is built: a child is watched as
// it is added, and judged as it shows, before the box lays itself out.
class ToolkitBoxes : public QObject {
public:
    using QObject::QObject;

    void watch(QObject& object) { object.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child && child->isWidgetType()) child->installEventFilter(this);
        } else if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                box->removeEventFilter(this);
                // A box of the program's own, fitted already, fits as it is.
                fitToScreen(*box);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void fitToolkitBoxes(QWidget& dialog) {
    auto* boxes = new ToolkitBoxes(&dialog);
    boxes->watch(dialog);
    for (QWidget* held : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) boxes->watch(*held);
}

}  // namespace Messages
