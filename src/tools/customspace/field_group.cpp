#include "tools/customspace/field_group.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "platform/key_codes.h"
#include "tools/customspace/space_define.h"

namespace CustomSpace {
namespace {

const QColor kBlack(0, 0, 0), kWhite(0xFF, 0xFF, 0xFF), kGreen(0x00, 0xFF, 0x00), kRed(0xFF, 0x00, 0x00);
// Descriptions that the custom illuminant dialog writes, by their first eight characters.
const char* const kDialogWhites[] = {"Direct n", "Cool Whi", "Broad-ba", "Narrow-b", "D series", "Black bo"};

QString lines(std::initializer_list<const char*> parts) {
    QStringList l;
    for (const char* p : parts) l << QString::fromUtf8(p);
    return l.join(QLatin1Char('\n'));
}

// The hint that a field shows while it has the focus.
QString hint(Member m, int index) {
    switch (m) {
        case Member::White:
            if (index == 2) return lines({"z is computed to match:", "z = 1 - x - y"});
            return lines({"x + y + z = 1", "Accepted values: 0 to 1", "The Illuminant shall be within the primaries triangle."});
        case Member::Primary:
            if (index % 3 == 2) return lines({"z is computed to match:", "z = 1 - x - y"});
            if (index == 1)
                return lines({"x + y + z = 1", "Typical values: 0 to 1", "x, y and z can be neg.", "R: y=0 changed to y=0.0001"});
            return lines({"x + y + z = 1", "Typical values: 0 to 1", "x, y and z can be neg."});
        case Member::Gamma:
            switch (index) {
                case 0: return lines({"Typical 'offset' values are", "between 0.05 and 0.15", "(min=0; max=1)."});
                case 1:
                    return QStringLiteral("Typical 'gamma' values are between 0.40 and 0.56 (min=0.1; max=1). A value less "
                                          "than 0.1 will reset all.");
                case 2: return lines({"Typical 'transition' values are between 0 and 0.02", "(min=0; max=1)."});
                default:
                    return QStringLiteral("Typical 'slope' values are between 4 and 13 (min=0; max=200). Make sure the "
                                          "suggested 'slope' is POSITIVE.");
            }
        case Member::Simple:
            return lines({"Typical 'inverse gamma' values are between 1.5 and 3.0", "(min=1; max=10)."});
    }
    return {};
}

// Debug builds stop a chain of nested checks that does not end.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) {
        ++depth_;
        assert(depth_ < 16 && "the field checks re-enter without end");
    }
    ~DepthGuard() { --depth_; }

private:
    int& depth_;
};

}  // namespace

FieldGroup::FieldGroup(SpaceDefine& dialog, Member member, std::vector<EntryField*> fields)
    : d_(dialog), member_(member), fields_(std::move(fields)) {
    // The kit judges each key by the group's rules (TextChange then checks
    // what it left), refuses a deletion that joins digits past a field's
    // bounds, takes a paste of a number within them and writes the group's
    // pattern when the editing ends.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const int index = int(i);
        TextField::EntryRules rules;
        rules.accept = [this, index](QString& text, int& caret) {
            std::string t = text.toStdString();
            const Typed typed = acceptTyped(member_, index, t, caret, d_.numbers());
            if (typed.beep) d_.beep();
            text = QString::fromStdString(t);
            return typed.taken;
        };
        const Bounds b = bounds(member_, index);
        rules.limits = [b] { return TextField::Limits{b.minimum, b.maximum}; };
        rules.format = [this, index](const QString& typed) {
            return QString::fromStdString(finishedText(member_, index, typed.toStdString(), d_.numbers()));
        };
        rules.digits = shownDecimals(member_, "", d_.numbers());
        fields_[i]->setEntryRules(std::move(rules));
    }
}

std::string FieldGroup::text(int index) const { return fields_.at(index)->Text().toStdString(); }

double FieldGroup::value(int index) const { return d_.numbers().read(text(index)); }

void FieldGroup::write(int index, const std::string& t) { fields_.at(index)->setText(QString::fromStdString(t)); }

bool FieldGroup::editable(int index) const {
    switch (member_) {
        case Member::White: return index != 2;
        case Member::Primary: return index % 3 != 2;
        case Member::Gamma: return true;
        case Member::Simple: return index == 0;
    }
    return false;
}

