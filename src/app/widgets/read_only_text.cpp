#include "app/widgets/read_only_text.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <optional>

namespace ReadOnlyText {

namespace {

// The area's caret, when the object is a read-only text area.
std::optional<QTextCursor> readOnlyCaret(QObject* object) {
    if (auto* t = qobject_cast<QTextEdit*>(object)) return t->isReadOnly() ? std::optional(t->textCursor()) : std::nullopt;
    if (auto* p = qobject_cast<QPlainTextEdit*>(object))
        return p->isReadOnly() ? std::optional(p->textCursor()) : std::nullopt;
    return std::nullopt;
}

class InputMethodRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::InputMethodQuery && type != QEvent::InputMethod) return false;
        const std::optional<QTextCursor> caret = readOnlyCaret(watched);
        if (!caret) return false;
        if (type == QEvent::InputMethodQuery) {
            // The area's own answers, but that it takes no text.
            auto* query = static_cast<QInputMethodQueryEvent*>(event);
            watched->event(query);
            if (query->queries() & Qt::ImEnabled) query->setValue(Qt::ImEnabled, false);
            return true;
        }
        // Nothing is kept; a preedit shown before the area became read-only ends.
        event->accept();
        if (!caret->block().layout()->preeditAreaText().isEmpty()) {
            QInputMethodEvent none;
            watched->event(&none);
        }
        return true;
    }
};

}  // namespace

void install() {
    static InputMethodRule* rule = nullptr;  // lives until the program ends
    if (rule || !qApp) return;
    rule = new InputMethodRule;
    qApp->installEventFilter(rule);
}

}  // namespace ReadOnlyText
