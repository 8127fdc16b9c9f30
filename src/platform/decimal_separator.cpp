#include "platform/decimal_separator.h"

#include "platform/number_text.h"

namespace GlobalVariables {

std::string DecSepCheck() {
    const std::string back = Text::toText(static_cast<float>(Text::toNumber("1.2")));
    const char second = back.size() > 1 ? back[1] : '\0';
    return second == '2' || second == ',' ? "," : ".";
}

}  // namespace GlobalVariables