// The keys that are no part of a number's text (Return, Escape, the up and
// down arrows) do nothing in these fields but beep; a mark typed just before
// the field's own steps over it. Every other key is the kit's.
bool FieldGroup::KeyDown(int index, const QString& key) {
    if (!editable(index) || key.size() != 1) return false;  // read-only fields: the platform's own handling
    const char16_t k = key[0].unicode();
    if (k == Keys::Return || k == Keys::Enter || k == Keys::Escape || k == Keys::Up || k == Keys::Down) {
        d_.beep();
        return true;
    }
    EntryField* f = fields_.at(index);
    const QChar sep = QLatin1Char(d_.numbers().sep);
    const int p = f->cursorPosition();
    if ((k == u',' || k == u'.') && !f->hasSelectedText() && p < f->text().size() && f->text()[p] == sep) {
        f->setSelStart(p + 1);
        return true;
    }
    return false;
}

void FieldGroup::CheckData(int index, int caretPos) {
    DepthGuard depth(d_.checkDepth);
    const Numbers& n = d_.numbers();
    const std::string s = text(index);
    const int limit = lengthLimit(member_, s, n);
    // A deletion only shortens the text; the limit of a smaller value is
    // written when the field is left ("00.000000" from "200.000000").
    if (static_cast<int>(s.size()) > limit && !fields_[index]->isModified()) {
        if (caretPos > limit - 1) d_.beep();
        // Written with the guard down: the nested check records the new text.
        write(index, n.format(n.read(s), rewritePattern(member_, n.read(s))));
        d_.newValue = value(index);  // the field's final text, also when the rewrite changed nothing
    } else {
        d_.newValue = n.read(s);
    }

    d_.TextChangeCancel = true;
    MemberStep step;
    switch (member_) {
        case Member::White:
            step = whiteStep(index, d_.newValue, value(0), value(1), value(2));
            break;
        case Member::Primary:
            // A zero being typed keeps its text (a minus, a separator): the
            // red y leaves 0 when the field is left (LostFocus).
            step = primaryStep(index, d_.newValue, value(index % 3 == 0 ? index + 1 : index - 1),
                               fields_[index]->hasFocus() && s.find_first_of("123456789") == std::string::npos);
            break;
        case Member::Gamma:
            // A gamma below 0.1 resets the curve only when the field is left
            // (LostFocus): its first keys ("0", "0.0") leave the curve alone.
            step = gammaStep(index, d_.newValue, gammaBeingTyped(index));
            break;
        case Member::Simple:
            step = simpleStep(d_.newValue);
            break;
    }
    // What the person left in the field (a deletion) stays as it stands.
    const bool persons = fields_[index]->isModified();
    for (const FieldWrite& w : step.writes)
        if (!(persons && w.index == index)) write(w.index, n.format(w.value, w.mask));
    d_.newValue = step.value;
    bool slopeChanged = false;
    if (member_ == Member::Gamma) {
        if (step.slopeBlackOnWhite) {
            fields_[3]->setTextColor(kBlack);
            fields_[3]->setBackgroundColor(kWhite);
        }
        if (step.runFit) slopeChanged = applyFit();
    }
    d_.TextChangeCancel = false;

    bool changed = d_.newValue != d_.oldValue;
    if (member_ == Member::White && index == 2) changed = false;
    if (changed || slopeChanged) actOnChange();
}

// The gamma still being edited: the person's text, whose editing has not ended.
bool FieldGroup::gammaBeingTyped(int index) const {
    return member_ == Member::Gamma && index == 1 && fields_[1]->isModified();
}

// A finished gamma below 0.1: offset, gamma, transition and slope become 0.
void FieldGroup::resetCurve() {
    const Numbers& n = d_.numbers();
    const bool before = d_.TextChangeCancel;
    d_.TextChangeCancel = true;
    const MemberStep step = gammaStep(1, value(1));
    for (const FieldWrite& w : step.writes) write(w.index, n.format(w.value, w.mask));
    fields_[3]->setTextColor(kBlack);
    fields_[3]->setBackgroundColor(kWhite);
    d_.TextChangeCancel = before;
    d_.redrawGamma();
}

