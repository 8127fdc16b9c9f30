// A paste into a text field as the box's kind takes it (platform/pasted_text.h).
#include <QApplication>
#include <QHash>
#include <QSet>
#include <QPointer>

#include "app/desktop.h"
#include "app/widgets/text_field.h"
#include "platform/key_codes.h"

std::optional<Paste::NumberKind> TextField::numberKind() const {
    if (!rules_.limits) return std::nullopt;
    const Limits l = rules_.limits();
    return Paste::numberKind(l.minimum, l.maximum, rules_.digits);
}

void TextField::typePasted(const QString& pasted) {
    if (isReadOnly()) return;
    const std::optional<Paste::NumberKind> kind = numberKind();
    if (!kind) {
        pasteWhole(Keys::typedKeys(QString::fromStdU16String(Paste::intoTextBox(pasted.toStdU16String()))));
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

// KeyDown hears each kind of key once, as the box stands when the paste
// comes: a key it takes is left out wherever it stands, and so is a key
// that the box's refusal refuses (told once). The keys that fit go in as
// one insertion, so that the box's checks and its change handler judge the
// paste once, as a whole (typed key by key, each of them ran over the whole
// text at every key: seconds for a long paste). Where the change handler
// took characters out again (a box that cleans its text itself) and keys
// were left for want of room, those fill the room so made, as typing them
// would; keys of a kind that left the box as it was are passed over until
// the box changes, as typeKeys passes them. So the box holds what typing
// the keys gives, in time in proportion to the paste's length.
void TextField::pasteWhole(const QStringList& keys) {
    const QPointer<TextField> alive(this);
    const Refusal* refusal = rules_.accept.target<Refusal>();
    QHash<QString, bool> taken;  // by KeyDown
    QSet<QString> leftAsItWas;   // kinds of keys that left the box as it is now
    bool refused = false, first = true;
    for (qsizetype next = 0; next < keys.size();) {
        const qsizetype now = QLineEdit::text().size();
        qsizetype length = now - selectedText().size();
        QString typed;
        QSet<QString> kinds;
        bool full = false;
        for (; next < keys.size(); ++next) {
            const QString& key = keys[next];
            if (leftAsItWas.contains(key)) continue;
            // The length limits as typing the keys one by one judges them (fits).
            const qsizetype after = length + key.size();
            if (after > maxLength() || (typingLimit_ > 0 && after > typingLimit_ && !(first && after <= now))) {
                full = true;
                break;
            }
            if (KeyDown) {
                auto known = taken.constFind(key);
                if (known == taken.cend()) {
                    const bool consumed = KeyDown(key);
                    if (!alive) return;
                    known = taken.insert(key, consumed);
                }
                if (*known) continue;
            }
            if (refusal && refusal->refuses(key)) {
                refused = true;
                continue;
            }
            typed += key;
            kinds.insert(key);
            length = after;
            first = false;
        }
        if (typed.isEmpty() || isReadOnly()) break;
        const Place found = place();
        editFrom_ = found;
        insert(typed);
        if (!alive) return;
        if (!full || QLineEdit::text().size() >= length) break;
        if (place() == found) leftAsItWas.unite(kinds);
        else leftAsItWas.clear();
    }
    if (refused) refusal->refused();
}
