#include "tools/customspace/field_group.h"

#include <QApplication>
#include <QClipboard>
#include <cassert>
#include <cmath>

#include "platform/text_utilities.h"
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
    : d_(dialog), member_(member), fields_(std::move(fields)), held_(fields_.size()) {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setNumberKind([this, i] { return numberKind(member_, int(i), d_.numbers().sep); });
    // A deletion that joins digits past a field's largest value is refused.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        TextField::EntryRules rules;
        const double most = upperBound(member_, int(i));
        const double least = member_ == Member::Primary ? -most : -HUGE_VAL;
        rules.limits = [least, most] { return TextField::Limits{least, most}; };
        fields_[i]->setEntryRules(std::move(rules));
    }
}

std::string FieldGroup::text(int index) const { return fields_.at(index)->Text().toStdString(); }

double FieldGroup::value(int index) const { return d_.numbers().read(text(index)); }

void FieldGroup::write(int index, const std::string& t) { fields_.at(index)->setText(QString::fromStdString(t)); }

void FieldGroup::writeGuarded(int index, const std::string& t) {
    const bool before = d_.TextChangeCancel;
    d_.TextChangeCancel = true;
    write(index, t);
    d_.TextChangeCancel = before;
}

// The text of a field that the person leaves: its value within the field's
// bounds (a minimum left for when the editing ends), in the group's pattern.
std::string FieldGroup::finishedText(int index) const {
    const double v = member_ == Member::Gamma && index == 1 ? value(index) : changeBound(member_, index, value(index));
    return d_.numbers().format(v, rewritePattern(member_, v));
}

bool FieldGroup::editable(int index) const {
    switch (member_) {
        case Member::White: return index != 2;
        case Member::Primary: return index % 3 != 2;
        case Member::Gamma: return true;
        case Member::Simple: return index == 0;
    }
    return false;
}

bool FieldGroup::KeyDown(int index, const QString& key) {
    if (!editable(index)) return false;  // read-only fields: the platform's own handling
    EntryField* f = fields_.at(index);
    const int p = f->SelStart();
    const QString s = f->SelText();
    const QChar k = key.size() == 1 ? key[0] : QChar();
    // The caret keys (with Shift, the selection) are the line edit's own.
    if (k == QChar(Key::Left) || k == QChar(Key::Right) || k == QChar(Key::Home) || k == QChar(Key::End)) return false;
    // Deletions are the line edit's own, judged as every box's are (TextChange reads what they leave).
    if (k == QChar(Key::Backspace) || k == QChar(Key::Delete)) return false;
    if (k == QChar(Key::Tab)) {
        write(index, finishedText(index));
        return false;
    }
    return EnterData(index, key.toStdString(), p, s.toStdString());
}

bool FieldGroup::EnterData(int index, const std::string& key, int selStart, const std::string& selText) {
    // A value cut to a limit stays there while the digits go on past its end:
    // "0.5" in a box whose minimum is 1 reads 1, not 1.000001.
    const std::string now = text(index);
    if (selText.empty() && selStart == static_cast<int>(now.size()) && held_.at(index).refuses(now + key)) return true;
    const KeyEdit e = editKey(member_, index, text(index), key, selStart, selText, d_.numbers());
    if (e.write && refusedEdit(now, e.text)) {
        d_.beep();
        return true;
    }
    if (e.beep) d_.beep();
    int caret = e.caret;
    if (e.write) {
        writeGuarded(index, e.text);
        CheckData(index, e.checkCaret);
        // The check may rewrite the text ("0." as ".00000"): the caret keeps
        // its place among the digits; a value it cut to a limit puts the
        // caret at the end, so that further digits cannot move it off.
        const bool cut = d_.newValue != d_.numbers().read(e.text);
        if (cut) held_.at(index).hold(text(index));
        else held_.at(index).release();
        caret = cut ? static_cast<int>(text(index).size())
                    : Text::carryCaret(e.text, e.caret, text(index), d_.numbers().sep);
    }
    if (e.write || e.moveCaret) fields_.at(index)->setSelStart(caret);
    return true;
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
    if (changed || slopeChanged) actOnChange(index);
}

// An edit that the field could not write back as typed is refused, with the
// beep of the limit, as a box with fixed decimals refuses it: a digit past
// the decimals the field shows (rounding it would change the digits before
// it), and a primary of 10 or more (or -10 or less), which no text within
// the length limit shows in the pattern (797 would be left as 797.0000).
// An edit that makes neither worse than the text before it is taken.
bool FieldGroup::refusedEdit(const std::string& before, const std::string& typed) const {
    const Numbers& n = d_.numbers();
    const int decimals = decimalsOf(typed, n.sep);
    if (decimals > shownDecimals(member_, typed, n) && decimals > decimalsOf(before, n.sep)) return true;
    if (member_ != Member::Primary) return false;
    const auto over = [&](const std::string& t) {
        return static_cast<int>(n.format(n.read(t), rewritePattern(member_, n.read(t))).size()) - lengthLimit(member_, t, n);
    };
    const int typedOver = over(typed);
    return typedOver > 0 && typedOver > over(before);
}

bool FieldGroup::gammaBeingTyped(int index) const {
    return member_ == Member::Gamma && index == 1 && (fields_[1]->hasFocus() || actingOn_ == 1);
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

void FieldGroup::actOnChange(int index) {
    const int outer = actingOn_;
    actingOn_ = index;
    // The field that has the focus gets it back (an undo from another field changes this one).
    QWidget* had = QApplication::focusWidget();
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
    if (had && had->window() == fields_.at(index)->window()) had->setFocus();
    else fields_.at(index)->setFocus();
    actingOn_ = outer;
}

void FieldGroup::TextChange(int index) {
    if (d_.TextChangeCancel) return;
    DepthGuard depth(d_.checkDepth);
    const Numbers& n = d_.numbers();
    EntryField* f = fields_.at(index);
    if (member_ == Member::Simple && index == 1) return;  // the exponent is only ever written
    if (f->isModified()) {
        // What a deletion leaves stays as it stands while the person edits;
        // the field's bounds and pattern are written when it is left.
        const int caret = f->cursorPosition();
        held_.at(index).release();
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
    held_.at(index).release();
    d_.oldValue = value(index);
    if (member_ == Member::Gamma && index == 1) fields_[1]->setSelStart(2);
    d_.setMessage(hint(member_, index));
}

void FieldGroup::LostFocus(int index) {
    // The move to the custom rows takes the focus for a moment and gives it
    // back: the field is not left, and a text still being typed ("-", "0.")
    // stays as typed, as it does when the custom rows are already shown.
    if (actingOn_ == index) return;
    const Numbers& n = d_.numbers();
    if (member_ == Member::Gamma && index == 1 && actingOn_ != 1 && value(1) < 0.1) resetCurve();
    if (member_ == Member::Primary && index == 1 && value(index) == 0) write(1, n.format(0.0001, "-#.0000"));
    if (member_ != Member::Simple || index == 0) {
        const std::string formatted = finishedText(index);
        if (text(index) != formatted) write(index, formatted);
    }
    d_.setMessage(QString());
}

}  // namespace CustomSpace
