// One group of the editor's numeric fields (white point, primaries, detailed
// tone curve or simple gamma) and the entry protocol they share: the key
// filter, the check run after every change (length, bounds, derived fields,
// the move to the custom rows when the user changed a value), the
// text-change handling of texts written by other means, and the focus hints.
#pragma once
#include <QString>
#include <string>
#include <vector>

#include "platform/text_utilities.h"
#include "tools/customspace/entry_rules.h"

namespace CustomSpace {

class EntryField;
class SpaceDefine;

class FieldGroup {
public:
    FieldGroup(SpaceDefine& dialog, Member member, std::vector<EntryField*> fields);

    Member member() const { return member_; }
    EntryField* field(int index) const { return fields_.at(index); }

    // The events of the group's fields.
    bool KeyDown(int index, const QString& key);
    void TextChange(int index);
    void GotFocus(int index);
    void LostFocus(int index);

    // The filter of one key (always true) and the check after a change.
    bool EnterData(int index, const std::string& key, int selStart, const std::string& selText);
    void CheckData(int index, int caretPos);

    // Writes a text with the guard down (its text-change handling runs).
    void write(int index, const std::string& text);

private:
    std::string text(int index) const;
    std::string finishedText(int index) const;
    double value(int index) const;
    void writeGuarded(int index, const std::string& text);
    bool editable(int index) const;
    void actOnChange(int index);
    bool applyFit();
    bool gammaBeingTyped(int index) const;
    bool refusedEdit(const std::string& before, const std::string& typed) const;
    void resetCurve();

    SpaceDefine& d_;
    Member member_;
    std::vector<EntryField*> fields_;
    int actingOn_ = -1;  // the field whose change moves the popups, which takes its focus for a moment
    std::vector<Text::LimitHold> held_;  // per field: the text its last typed key cut to a limit
};

}  // namespace CustomSpace
