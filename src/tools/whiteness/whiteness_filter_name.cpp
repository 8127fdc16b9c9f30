// The UV-filter name field: a typed character that file names cannot hold is
// refused (its acceptance, whiteness_controls.cpp); any other change is
// cleaned of them (one beep per kind removed) and of leading blanks, the
// caret kept where the user left it (blanks that the person brings to the
// front go when the editing ends), an empty name shown as "(no name)" (an
// emptied name stays empty while the person edits and is named so as the
// editing ends), and the name stored for the preferences file. A name the
// program writes shows from its first character.
#include <QScopedValueRollback>

#include "app/desktop.h"
#include "state/GlobalVariables.h"
#include "tools/whiteness/whiteness_window.h"

void Whiteness::showFilterName(const QString& name, QColor colour) {
    WhBackField->setText(name);  // cleaned and stored by its change handling
    WhBackField->setCursorPosition(0);
    WhBackField->setTextColor(colour);
}

void Whiteness::WhBackField_TextChange() {
    // The rewrites below raise this handler again: the outer run cleans the whole text.
    if (cleaningFilterName_) return;
    const QScopedValueRollback<bool> once(cleaningFilterName_, true);
    int caret = WhBackField->cursorPosition();
    // Read before the refused characters are taken out: that rewrite keeps the person's text theirs.
    const bool persons = WhBackField->isModified();
    bool removed = false;
    for (QChar c : kNotAllowed) {
        QString text = WhBackField->text();
        if (!text.contains(c)) continue;
        WhBackField->setText(text.remove(c));
        WhBackField->setModified(persons);
        Desktop::beep();
        --caret;
        removed = true;
    }
    const QString text = WhBackField->text();
    qsizetype lead = 0;
    while (lead < text.size() && text[lead].isSpace()) ++lead;
    // Blanks that the person brings to the front stay while the person
    // edits; the name is stored without them and they go as the editing ends.
    if (lead > 0 && !persons) {
        WhBackField->setText(text.mid(lead));
        --caret;
    }
    if (!persons || removed)
        WhBackField->setCursorPosition(std::clamp(caret, 0, static_cast<int>(WhBackField->text().size())));
    if (WhBackField->text().isEmpty() && !persons) {
        WhBackField->setText(kNoName);
        WhBackField->selectAll();
    }
    WhBackField->setTextColor(QColor::fromRgb(kRed));
    GlobalVariables::Wh_filterName = filterNameOf(WhBackField->text()).toStdString();
}

// The name as the person's editing ends: without leading blanks, "(no name)" when empty.
QString Whiteness::filterNameOf(const QString& typed) {
    qsizetype lead = 0;
    while (lead < typed.size() && typed[lead].isSpace()) ++lead;
    return lead == typed.size() ? kNoName : typed.mid(lead);
}