// The slope fit; true when it changed the slope's text.
bool FieldGroup::applyFit() {
    const std::string before = text(3);
    const SlopeFit fit = optimizeSlope(value(1), value(2), value(0), value(3), d_.numbers());
    if (!fit.write) return false;
    if (fit.look == SlopeFit::Red) {
        fields_[3]->setTextColor(kWhite);
        fields_[3]->setBackgroundColor(kRed);
    } else if (fit.look == SlopeFit::Green) {
        fields_[3]->setTextColor(kBlack);
        fields_[3]->setBackgroundColor(kGreen);
    }
    write(3, fit.text);
    d_.redrawGamma();
    return text(3) != before;
}

void FieldGroup::actOnChange() {
    // The popups moved by a check take the keys from no field: its edit goes on.
    const bool kept = std::exchange(d_.focusKept, true);
    selectRow(d_.spaceSel, kCustomSpaceRow);
    switch (member_) {
        case Member::White:
            if (d_.illuminSel->ListIndex() != kCustomWhiteRow) {
                selectRow(d_.illuminSel, kCustomWhiteRow);
            } else {
                const std::string desc = d_.illuminDesc[1]->Text().toStdString();
                for (const char* prefix : kDialogWhites)
                    if (desc.compare(0, 8, prefix) == 0) {
                        d_.illuminDesc[1]->setText(QStringLiteral("Custom Illuminant defined by the user"));
                        d_.illuminDesc[0]->setText(QStringLiteral("Custom"));
                        break;
                    }
            }
            break;
        case Member::Primary:
            selectRow(d_.primariesSel, kCustomPrimaryRow);
            break;
        case Member::Gamma:
        case Member::Simple:
            selectRow(d_.gammaSel, kCustomGammaRow);
            break;
    }
    d_.oldValue = d_.newValue;
    if (member_ == Member::White || member_ == Member::Primary)
        d_.redrawCIE();
    else
        d_.redrawGamma();
    d_.focusKept = kept;
}

void FieldGroup::TextChange(int index) {
    if (d_.TextChangeCancel) return;
    DepthGuard depth(d_.checkDepth);
    const Numbers& n = d_.numbers();
    EntryField* f = fields_.at(index);
    if (member_ == Member::Simple && index == 1) return;  // the exponent is only ever written
    if (f->isModified()) {
        // What the person typed or a deletion left stays as it stands while
        // the person edits; the field's bounds and pattern are written when
        // the editing ends (the rules' format).
        const int caret = f->cursorPosition();
        CheckData(index, caret);
        f->setSelStart(caret);
        return;
    }
    const int p = f->SelStart();
    const bool typing = gammaBeingTyped(index) && value(index) < 0.1;
    double v = typing ? value(index) : changeBound(member_, index, value(index));
    if (member_ == Member::Gamma && index == 1 && v == 0 && !typing) {  // a gamma below 0.1 resets the curve
        write(0, n.format(0, "#.000000"));
        write(2, n.format(0, "#.000000"));
        write(3, n.format(0, "-#.000000"));
    }
    if (member_ == Member::Simple) {
        write(0, n.format(v, rewritePattern(member_, v)));
        write(1, n.format(1 / v, "#.0000000"));
    } else {
        write(index, n.format(v, rewritePattern(member_, v)));
    }
    CheckData(index, p);
    f->setSelStart(p);
}

void FieldGroup::GotFocus(int index) {
    d_.oldValue = value(index);
    if (member_ == Member::Gamma && index == 1) fields_[1]->setSelStart(2);
    d_.setMessage(hint(member_, index));
}

// The pattern is the kit's to write as the field is left (the rules'
// format); a gamma below 0.1 resets the curve also where its text was
// already in the pattern, and a red y of 0 written by the program is kept away from 0.
void FieldGroup::LostFocus(int index) {
    if (fields_.at(index)->personLeft()) {
        if (member_ == Member::Gamma && index == 1 && value(1) < 0.1) resetCurve();
        if (member_ == Member::Primary && index == 1 && value(index) == 0) write(1, d_.numbers().format(0.0001, "-#.0000"));
    }
    d_.setMessage(QString());
}

}  // namespace CustomSpace
