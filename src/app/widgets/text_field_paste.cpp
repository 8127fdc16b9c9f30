// A paste into a text field as the box's kind takes it (platform/pasted_text.h).
#include <QApplication>

#include "app/desktop.h"
#include "app/widgets/text_field.h"

std::optional<Paste::NumberKind> TextField::numberKind() const {
    if (!rules_.limits) return std::nullopt;
    const Limits l = rules_.limits();
    return Paste::numberKind(l.minimum, l.maximum, rules_.digits);
}

void TextField::typePasted(const QString& pasted) {
    if (isReadOnly()) return;
    const std::optional<Paste::NumberKind> kind = numberKind();
    if (!kind) {
        typeText(QString::fromStdU16String(Paste::intoTextBox(pasted.toStdU16String())));
        return;
    }
    const QString now = QLineEdit::text();
    const int start = SelStart(), end = start + SelLength();
    const std::optional<std::u16string> keys = Paste::intoNumberBox(
        pasted.toStdU16String(), now.left(start).toStdU16String(), now.mid(end).toStdU16String(), *kind);
    if (!keys) {
        Desktop::beep();  // the box stays as it was
        return;
    }
    typeText(QString::fromStdU16String(*keys));
}
