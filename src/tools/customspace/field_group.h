// One group of the editor's numeric fields (white point, primaries, detailed
// tone curve or simple gamma) and the entry protocol they share: the rules
// the kit's text field judges each key by and writes the group's pattern
// with when the editing ends, the check run after every change (bounds,
// derived fields, the move to the custom rows when the user changed a
// value), the text-change handling of texts written by other means, and the
// focus hints.
#pragma once
#include <QString>
#include <string>
#include <vector>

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
    bool KeyDown(int index, const QString& key);  // the keys no part of a number's text
    void TextChange(int index);
    void GotFocus(int index);
    void LostFocus(int index);

    // The check after a change.
    void CheckData(int index, int caretPos);

    // Writes a text with the guard down (its text-change handling runs).
    void write(int index, const std::string& text);

private:
    std::string text(int index) const;
    double value(int index) const;
    bool editable(int index) const;
    void actOnChange();
    bool applyFit();
    bool gammaBeingTyped(int index) const;
    void resetCurve();

    SpaceDefine& d_;
    Member member_;
    std::vector<EntryField*> fields_;
};

}  // namespace CustomSpace
