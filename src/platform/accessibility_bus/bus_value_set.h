// A value set through the bus (the Value's CurrentValue), once the gate
// (bus_gate) has let it through: set here, by the control's interface, and
// read back, where the framework's bridge would set it and answer it as
// done whatever the control did. A figure the control did not take (one
// its keys or arrows do not reach: a magnification that is not a power of
// two, a figure between two of a slider's positions) is refused as the
// gate refuses, with the refusal's beep and AccessDenied, and the control
// is left as it was; a control whose figures are whole numbers is refused
// any other (InvalidArgs, as a figure beyond its range).
#pragma once
#include <QDBusMessage>
#include <optional>

#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// The answer to a Set of a value, the value set or refused; nothing for any
// other call, or where the object has no value (bus_declared's to answer).
std::optional<QDBusMessage> valueSetAnswer(const Request& request);

}  // namespace AccessibilityBus
