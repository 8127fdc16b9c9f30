// The entry rules of a box of numbers that the common number check serves:
// each typed key judged as typed within the box's limits and decimals, and
// the box's format written when the editing ends.
#pragma once
#include <QString>
#include <functional>

#include "app/widgets/text_field.h"
#include "colour/validate.h"

namespace NumberRules {

// A typed key: what cannot belong to a number dropped, digits past the
// decimals that the format shows refused, a value past a limit held there
// (format.limitFlag, when given, then receives the cut: its reader resets it).
bool accept(QString& text, int& caret, TextField::Limits limits, GlobalVariables::ValidateOptions format);

// The text in the box's format within its limits.
QString format(const QString& typed, TextField::Limits limits, GlobalVariables::ValidateOptions format);

// Rules of a box whose limits follow the window's modes (limits() is read at each key).
TextField::EntryRules rules(std::function<TextField::Limits()> limits, GlobalVariables::ValidateOptions format);

// Rules of a box of whole numbers within its limits.
TextField::EntryRules wholeNumbers(std::function<TextField::Limits()> limits);
TextField::EntryRules wholeNumbers(double minimum, double maximum);

}  // namespace NumberRules
