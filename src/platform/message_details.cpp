#include "platform/message_details.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QObject>
#include <QTextEdit>

namespace Messages {
namespace {

// A character typed into the read-only details is refused there with the
// bell: left to the box, a letter of a button's mnemonic ("y" of "&Yes")
// would press that button, a replace or a delete answered by a person
// typing into what shows as a text.
class RefusedTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (text.isEmpty() || !text.at(0).isPrint() || key->key() == Qt::Key_Space) return false;
        QApplication::beep();
        return true;
    }
};

}  // namespace

void detailsByKeys(QMessageBox& box) {
    if (box.detailedText().isEmpty()) return;
    for (QTextEdit* details : box.findChildren<QTextEdit*>()) {
        if (!details->isReadOnly()) continue;
        details->setFocusPolicy(Qt::StrongFocus);
        details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        details->installEventFilter(new RefusedTyping(details));
        // Said by a screen reader as a control of its own, not as a bare text.
        details->setAccessibleName(QStringLiteral("Details"));
    }
}

}  // namespace Messages
