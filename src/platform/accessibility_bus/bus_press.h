// A press through the bus (Action.DoAction) as a key's press: answered at
// once and done from the event loop right after, so that a press whose
// action runs a dialog until it closes (Define custom RGB..., Load...) never
// holds the pressing client's answer, as the framework's bridge does by
// doing the action inside the request. As it is done it passes the gate
// again (bus_gate): a dialog or a load may have come meanwhile, and the
// press is then refused as the gate refuses it, with the refusal's beep.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <optional>

#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// The answer to a press of one of the object's actions (true), the action
// left to the event loop; nothing for any other call, or for an action the
// object has not (the bridge's own answer).
std::optional<QDBusMessage> pressAnswer(const Request& request);

}  // namespace AccessibilityBus
