#include "app/widgets/number_rules.h"

#include <algorithm>
#include <utility>

namespace NumberRules {

namespace GV = GlobalVariables;

bool accept(QString& text, int& caret, TextField::Limits limits, GV::ValidateOptions format) {
    std::string t = text.toStdString();
    format.asTyped = true;
    format.refuseHiddenDigits = true;
    format.caret = caret;
    // A cut is told until its reader takes it: the line edit checks the held
    // text again before the box hears of it.
    GV::Integer* told = std::exchange(format.limitFlag, nullptr);
    GV::Integer cut = 0;
    if (told) format.limitFlag = &cut;
    GV::Integer at = GV::Validate(t, float(limits.minimum), float(limits.maximum), format);
    // A limit written in its mask ("100.0") is judged again, so that the box
    // keeps a text its acceptance keeps ("100.") and a further key leaves it so.
    for (int again = 0; again < 2; ++again) {
        std::string next = t;
        format.caret = at == GV::ValidateNoCaret ? GV::Integer(next.size()) : at;
        GV::Integer cutAgain = 0;
        if (told) format.limitFlag = &cutAgain;
        const GV::Integer nextCaret = GV::Validate(next, float(limits.minimum), float(limits.maximum), format);
        if (next == t) break;
        t = std::move(next);
        at = nextCaret;
    }
    if (told && cut != 0) *told = cut;
    text = QString::fromStdString(t);
    if (at != GV::ValidateNoCaret) caret = int(std::clamp<GV::Integer>(at, 0, text.size()));
    return true;
}

QString format(const QString& typed, TextField::Limits limits, GV::ValidateOptions format) {
    std::string t = typed.toStdString();
    format.caret = GV::ValidateNoCaret;
    format.limitFlag = nullptr;
    GV::Validate(t, float(limits.minimum), float(limits.maximum), format);
    GV::Validate(t, float(limits.minimum), float(limits.maximum), format);  // a limit that replaced the value, in the format
    return QString::fromStdString(t);
}

TextField::EntryRules rules(std::function<TextField::Limits()> limits, GV::ValidateOptions options) {
    TextField::EntryRules r;
    r.accept = [limits, options](QString& text, int& caret) { return accept(text, caret, limits(), options); };
    r.limits = limits;
    r.format = [limits, options](const QString& typed) { return format(typed, limits(), options); };
    r.digits = int(options.digits);
    return r;
}

TextField::EntryRules wholeNumbers(std::function<TextField::Limits()> limits) {
    GV::ValidateOptions whole;
    whole.digits = 0;
    return rules(std::move(limits), whole);
}

TextField::EntryRules wholeNumbers(double minimum, double maximum) {
    return wholeNumbers([minimum, maximum] { return TextField::Limits{minimum, maximum}; });
}

}  // namespace NumberRules
